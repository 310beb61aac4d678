#pragma once

#include <QPoint>
#include <QString>
#include <string>

class QMimeData;
class QMouseEvent;
class QWidget;

namespace lumetra {

// The drag data of a topic's identity ("mean"), beside its shown name as plain text.
constexpr const char* TopicMimeType = "application/x-lumetra-topic";

// The topic a drop names: the identity a topic label gave it, else its text (a topic's name in
// any language, an identity, or any other text), which TopicOfCaption reads.
QString DroppedTopic(const QMimeData& data);

// How a control starts a drag of its text: the left button pressed on it, then the mouse moved past
// the drag distance, starts one drag whose data is the text as plain text (and a topic's identity,
// when the control names one).
class TextDrag {
 public:
  void Press(const QMouseEvent& event);
  // Whether the move belongs to a press of the left button (a drag started or not yet): the
  // control then leaves the move alone.
  bool Move(QWidget& source, const QMouseEvent& event, const QString& text,
            const std::string& topic = {});
  void Release() { pressed_ = false; }

 private:
  QPoint pressedAt_;
  bool pressed_ = false;
};

}  // namespace lumetra
