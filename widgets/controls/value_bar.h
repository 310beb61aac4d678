#pragma once

#include <QScrollBar>

namespace lumetra {

// A horizontal scroll bar that sets a number. Right and Up raise it, Left and Down lower it (a
// plain scroll bar turns them round, as a page scrolls); it takes the focus; a screen reader
// reads the number it sets, its steps divided by the scale (a Step bar of 5 to 100 at scale 100
// reads .05 to 1), and hears each change.
class ValueBar : public QScrollBar {
 public:
  explicit ValueBar(QWidget* parent, double scale = 1.0);
};

}  // namespace lumetra
