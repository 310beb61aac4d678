#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace lumetra {

// The one pace of every animation: the milliseconds one step waits before the next, so motion
// looks the same on every machine. Tests set it to 0.
int AnimationPace();
void SetAnimationPace(int milliseconds);

// A window's animation as a row of steps run by a timer: each step changes the picture, the
// window is painted, and the next step follows after its share of the animation pace. Between
// steps the event loop runs, so every click, Escape and the close box answer at once. Hiding or
// closing the window ends the animation where it is; minimising it does not.
//
// The steps are timed from the start, so an animation lasts its number of paces on any machine
// (a slow paint delays one step, not the whole rest).
class Animation : public QObject {
  Q_OBJECT

 public:
  using Step = std::function<void()>;

  explicit Animation(QWidget& window);

  // Adds a step; the next one waits this many paces after it.
  void Then(Step step, double paces = 1.0);
  // Runs the steps added since the last start, the first on the next turn of the event loop.
  void Start();
  // Drops the steps not yet run.
  void Stop();
  bool Running() const { return !steps_.empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Queued {
    Step Do;
    double Paces;
  };
  void RunNext();

  QWidget& window_;
  QTimer timer_;
  QElapsedTimer clock_;
  double dueMs_ = 0.0;
  std::deque<Queued> steps_;
};

}  // namespace lumetra
