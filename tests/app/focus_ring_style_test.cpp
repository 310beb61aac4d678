/*
 * Renders real buttons under FocusRingStyle and compares single pixels of the picture with the
 * window's background and the button's face. For each background a small window is shown and
 * activated, two controls take the focus in turn, and a third that never had it is looked at last.
 */
#include "app/focus_ring_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "widgets/drawing/lesson_parts.h"

namespace lumetra {
namespace {

// A focused button on each background of the program shows a ring that stands out at least 3:1
// against the background and the button's face; an unfocused one shows none.
TEST(FocusRingStyle, TheFocusShowsOnEveryBackground) {
  // Declared outside the loop because setStyle does not take ownership: the style has to outlive
  // the windows that use it.
  FocusRingStyle style(QApplication::style()->name());
  const QColor backgrounds[] = {LessonTeal, LessonRed, QColor(255, 192, 192), QColor(255, 192, 255),
                                QColor(192, 255, 255)};
  for (const QColor& background : backgrounds) {
    SCOPED_TRACE(background.name().toStdString());
    QDialog window;
    SetBackground(&window, background);
    window.setStyle(&style);
    auto* focused = new QPushButton("Animation", &window);
    auto* other = new QPushButton("Next", &window);
    auto* option = new QRadioButton("Yes", &window);
    for (QWidget* control : {static_cast<QWidget*>(focused), static_cast<QWidget*>(other),
                             static_cast<QWidget*>(option)}) {
      // A style set on a window does not pass to its children, so each control gets it directly.
      control->setStyle(&style);
    }
    focused->setGeometry(10, 10, 100, 25);
    other->setGeometry(10, 50, 100, 25);
    option->setGeometry(10, 90, 100, 25);
    window.resize(130, 130);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QWidget* control : {static_cast<QWidget*>(focused), static_cast<QWidget*>(option)}) {
      control->setFocus(Qt::TabFocusReason);
      const QImage seen = control->grab().toImage();
      // Halfway across and two pixels down, where the ring is expected to run along the top edge,
      // clear of the caption.
      const QColor ring = seen.pixelColor(seen.width() / 2, 2);
      const QColor face = focused->palette().color(QPalette::Button);
      EXPECT_GE(ContrastRatio(ring, background), 3.0) << ring.name().toStdString();
      EXPECT_GE(ContrastRatio(ring, face), 3.0) << ring.name().toStdString();
    }
    const QImage unfocused = other->grab().toImage();
    EXPECT_NE(unfocused.pixelColor(unfocused.width() / 2, 2), FocusRingStyle::RingColour(other->palette().color(QPalette::Button)));
  }
}

}  // namespace
}  // namespace lumetra
