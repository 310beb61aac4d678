#include "widgets/controls/value_bar.h"

#include <QAccessible>

#include "widgets/controls/spoken_roles.h"

namespace lumetra {

ValueBar::ValueBar(QWidget* parent, double scale) : QScrollBar(Qt::Horizontal, parent) {
  InstallSpokenRoles();
  setProperty(kValueScale, scale);
  setInvertedControls(false);
  setFocusPolicy(Qt::StrongFocus);
  // A scroll bar tells assistive technology nothing when it moves.
  connect(this, &QScrollBar::valueChanged, this, [this, scale](int value) {
    QAccessibleValueChangeEvent event(this, value / scale);
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace lumetra
