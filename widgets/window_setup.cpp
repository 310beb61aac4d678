/*
 * Helpers that give a window its name, caption, fixed size and small type, place it relative to
 * its owner's frame, and handle its keys.
 */
#include "widgets/window_setup.h"

#include <QFont>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QWidget>

namespace lumetra {

void SetUpWindow(QWidget& window, const char* className, const QString& caption, QSize size) {
  window.setObjectName(className);
  window.setWindowTitle(caption);
  window.setFixedSize(size);
  QFont small = window.font();
  small.setPointSizeF(8.25);
  window.setFont(small);
}

void PlaceInFrame(QWidget& window, QPoint place) {
  QWidget* owner = window.parentWidget();
  if (owner == nullptr) {
    window.move(place);
    return;
  }
  QWidget* client = owner->window();
  if (auto* frame = qobject_cast<QMainWindow*>(client); frame && frame->centralWidget()) {
    client = frame->centralWidget();
  }
  // A top-level window moves in screen coordinates, so a place inside the client area is mapped
  // first.
  window.move(client->mapToGlobal(place));
}

bool IsPressKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

void CloseOnEscape(QWidget& tool) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &tool);
  // Escape acts only while the focus is in this tool.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(escape, &QShortcut::activated, &tool, [&tool] {
    // Inside an MDI area the surrounding subwindow is closed along with its content.
    if (auto* child = qobject_cast<QMdiSubWindow*>(tool.parentWidget())) child->close();
    else tool.close();
  });
}

}  // namespace lumetra
