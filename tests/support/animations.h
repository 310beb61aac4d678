#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "widgets/drawing/animation.h"

namespace lumetra::testing {

// Runs the event loop until no animation of the window moves any more (at most five seconds);
// false if one was still moving.
inline bool FinishAnimations(QWidget& window) {
  QElapsedTimer clock;
  clock.start();
  auto moving = [&] {
    for (const Animation* animation : window.findChildren<Animation*>()) {
      if (animation->Running()) return true;
    }
    return false;
  };
  while (moving() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return !moving();
}

// The animations at a real pace for one test; the tests' pace of 0 comes back after it.
class RealPace {
 public:
  explicit RealPace(int milliseconds = 10) { SetAnimationPace(milliseconds); }
  ~RealPace() { SetAnimationPace(0); }
  RealPace(const RealPace&) = delete;
  RealPace& operator=(const RealPace&) = delete;
};

// Lets the event loop run for a while (steps of an animation go on meanwhile).
inline void RunFor(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// What the screen shows of the window now: its own backing store offscreen, the display's pixels
// on a display.
inline QImage OnScreen(QWidget& window) {
  return window.screen()->grabWindow(window.winId()).toImage();
}

// How many pixels inside the widget the screen shows in a colour that passes the test.
template <typename Match>
int PixelsSeen(const QImage& screen, QWidget& window, const QWidget& widget, Match match) {
  const QRect area(widget.mapTo(&window, QPoint(0, 0)) * screen.devicePixelRatio(),
                   widget.size() * screen.devicePixelRatio());
  int seen = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (screen.valid(x, y) && match(screen.pixelColor(x, y))) ++seen;
    }
  }
  return seen;
}

}  // namespace lumetra::testing
