#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include "widgets/controls/accessible_text.h"

namespace lumetra::testing {

// The named controls of a window that show no text of their own (no caption, no title, no
// picture) and carry no accessible name or description either: nothing would tell a screen reader
// what they are.
inline QStringList UnnamedControls(const QWidget& window) {
  QStringList unnamed;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || qobject_cast<const QMenu*>(control)) continue;
    bool showsText = false;
    if (auto* label = qobject_cast<const QLabel*>(control)) {
      showsText = !label->text().isEmpty() || !label->pixmap().isNull();
    } else if (auto* frame = qobject_cast<const QGroupBox*>(control)) {
      showsText = !frame->title().isEmpty();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
      showsText = !button->text().isEmpty();
    }
    if (!showsText && control->accessibleName().isEmpty() && control->accessibleDescription().isEmpty()) {
      unnamed << name;
    }
  }
  return unnamed;
}

// Whether the control shows the student something: a label with text or a picture, a button, a
// box, a list, a grid, a picture drawn by the program. Plain containers (panels, frames, the
// frame's own parts) hold content but show none of their own.
inline bool ShowsContent(const QWidget& control) {
  if (auto* label = qobject_cast<const QLabel*>(&control)) {
    return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
  }
  static const QStringList Containers = {"QWidget",    "QFrame",      "QGroupBox",   "QDialog",
                                         "QMdiArea",   "QMdiSubWindow", "QStatusBar", "QMenuBar",
                                         "QMainWindow", "QScrollArea", "QStackedWidget"};
  return !Containers.contains(control.metaObject()->className());
}

// The visible named controls of a window that show content but would be read by a screen reader
// as nothing, or as their internal name: each as "name (what it is read as)".
inline QStringList UnreadControls(QWidget& window) {
  QStringList unread;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || qobject_cast<const QMenu*>(control)) continue;
    if (!control->isVisibleTo(&window) || !ShowsContent(*control)) continue;
    const QString read = AccessibleNameOf(control);
    if (read.trimmed().isEmpty() || read == name) unread << QString("%1 (\"%2\")").arg(name, read);
  }
  return unread;
}

}  // namespace lumetra::testing
