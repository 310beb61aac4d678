#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <vector>

#include "tool_engines/sheet_arithmetic.h"

class QLineEdit;
class QWidget;

namespace lumetra {

class DragLabel;

// The key, mouse and drop rules of a spreadsheet's formula line "target = first operator
// second". A key pressed in the target or first operand box first empties it, and releasing the
// key turns the box to upper case, so each holds the last letter typed. Releasing a key in the
// second operand box turns it to upper case (a number of several digits can be typed). Pressing
// the mouse on the operator box empties it. Text dropped on any of the four boxes (an operator
// symbol, or a caption such as a score) replaces the box's text.
class FormulaLine : public QObject {
  Q_OBJECT

 public:
  FormulaLine(QLineEdit* target, QLineEdit* first, QLineEdit* operation, QLineEdit* second,
              QObject* parent = nullptr);

  FormulaTexts Texts() const;
  // A symbol or caption dropped on one of the four boxes.
  void DropOn(QLineEdit* box, const QString& text);
  // From the keyboard: Space or Enter on a focused symbol of the palette puts it into the
  // operator box, as dragging it there does.
  void TakeSymbolsByKey(std::initializer_list<DragLabel*> symbols);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The formula box an event went to, or null (no cast: the box may be on its way out).
  QLineEdit* BoxOf(const QObject* watched) const;

  QLineEdit* target_;
  QLineEdit* first_;
  QLineEdit* operation_;
  QLineEdit* second_;
  std::vector<DragLabel*> symbols_;
};

// An operator symbol of the palette: a small red box that can be dragged onto the formula line.
DragLabel* OperatorSymbol(QWidget* parent, const char* name, const QString& symbol, const QRect& place);

}  // namespace lumetra
