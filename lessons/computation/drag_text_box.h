#pragma once

#include <QLineEdit>

#include "widgets/controls/text_drag.h"

namespace lumetra {

// A text box that can be dragged as a whole: pressing it and moving the mouse starts a drag whose
// data is the box's text as plain text, instead of selecting. A click without moving places the
// cursor as usual, and the keyboard edits it as any box.
class DragTextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit DragTextBox(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TextDrag drag_;
};

}  // namespace lumetra
