#pragma once

#include <array>

#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumetra {

class ProgramWindows;

// The working face of the on-line z-table on its light violet ground: the list of the upper half
// of the normal table ("Look up") and the two look-ups from a z-score to the area below it and
// back ("Data Entry"), with "Help" and "Done". The z-table tool shows one, and so does the
// tutorial that teaches it; each decides what "Done" does.
class ZTablePanel : public QWidget {
  Q_OBJECT

 public:
  explicit ZTablePanel(ProgramWindows& windows, QWidget* parent = nullptr);

  std::array<QLabel*, 2> Label3{};
  QLabel* Label4;
  QLabel* Label5;
  QListWidget* ZTableList;
  QFrame* Line1;
  QLabel* Label1;
  QLineEdit* ZScoreText;
  QPushButton* ZGoCmd;
  QLabel* Label2;
  QLineEdit* AreaText;
  QPushButton* AGoCmd;
  QPushButton* HelpCmd;
  QPushButton* OKCmd;

 signals:
  void doneClicked();

 private:
  void Load();
  void BuildLookUpHalf();
  void BuildDataEntryHalf();

  // The list row clicked: its z-score and area go into the boxes.
  void ListClicked(int row);
  void ZGoClicked();
  void AGoClicked();
  void ShowTableLine();
  void HelpClicked();

  ProgramWindows& windows_;
};

// The size of the panel, the z-table tool's own client area.
inline constexpr int ZTablePanelWidth = 4440;
inline constexpr int ZTablePanelHeight = 2445;
// The panel's ground.
inline const QColor ZTableViolet(255, 192, 255);

}  // namespace lumetra
