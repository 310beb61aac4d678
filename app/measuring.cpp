#include "app/measuring.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdint>
#include <cstdio>

#include "app/command_line.h"
#include "app/first_paint.h"
#include "app/start_up.h"
#include "workspace/greeting.h"
#include "workspace/title.h"

namespace lumetra {

namespace {

// A scripted sign-in driven by paint events: each window is used the moment it is first painted,
// as a very quick user would, but for the greeting, whose name takes a moment to type. A run that
// goes wrong ends after a few seconds instead of waiting.
class ScriptedSignIn : public QObject {
 public:
  explicit ScriptedSignIn(StartUp& start) : QObject(&start), start_(start) {
    QTimer::singleShot(10'000, this, [] {
      std::fprintf(stderr, "the scripted sign-in did not reach the workspace\n");
      QCoreApplication::exit(1);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      Painted(*static_cast<QWidget*>(watched));
    }
    return false;
  }

 private:
  enum class Step { Title, Greeting, Question, Workspace, Done };

  // Far less than anyone takes to type a name: what the program does meanwhile, while the
  // greeting waits, is not part of the time from the last "Next".
  static constexpr int TypingTime = 250;

  // The named window the widget belongs to, among the widget and its parents.
  static bool Within(const QWidget* widget, const char* name) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
      if (widget->objectName() == QLatin1String(name)) return true;
    }
    return false;
  }

  // Acts after the paint has finished, on the next turn of the event loop.
  template <typename Act>
  void Then(Step next, Act act) {
    step_ = next;
    QTimer::singleShot(0, this, act);
  }

  void Painted(QWidget& widget) {
    switch (step_) {
      case Step::Title:
        if (Within(&widget, "Title")) Then(Step::Greeting, [this] { PassTitle(); });
        return;
      case Step::Greeting:
        if (Within(&widget, "Greeting")) {
          step_ = Step::Question;
          QTimer::singleShot(TypingTime, this, [this] { FillGreeting(); });
        }
        return;
      case Step::Question:
        if (auto* box = qobject_cast<QMessageBox*>(widget.window())) {
          Then(Step::Workspace, [this, box] { AnswerNo(*box); });
        }
        return;
      case Step::Workspace:
        workspacePainted_ = workspacePainted_ || Within(&widget, "Generic");
        situationPainted_ = situationPainted_ || Within(&widget, "Situate");
        if (workspacePainted_ && situationPainted_) Then(Step::Done, [this] { Report(); });
        return;
      case Step::Done:
        return;
    }
  }

  void PassTitle() {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(start_.TitleWindow(), &enter);
  }

  void FillGreeting() {
    Greeting& greeting = *start_.GreetingWindow();
    greeting.UserNameText->setText("Scripted Student");
    greeting.StudentRad->click();
    greeting.NotInClassRad->click();
    greeting.NextCmd->click();  // the welcome text
    lastNext_ = MonotonicNanoseconds();
    greeting.NextCmd->click();  // returns once the question is answered and the windows are up
  }

  void AnswerNo(QMessageBox& box) {
    questionShown_ = MonotonicNanoseconds();
    box.button(QMessageBox::No)->click();
  }

  void Report() {
    const std::int64_t now = MonotonicNanoseconds();
    std::printf("sign-in %lld question %lld workspace %lld\n",
                static_cast<long long>(now - lastNext_),
                static_cast<long long>(questionShown_ - lastNext_),
                static_cast<long long>(now - questionShown_));
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

  StartUp& start_;
  Step step_ = Step::Title;
  bool workspacePainted_ = false;
  bool situationPainted_ = false;
  std::int64_t lastNext_ = 0;
  std::int64_t questionShown_ = 0;
};

}  // namespace

void MeasureIfAsked(const CommandLine& line, StartUp& start) {
  if (line.Has("exit-after-first-paint")) ExitAfterFirstPaint();
  if (line.Has("time-sign-in")) {
    QCoreApplication::instance()->installEventFilter(new ScriptedSignIn(start));
  }
}

}  // namespace lumetra
