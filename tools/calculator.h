#pragma once

#include <array>

#include <QWidget>

#include "tool_engines/calculator_keys.h"
#include "tools/tool_menus.h"
#include "widgets/hub/child_menus.h"

class QLabel;
class QPushButton;

namespace lumetra {

class ProgramWindows;

// A four-function pocket calculator with a square-root key. The keys run CalculatorKeys; the
// window shows its display. The keyboard works too: digits, ".", "+", "-", "*" or "x", "/",
// Enter or "=", C for "C" and Delete for "CE"; Escape closes the window.
class Calculator : public QWidget, public ChildMenus {
  Q_OBJECT

 public:
  explicit Calculator(ProgramWindows& windows, QWidget* parent = nullptr);

  QList<QMenu*> Menus() const override { return {MenuProgram, MenuHelp}; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* AddKey(const QString& press, const QString& caption, const QString& name, int left, int top,
                      int width = 480);
  void BuildKeys();
  void BuildMenus();
  void ShowReadout();
  QPushButton* KeyFor(const QKeyEvent& event) const;

  ProgramWindows& windows_;
  CalculatorKeys keys_;

  QLabel* Readout;
  std::array<QPushButton*, 10> Number{};
  std::array<QPushButton*, 5> Operator{};
  QPushButton* Cancel;
  QPushButton* CancelEntry;
  QPushButton* Decimal;
  QPushButton* Percent;

  QMenu* MenuProgram;
  ToolProgramItems ProgramItems;
  QMenu* MenuHelp;
  ToolHelpItems HelpItems;
};

}  // namespace lumetra
