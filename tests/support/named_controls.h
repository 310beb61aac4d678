#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QWidget>

namespace lumetra::testing {

// The named controls of a window that show no text of their own (no caption, no title, no
// picture) and carry no accessible name either: nothing would tell a screen reader what they are.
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
    if (!showsText && control->accessibleName().isEmpty()) unnamed << name;
  }
  return unnamed;
}

}  // namespace lumetra::testing
