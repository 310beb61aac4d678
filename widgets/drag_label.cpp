/*
 * Makes a label the source of a copy drag of its own text. A left press stores the start point, a
 * move beyond the drag distance runs the drag, and a double click is passed on as a signal.
 */
#include "widgets/drag_label.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace lumetra {

DragLabel::DragLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void DragLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
  }
  QLabel::mousePressEvent(event);
}

void DragLabel::mouseMoveEvent(QMouseEvent* event) {
  // No release handler clears the flag, so the button must also be seen held.
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
  // Cleared before exec, so further moves of this press start no second drag.
  pressed_ = false;
  auto* data = new QMimeData;
  data->setText(text());
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

void DragLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = false;
  emit doubleClicked();
  QLabel::mouseDoubleClickEvent(event);
}

}  // namespace lumetra
