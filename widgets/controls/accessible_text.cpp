#include "widgets/controls/accessible_text.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

namespace lumetra {

void ReadAsShown(QLabel* label, const QString& purpose) {
  label->setAccessibleName(QString());
  label->setAccessibleDescription(purpose);
}

void NameControl(QWidget* control, const QString& name) {
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

void DescribePicture(QWidget* picture, const QString& description) {
  if (picture->accessibleDescription() != description)
    picture->setAccessibleDescription(description);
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
