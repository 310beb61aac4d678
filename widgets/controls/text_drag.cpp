#include "widgets/controls/text_drag.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace lumetra {

void TextDrag::Press(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  pressed_ = true;
  pressedAt_ = event.position().toPoint();
}

bool TextDrag::Move(QWidget& source, const QMouseEvent& event, const QString& text) {
  if (!pressed_ || !(event.buttons() & Qt::LeftButton)) return false;
  if ((event.position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return true;
  pressed_ = false;
  auto* data = new QMimeData;
  data->setText(text);
  auto* drag = new QDrag(&source);
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
  return true;
}

}  // namespace lumetra
