/*
 * Carries a drag from press to drop: Press stores the start point, Move waits for the drag
 * distance and then runs the drag, and DroppedTopic reads the data back at the receiving end.
 */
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

QString DroppedTopic(const QMimeData& data) {
  if (data.hasFormat(TopicMimeType)) return QString::fromUtf8(data.data(TopicMimeType));
  return data.text();
}

bool TextDrag::Move(QWidget& source, const QMouseEvent& event, const QString& text,
                    const std::string& topic) {
  if (!pressed_ || !(event.buttons() & Qt::LeftButton)) return false;
  if ((event.position().toPoint() - pressedAt_).manhattanLength() <
      QApplication::startDragDistance())
    return true;
  // Cleared first, because exec returns only when the drag is over, and one press must start one
  // drag.
  pressed_ = false;
  auto* data = new QMimeData;
  data->setText(text);
  // Without an identity the format is left out, so DroppedTopic falls back to the text.
  if (!topic.empty()) data->setData(TopicMimeType, QByteArray::fromStdString(topic));
  auto* drag = new QDrag(&source);
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
  return true;
}

}  // namespace lumetra
