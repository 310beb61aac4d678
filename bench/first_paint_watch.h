#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>

#include "workspace/mdiform1.h"

namespace lumetra {

// Watches for the first paint of a window that was not on the screen when the watch began: a
// window over the frame, a modal dialog or a new child of the frame. Once that paint is done (the
// next turn of the event loop) it takes the time and closes the window. Any other modal dialog
// that opens meanwhile (a remedy's lesson after the response) is closed unpainted.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(MDIForm1& frame, std::function<bool(QWidget&)> wanted)
      : frame_(frame), wanted_(std::move(wanted)) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) before_.insert(window);
    }
    for (QMdiSubWindow* child : frame.Area()->subWindowList()) {
      if (child->isVisible()) before_.insert(child);
    }
    QCoreApplication::instance()->installEventFilter(this);
    clock_.start();
  }
  ~FirstPaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

  // Lets the event loop run until the window has been painted (at most ten seconds).
  double WaitMilliseconds() {
    QElapsedTimer limit;
    limit.start();
    while (milliseconds_ < 0 && limit.elapsed() < 10000) QCoreApplication::processEvents();
    return milliseconds_;
  }
  double Milliseconds() const { return milliseconds_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType() || milliseconds_ >= 0 || seen_) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* window = WindowOf(*widget);
    if (window == nullptr || before_.contains(window)) return false;
    if (event->type() == QEvent::Show && widget == window && !wanted_(*window)) {
      QTimer::singleShot(0, window, [window] { window->close(); });
    } else if (event->type() == QEvent::Paint && wanted_(*window)) {
      seen_ = true;
      QPointer<QWidget> painted = window;
      QTimer::singleShot(0, this, [this, painted] {
        milliseconds_ = clock_.nsecsElapsed() / 1e6;
        if (painted != nullptr) painted->close();
      });
    }
    return false;
  }

 private:
  // The window a widget belongs to: its child window of the frame, or its own window.
  QWidget* WindowOf(QWidget& widget) const {
    for (QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
      if (auto* child = qobject_cast<QMdiSubWindow*>(w); child && child->mdiArea() == frame_.Area()) {
        return child;
      }
    }
    return widget.window() == &frame_ ? nullptr : widget.window();
  }

  MDIForm1& frame_;
  std::function<bool(QWidget&)> wanted_;
  QSet<QWidget*> before_;
  QElapsedTimer clock_;
  double milliseconds_ = -1;
  bool seen_ = false;
};

}  // namespace lumetra
