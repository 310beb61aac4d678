/*
 * Gives two kinds of property-marked widget an accessibility interface of their own. Qt calls the
 * factory with a class name and an object, and a null answer leaves the object to Qt's other
 * factories. The scroll bar's interface divides steps by the scale when read and multiplies by it
 * when set, so both directions agree.
 */
#include "widgets/controls/spoken_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <cmath>

namespace lumetra {

namespace {

class ScaledBarFace : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScaledBarFace(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return Bar()->value() / Scale(); }
  // Rounds to the nearest step, since truncation could lose one to floating point error: at scale
  // 100, .29 gives just under 29 and must become 29.
  void setCurrentValue(const QVariant& value) override {
    Bar()->setValue(static_cast<int>(std::lround(value.toDouble() * Scale())));
  }
  QVariant maximumValue() const override { return Bar()->maximum() / Scale(); }
  QVariant minimumValue() const override { return Bar()->minimum() / Scale(); }
  QVariant minimumStepSize() const override { return Bar()->singleStep() / Scale(); }

 private:
  QScrollBar* Bar() const { return static_cast<QScrollBar*>(widget()); }
  double Scale() const {
    // A scale that is zero, negative or not numeric counts as 1, so nothing divides by zero.
    const double scale = Bar()->property(kValueScale).toDouble();
    return scale > 0 ? scale : 1.0;
  }
};

QAccessibleInterface* SpokenRoles(const QString& className, QObject* object) {
  if (className == QLatin1String("QWidget") && object->property(kNotificationRole).toBool()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  if (className == QLatin1String("QScrollBar") && object->property(kValueScale).isValid()) {
    return new ScaledBarFace(static_cast<QScrollBar*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallSpokenRoles() {
  // The static initialiser runs once, however many value bars call this.
  static const bool installed = [] {
    QAccessible::installFactory(SpokenRoles);
    return true;
  }();
  (void)installed;
}

}  // namespace lumetra
