#pragma once

#include <QPoint>
#include <QString>

class QMouseEvent;
class QWidget;

namespace lumetra {

// How a control starts a drag of its text: the left button pressed on it, then the mouse moved past
// the drag distance, starts one drag whose data is the text as plain text.
class TextDrag {
 public:
  void Press(const QMouseEvent& event);
  // Whether the move belongs to a press of the left button (a drag started or not yet): the
  // control then leaves the move alone.
  bool Move(QWidget& source, const QMouseEvent& event, const QString& text);
  void Release() { pressed_ = false; }

 private:
  QPoint pressedAt_;
  bool pressed_ = false;
};

}  // namespace lumetra
