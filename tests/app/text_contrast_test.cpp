// Every text of every window stands out from the face it is written on as accessibility rules ask
// (WCAG 2.1 AA): 4.5:1, or 3:1 for large type (18 points, or 14 points bold). The colours are
// the ones the window gives its controls, each keeping the window's scheme.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <optional>

#include "app/focus_ring_style.h"
#include "tests/support/every_window.h"
#include "widgets/drawing/drawing_surface.h"

namespace lumetra {
namespace {

// A widget's own filled face, if it has one.
std::optional<QColor> OwnFace(const QWidget& widget) {
  if (const auto* picture = qobject_cast<const DrawingSurface*>(&widget)) return picture->BackColor();
  if (widget.autoFillBackground() || widget.isWindow()) return widget.palette().color(widget.backgroundRole());
  return std::nullopt;
}

// The face a control's text is written on: the box's own for a text box or a list, a button's
// own; else the first filled face behind it: its own, a filled panel it lies on (a sibling made
// before it, which it covers), its parent's, and so on up to the window.
QColor FaceBehind(const QWidget& control) {
  if (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractScrollArea*>(&control)) {
    return control.palette().color(QPalette::Base);
  }
  if (qobject_cast<const QAbstractButton*>(&control) && !qobject_cast<const QLabel*>(&control)) {
    return control.palette().color(QPalette::Button);
  }
  for (const QWidget* level = &control; level != nullptr; level = level->parentWidget()) {
    if (std::optional<QColor> face = OwnFace(*level)) return *face;
    const QWidget* parent = level->parentWidget();
    if (parent == nullptr) break;
    std::optional<QColor> under;
    for (const QObject* child : parent->children()) {
      if (child == level) break;
      const auto* sibling = qobject_cast<const QWidget*>(child);
      if (sibling == nullptr || sibling->isHidden() || !sibling->geometry().contains(level->geometry())) continue;
      if (std::optional<QColor> face = OwnFace(*sibling)) under = face;
    }
    if (under) return *under;
  }
  return control.palette().color(QPalette::Window);
}

QColor TextColour(const QWidget& control) {
  if (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractScrollArea*>(&control)) {
    return control.palette().color(QPalette::Text);
  }
  if (qobject_cast<const QAbstractButton*>(&control)) return control.palette().color(QPalette::ButtonText);
  return control.palette().color(control.foregroundRole());
}

QString ShownText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->pixmap().isNull() ? label->text() : QString();
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return {};
}

bool LargeType(const QFont& font) {
  return font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
}

TEST(TextContrast, EveryTextStandsOutFromItsFace) {
  std::map<std::string, std::string> faults;
  int texts = 0;
  testing::VisitEveryWindow([&](const QWidget& window) {
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (!control->isEnabled()) continue;  // shown now or at a later step
      if (ShownText(*control).trimmed().isEmpty()) continue;
      ++texts;
      const QColor text = TextColour(*control);
      const QColor face = FaceBehind(*control);
      const double needed = LargeType(control->font()) ? 3.0 : 4.5;
      const double ratio = ContrastRatio(text, face);
      if (ratio < needed) {
        faults[window.objectName().toStdString() + "/" + control->objectName().toStdString()] =
            text.name().toStdString() + " on " + face.name().toStdString() + ": " + std::to_string(ratio);
      }
    }
  });
  EXPECT_GT(texts, 300);
  for (const auto& [where, fault] : faults) ADD_FAILURE() << where << ": " << fault;
}

}  // namespace
}  // namespace lumetra
