#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumetra {

class ProgramWindows;
class SheetGrid;
class SheetPanel;

// " Tutorial:  How to Use Working Spreadsheet": a working copy of the spreadsheet (seven data
// rows, the summary row 8, results not rounded, no drops, no menu) with texts that explain it,
// and an Example that walks the student through a column of products.
class Tu_Spread : public QWidget {
  Q_OBJECT

 public:
  explicit Tu_Spread(ProgramWindows& windows);

  SheetGrid* TableGrid;
  QLabel* GuideLbl;
  QPushButton* ExampleCmd;
  QPushButton* MainCmd;
  QPushButton* DoneCmd;

  bool ExampleMode() const { return ExampleMode_; }

 private:
  void BuildTexts();
  void Example();
  void SummaryClicked(int column);

  ProgramWindows& windows_;
  SheetPanel* sheet_;
  bool ExampleMode_ = false;
};

}  // namespace lumetra
