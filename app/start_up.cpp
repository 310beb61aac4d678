#include "app/start_up.h"

#include <QApplication>
#include <utility>

#include "app/first_paint.h"
#include "app/kept_icon_style.h"
#include "app/window_hub.h"
#include "core/user_dialogs.h"
#include "widgets/drawing/program_art.h"
#include "workspace/greeting.h"
#include "workspace/mdiform1.h"
#include "workspace/title.h"

namespace lumetra {

StartUp::StartUp(WindowHub& windows, std::function<void()> endProgram)
    : windows_(windows), endProgram_(std::move(endProgram)) {}

StartUp::~StartUp() = default;

// Between the title and the frame a message box may be the only window: the run goes on until
// the frame is up. The program's icon, painted at every size a window manager may ask for, comes
// right after the title's first picture.
void StartUp::Begin() {
  QApplication::setQuitOnLastWindowClosed(false);
  title_ = std::make_unique<Title>();
  connect(title_.get(), &Title::clicked, this, &StartUp::ShowGreeting);
  connect(title_.get(), &Title::closedWithoutClick, this, &StartUp::Cancel);
  AfterFirstPaint(*title_, [] { QApplication::setWindowIcon(ProgramIcon()); });
  title_->show();
}

// While the greeting waits for its user, the icons of the boxes that follow it are made.
void StartUp::ShowGreeting() {
  greeting_ = std::make_unique<Greeting>(windows_.State(), windows_.Dialogs());
  connect(greeting_.get(), &Greeting::signedIn, this, &StartUp::AskCoach);
  connect(greeting_.get(), &Greeting::cancelled, this, &StartUp::Cancel);
  AfterFirstPaint(*greeting_, [] { MakeKeptIconsAhead(); });
  greeting_->show();
}

void StartUp::Cancel() { endProgram_(); }

// Yes opens the tutorials' contents; No opens the problem windows, and so does Cancel, which must
// not leave the program without a window.
void StartUp::AskCoach() {
  const DialogAnswer answer =
      windows_.Dialogs().Ask(DialogIcon::Question, tr("Coach").toStdString(),
                             tr("Do you want to learn how to use this program?").toStdString(),
                             DialogButtons::YesNoCancel);
  // The frame takes the keyboard: the closed question box hands it to no window by itself.
  windows_.Frame().show();
  windows_.Frame().activateWindow();
  if (answer == DialogAnswer::Yes) {
    windows_.ShowTutorialContents();
  } else {
    windows_.OpenProblemWindows();
  }
  QApplication::setQuitOnLastWindowClosed(true);
}

}  // namespace lumetra
