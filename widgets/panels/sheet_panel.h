#pragma once

#include <QWidget>

#include "tool_engines/sheet_arithmetic.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumetra {

class DragLabel;
class FormulaLine;
class SheetGrid;
class UserDialogs;

// The working face of a spreadsheet on its light cyan ground: the grid with its Copy, Paste and
// Clean buttons, and the formula line "target = first operator second" with the operator palette
// and "Go". The spreadsheet tool shows one, and so does the tutorial that teaches it.
class SheetPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SheetPanel(const SheetShape& shape, QWidget* parent = nullptr);

  // The grid's block text to the clipboard, and back into the selection.
  void Copy();
  void Paste();
  // A symbol (or caption) dropped on one of the formula boxes replaces its text.
  void DropOnBox(QLineEdit* box, const QString& text);
  // Tells the student, in a message box, when a pasted or dropped list did not fit its column.
  void ReportLeftOutTo(UserDialogs& dialogs);

  SheetGrid* TableGrid;
  QPushButton* CopyCmd;
  QPushButton* PasteCmd;
  QPushButton* CleanCmd;
  QLineEdit* Op1Text;
  QLabel* Label7;
  QLineEdit* Op2Text;
  QLineEdit* OperatorText;
  QLineEdit* Op3Text;
  DragLabel* Text2;
  DragLabel* Text3;
  DragLabel* Text4;
  DragLabel* Text5;
  QPushButton* GoCmd;

 private:
  void BuildGrid(const SheetShape& shape);
  void BuildFormulaLine();

  FormulaLine* formula_;
};

// The size of the panel, the spreadsheet tool's own.
inline constexpr int SheetPanelWidth = 6450;
inline constexpr int SheetPanelHeight = 3945;

}  // namespace lumetra
