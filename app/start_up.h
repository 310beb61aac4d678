#pragma once

#include <functional>
#include <memory>

#include <QObject>

namespace lumetra {

class Greeting;
class WindowHub;
class Title;

// The start of a run: the title window, then the greeting, then the "Coach" question and the
// windows it asks for, inside the frame. Ending the run before the greeting is done saves nothing.
class StartUp : public QObject {
  Q_OBJECT

 public:
  // endProgram ends the run at once (Cancel in the greeting, the title window closed).
  StartUp(WindowHub& windows, std::function<void()> endProgram);
  ~StartUp() override;

  // Shows the title window.
  void Begin();

  Title* TitleWindow() const { return title_.get(); }
  Greeting* GreetingWindow() const { return greeting_.get(); }

 private:
  void ShowGreeting();
  void Cancel();
  void AskCoach();

  WindowHub& windows_;
  std::function<void()> endProgram_;
  std::unique_ptr<Title> title_;
  std::unique_ptr<Greeting> greeting_;
};

}  // namespace lumetra
