/*
 * Feeds the mouse events of a text box to a drag helper and to QLineEdit, so that one box can be
 * both dragged and edited.
 */
#include "lessons/computation/drag_text_box.h"

#include <QMouseEvent>

namespace lumetra {

DragTextBox::DragTextBox(QWidget* parent) : QLineEdit(parent) {}

void DragTextBox::mousePressEvent(QMouseEvent* event) {
  drag_.Press(*event);
  QLineEdit::mousePressEvent(event);
}

void DragTextBox::mouseMoveEvent(QMouseEvent* event) {
  // Once the helper has taken the move, QLineEdit must not see it, or it would select text during
  // the drag.
  if (!drag_.Move(*this, *event, text())) QLineEdit::mouseMoveEvent(event);
}

void DragTextBox::mouseReleaseEvent(QMouseEvent* event) {
  drag_.Release();
  QLineEdit::mouseReleaseEvent(event);
}

}  // namespace lumetra
