#pragma once

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <QWindow>

namespace lumetra::testing {

// A real drop of a caption onto a widget, as a drag of a label ends there.
inline void Drop(QWidget* target, const QString& caption) {
  QMimeData data;
  data.setText(caption);
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

// A drop as the drag manager delivers it: to the widget under the point that accepts drops (or
// its nearest parent that does), found from the top-level window. Widgets that do not accept
// drops never see it.
inline void DropThroughWindow(QWidget* target, const QString& caption) {
  QMimeData data;
  data.setText(caption);
  QWindow* window = target->window()->windowHandle();
  const QPointF at = target->mapTo(target->window(), target->rect().center());
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
}

}  // namespace lumetra::testing
