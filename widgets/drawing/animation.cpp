#include "widgets/drawing/animation.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {
int pace = 10;
}  // namespace

int AnimationPace() { return pace; }
void SetAnimationPace(int milliseconds) { pace = std::max(0, milliseconds); }

Animation::Animation(QWidget& window) : QObject(&window), window_(window) {
  setObjectName("Animation");
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Animation::RunNext);
  window.installEventFilter(this);
}

void Animation::Then(Step step, double paces) {
  steps_.push_back({std::move(step), std::max(0.0, paces)});
}

void Animation::Start() {
  if (steps_.empty() || timer_.isActive()) return;
  clock_.start();
  dueMs_ = 0.0;
  timer_.start(0);
}

void Animation::Stop() {
  timer_.stop();
  steps_.clear();
}

// One step, painted at once; the timer then waits until the next step is due.
void Animation::RunNext() {
  if (steps_.empty()) return;
  Queued step = std::move(steps_.front());
  steps_.pop_front();
  step.Do();
  window_.repaint();
  if (steps_.empty()) return;
  dueMs_ += AnimationPace() * step.Paces;
  const double wait = dueMs_ - static_cast<double>(clock_.elapsed());
  timer_.start(static_cast<int>(std::clamp(std::ceil(wait), 0.0, 60000.0)));
}

// Only the program hides a window on purpose (closing it, or hiding it); the window system's
// hiding of a minimised window is spontaneous, and the animation goes on to its end meanwhile.
bool Animation::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Hide && !event->spontaneous()) Stop();
  return false;
}

}  // namespace lumetra
