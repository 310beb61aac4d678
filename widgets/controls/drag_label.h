#pragma once

#include <QLabel>

#include <string>

#include "widgets/controls/text_drag.h"

namespace lumetra {

// A label that can be dragged: pressing it and moving the mouse starts a drag whose data is the
// label's caption as plain text. Drop targets read that text. A topic's label shows the topic's
// name in the user's language and carries its identity, which its drags hand on beside the name.
class DragLabel : public QLabel {
  Q_OBJECT

 public:
  explicit DragLabel(const QString& caption = QString(), QWidget* parent = nullptr);

  // Shows the topic of this identity (an unknown one as it is written; none is empty), after the
  // blanks that lead the caption.
  void ShowTopic(const std::string& topic, const QString& lead = {});
  // The topic the label names: its identity, or what its caption names when it was given none.
  std::string Topic() const;
  // The caption as the tutor reads it: the identity after the caption's leading blanks (" sd2").
  std::string WrittenTopic() const;

 signals:
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TextDrag drag_;
  std::string topic_;
  QString lead_;
};

}  // namespace lumetra
