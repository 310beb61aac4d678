#pragma once

#include <span>
#include <vector>

#include <QScrollArea>
#include <QStringList>

class QListWidget;

namespace lumetra {

// The side-by-side lists of one record of the system information, a list a column, read as
// rows: every list has one type size and one row height, each is as wide as its widest line
// (the room left over shared as the designed widths share it), and the lists stand on one
// sheet, so one pair of scroll bars moves them together where the frame has too little room.
// A row chosen in one list is marked in every list.
class RecordColumns : public QScrollArea {
  Q_OBJECT

 public:
  // A column: its list's object name, its name for screen readers and its designed width.
  struct Column {
    const char* Name;
    const char* Holds;  // what a screen reader names the list: a text of the context "RecordColumns"
    int Width;  // twips
  };

  RecordColumns(QWidget* parent, const QString& name, std::span<const Column> columns, const QRect& place);

  QListWidget* List(int column) const { return lists_[column]; }
  void AddRow(const QStringList& texts);
  // Chooses the type and the widths for the rows added; call once they are all there.
  void LineUp();

 private:
  QFont TypeThatFits(int room) const;
  std::vector<int> NeededWidths(const QFont& type) const;
  int TextMargin() const;

  std::vector<QListWidget*> lists_;
  std::vector<int> designed_;
};

}  // namespace lumetra
