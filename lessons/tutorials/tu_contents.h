#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumetra {

class ProgramWindows;

// "Contents": the way into the tool tutorials, three pictures side by side (the template, the
// spreadsheet, the z-table); a click on one opens its tutorial in place of this window.
class Tu_Contents : public QWidget {
  Q_OBJECT

 public:
  explicit Tu_Contents(ProgramWindows& windows);

  QLabel* Image1;
  QLabel* Image2;
  QLabel* Image3;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* CancelCmd;

  // A click on picture 0 (template), 1 (spreadsheet) or 2 (z-table).
  void PictureClicked(int topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* Picture(const char* name, const QString& topic, int left, int which);

  ProgramWindows& windows_;
};

}  // namespace lumetra
