// Pictures of the lesson windows in a language, taken from the windows themselves offscreen: a
// concept lesson, a computation tutor, an exercise, the two demonstrations and the tutorials, each
// at a telling moment.   lumetra_lesson_screenshots [--language CODE] [--scale FACTOR] <folder>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "lessons/computation/cd_score.h"
#include "lessons/computation/cp_compare.h"
#include "lessons/concept/exercise.h"
#include "lessons/concept/instruct.h"
#include "lessons/demos/t_nd1.h"
#include "lessons/demos/t_nd2.h"
#include "lessons/tutorials/tu_contents.h"
#include "lessons/tutorials/tu_spread.h"
#include "lessons/tutorials/tu_template.h"
#include "lessons/tutorials/tu_ztable.h"
#include "widgets/controls/language.h"
#include "widgets/drawing/animation.h"
#include "widgets/drawing/program_art.h"
#include "widgets/settings/program_settings.h"
#include "widgets/settings/text_size.h"

namespace {

using namespace lumetra;

// Presses the window's button and lets its animation run to its end.
void Press(QWidget& window, const char* name, int times = 1) {
  // The button is found by its object name anywhere below the window. If there is none, the window
  // stays as it is and is still pictured.
  auto* button = window.findChild<QAbstractButton*>(name);
  if (button == nullptr) return;
  for (int press = 0; press < times; ++press) {
    button->click();
    // Animations are looked up afresh on each pass, so one created by the click or by a later
    // event is waited for too. Their progress depends on events handled here, at most about 20 ms
    // at a time, and the loop ends only once none is running.
    while (true) {
      bool moving = false;
      for (const Animation* animation : window.findChildren<Animation*>()) moving |= animation->Running();
      if (!moving) break;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }
}

// Sends the press straight to each box, with no release and no real pointer. The window must
// already be shown, since isVisible is false for a child of a hidden window.
void ClickEveryBox(QWidget& window) {
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->isVisible()) {
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &press);
    }
  }
}

// One row of the table in main: the file name without its extension, how to make the window, and
// what to do to it once it is shown.
struct Picture {
  const char* File;
  std::function<std::unique_ptr<QWidget>()> Open;
  std::function<void(QWidget&)> Then;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  QString language = SourceLanguage;
  std::optional<double> scale;
  // The bound keeps the last argument for the folder. With "--language de out" the list has four
  // entries, so 1 + 2 < 4 and the pair is read; removing it leaves two entries with i still 1, and
  // the loop ends. With "--language de" alone nothing is taken, three entries remain and the usage
  // is printed.
  for (int i = 1; i + 2 < arguments.size();) {
    if (arguments[i] == "--language") language = arguments[i + 1];
    else if (arguments[i] == "--scale") scale = ReadTextScale(arguments[i + 1]);
    else break;
    arguments.remove(i, 2);
  }
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: %s [--language CODE] [--scale FACTOR] <output folder>\n", argv[0]);
    return 2;
  }
  NameTheProgramsFace();
  if (scale) SetTextScale(*scale);
  // Done before any window is built, as is the scale.
  if (!LoadLanguage(language)) {
    std::fprintf(stderr, "no catalogues for %s\n", qPrintable(language));
    return 1;
  }
  const QDir folder(arguments[1]);
  if (!QDir().mkpath(folder.path())) return 1;

  // The pictures leave no user record nor setting behind, and find none of the user's.
  QTemporaryDir records;
  // setPath affects only QSettings objects created after it, so these lines come before the state
  // and the windows.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, records.path());
  ProgramSettings::SetSystemFolder(records.path());
  TutorState state;
  // The state and the hub are declared after the temporary folder, so they are destroyed before it
  // is removed.
  state.RecordPath = QDir(records.path()).filePath("s_rec1.dat").toStdString();
  WindowHub windows(state);

  // The functions hold state and windows by reference and run only in the loop below, so building
  // the table opens nothing.
  const Picture pictures[] = {
      {"lesson-sd",
       [&] {
         // The topic is set before the window is constructed; the state is shared, so it stays set
         // for the later rows.
         state.LessonTopic = 2;
         return std::make_unique<Instruct>(windows);
       },
       [](QWidget& w) {
         Press(w, "NextCmd", 2);
         Press(w, "AnimateCmd", 2);
       }},
      {"lesson-percentile",
       [&] {
         state.LessonTopic = 6;
         return std::make_unique<Instruct>(windows);
       },
       [](QWidget& w) { Press(w, "AnimateCmd"); }},
      {"tutor-sd", [&] { return std::make_unique<CD_Score>(windows); },
       [](QWidget& w) {
         // The boxes are clicked only after the four steps, so those visible at that point get the
         // press.
         Press(w, "NextCmd", 4);
         ClickEveryBox(w);
       }},
      {"tutor-between", [&] { return std::make_unique<CP_Compare>(windows); },
       [](QWidget& w) { Press(w, "NextCmd", 3); }},
      {"exercise",
       [&] {
         state.ExerciseNo = 2;
         return std::make_unique<Exercise>(windows);
       },
       [](QWidget& w) { Press(w, "CoachCmd"); }},
      {"coins", [&] { return std::make_unique<T_ND1>(windows); }, [](QWidget& w) { Press(w, "PileCmd", 4); }},
      {"curve", [&] { return std::make_unique<T_ND2>(windows); },
       [](QWidget& w) {
         Press(w, "FeaturesCmd");
         // The value is set before ChangeCmd is pressed; the bar limits it to its own range.
         w.findChild<QScrollBar*>("NewDeviation")->setValue(2);
         Press(w, "ChangeCmd");
       }},
      {"tutorials", [&] { return std::make_unique<Tu_Contents>(windows); }, [](QWidget&) {}},
      {"tutorial-template", [&] { return std::make_unique<Tu_Template>(windows); },
       [](QWidget& w) { Press(w, "ExampleCmd"); }},
      {"tutorial-spreadsheet", [&] { return std::make_unique<Tu_Spread>(windows); },
       [](QWidget& w) { Press(w, "ExampleCmd"); }},
      {"tutorial-ztable", [&] { return std::make_unique<Tu_ZTable>(windows); }, [](QWidget&) {}},
  };
  // A picture that cannot be written does not stop the others; it only turns the exit code to 1.
  bool failed = false;
  for (const Picture& picture : pictures) {
    // Owned by this pass of the loop, so each window is destroyed before the next is made.
    const std::unique_ptr<QWidget> window = picture.Open();
    window->show();
    picture.Then(*window);
    // Handles what the last step left pending, so that the picture shows its result.
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QString(picture.File) + ".png");
    if (!window->grab().save(path, "PNG")) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      failed = true;
    }
  }
  return failed ? 1 : 0;
}
