/*
 * A line edit whose text can be dragged out as a copy: a left press arms the drag, and a long
 * enough move with the button still down starts it.
 */
#include "lessons/drag_text_box.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace lumetra {

DragTextBox::DragTextBox(QWidget* parent) : QLineEdit(parent) {}

void DragTextBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
  }
  QLineEdit::mousePressEvent(event);
}

void DragTextBox::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
    QLineEdit::mouseMoveEvent(event);
    return;
  }
  if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
    return;
  }
  // Disarmed before exec, which blocks until the drop is over, so later moves need a new press.
  pressed_ = false;
  auto* data = new QMimeData;
  data->setText(text());
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

void DragTextBox::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = false;
  QLineEdit::mouseReleaseEvent(event);
}

}  // namespace lumetra
