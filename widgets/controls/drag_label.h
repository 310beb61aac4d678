#pragma once

#include <QLabel>

#include "widgets/controls/text_drag.h"

namespace lumetra {

// A label that can be dragged: pressing it and moving the mouse starts a drag whose data is the
// label's caption as plain text. Drop targets read that text.
class DragLabel : public QLabel {
  Q_OBJECT

 public:
  explicit DragLabel(const QString& caption = QString(), QWidget* parent = nullptr);

 signals:
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TextDrag drag_;
};

}  // namespace lumetra
