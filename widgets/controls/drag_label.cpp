/*
 * Keeps a topic's identity apart from the translated caption on show, and passes mouse events to
 * drag_, which gets both the caption and the identity.
 */
#include "widgets/controls/drag_label.h"

#include <QMouseEvent>

#include "widgets/controls/language.h"

namespace lumetra {

DragLabel::DragLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void DragLabel::ShowTopic(const std::string& topic, const QString& lead) {
  topic_ = topic;
  lead_ = topic.empty() ? QString() : lead;
  setText(topic.empty() ? QString() : lead + TopicCaption(topic));
}

std::string DragLabel::WrittenTopic() const { return lead_.toStdString() + Topic(); }

std::string DragLabel::Topic() const {
  // A label given no identity falls back to its caption, matched against the topic names; an
  // unmatched caption comes back unchanged.
  return topic_.empty() ? TopicOfCaption(text()) : topic_;
}

void DragLabel::mousePressEvent(QMouseEvent* event) {
  drag_.Press(*event);
  QLabel::mousePressEvent(event);
}

void DragLabel::mouseMoveEvent(QMouseEvent* event) {
  drag_.Move(*this, *event, text(), topic_);
}

void DragLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  drag_.Release();
  emit doubleClicked();
  QLabel::mouseDoubleClickEvent(event);
}

}  // namespace lumetra
