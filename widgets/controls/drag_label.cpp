#include "widgets/controls/drag_label.h"

#include <QMouseEvent>

namespace lumetra {

DragLabel::DragLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void DragLabel::mousePressEvent(QMouseEvent* event) {
  drag_.Press(*event);
  QLabel::mousePressEvent(event);
}

void DragLabel::mouseMoveEvent(QMouseEvent* event) { drag_.Move(*this, *event, text()); }

void DragLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  drag_.Release();
  emit doubleClicked();
  QLabel::mouseDoubleClickEvent(event);
}

}  // namespace lumetra
