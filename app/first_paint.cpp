#include "app/first_paint.h"

#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <utility>

namespace lumetra {

namespace {

// Waits for the first paint event of any widget; once that paint is done (the next turn of the
// event loop), prints the time and ends the run.
class FirstPaintWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [] {
        std::printf("first-paint %lld\n", static_cast<long long>(MonotonicNanoseconds()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }
};

// Waits for the window's own first paint event, then runs the work after it.
class PaintedOnce : public QObject {
 public:
  PaintedOnce(QWidget& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void ExitAfterFirstPaint() {
  QCoreApplication::instance()->installEventFilter(
      new FirstPaintWatcher(QCoreApplication::instance()));
}

void AfterFirstPaint(QWidget& window, std::function<void()> then) {
  new PaintedOnce(window, std::move(then));
}

}  // namespace lumetra
