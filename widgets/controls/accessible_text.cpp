#include "widgets/controls/accessible_text.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "widgets/controls/announcement.h"

namespace lumetra {

void ReadAsShown(QLabel* label, const QString& purpose) {
  label->setAccessibleName(QString());
  label->setAccessibleDescription(purpose);
}

void NameControl(QWidget* control, const QString& name) {
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

void DescribePicture(QWidget* picture, const QString& description) {
  if (picture->accessibleDescription() == description) return;
  picture->setAccessibleDescription(description);
  if (picture->isVisible()) Announce(picture, description);
}

void ReadOnlyWithCaret(QPlainTextEdit* text) {
  text->setReadOnly(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setTabChangesFocus(true);
}

namespace {

QString AccessibleText(QWidget* control, QAccessible::Text which) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  return face == nullptr ? QString() : face->text(which);
}

}  // namespace

QString AccessibleNameOf(QWidget* control) { return AccessibleText(control, QAccessible::Name); }

QString AccessibleDescriptionOf(QWidget* control) {
  return AccessibleText(control, QAccessible::Description);
}

}  // namespace lumetra
