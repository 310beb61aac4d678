// Pictures of the program's main windows for the README, taken from the running windows
// offscreen: the title, the greeting, the workspace with the tutor's response, and the three
// tools.   lumetra_screenshots [--language CODE] [--scale FACTOR] <output folder>
// With --scale the windows are pictured at that text size, and the whole screen is pictured too:
// the frame with its windows, each tool where it opens, and a lesson over the frame. In a language
// other than English the explanation, the illustration, the teacher's windows and the dictionary
// are pictured as well.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QSettings>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>

#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "teacher/worksheet_file.h"
#include "teacher/worksheets.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/program_art.h"
#include "widgets/settings/program_settings.h"
#include "widgets/settings/text_size.h"
#include "workspace/generic.h"
#include "workspace/greeting.h"
#include "workspace/mdiform1.h"
#include "workspace/title.h"

namespace {

using namespace lumetra;

class Camera {
 public:
  explicit Camera(QDir folder) : folder_(std::move(folder)) {}

  void Take(QWidget& window, const QString& name) { Save(window.grab(), name); }

  void Save(const QPixmap& picture, const QString& name) {
    const QString path = folder_.filePath(name + ".png");
    if (picture.isNull() || !picture.save(path, "PNG")) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      failed_ = true;
    }
  }

  bool Failed() const { return failed_; }

 private:
  QDir folder_;
  bool failed_ = false;
};

void TakeStartUp(Camera& camera, TutorState& state, UserDialogs& dialogs) {
  Title title;
  title.show();
  camera.Take(title, "title");

  Greeting greeting(state, dialogs);
  greeting.show();
  greeting.UserNameText->setText("Ann");
  greeting.findChild<QRadioButton*>("StudentRad")->setChecked(true);
  greeting.findChild<QRadioButton*>("InClassRad")->setChecked(true);
  camera.Take(greeting, "greeting");
}

// The window open over the others, pictured, then left by its button.
void TakeModalThen(Camera& camera, const QString& name, const char* button) {
  QWidget* window = QApplication::activeModalWidget();
  if (window == nullptr) {
    camera.Save({}, name);
    return;
  }
  camera.Take(*window, name);
  auto* leave = window->findChild<QPushButton*>(button);
  if (leave != nullptr && leave->isVisible()) leave->click();
  else window->close();
}

// The first problem with its goal and givens filled in, then "Done"; the response is pictured
// over the frame where it opens. With `more`, its explanation (Why) and the illustration behind
// it (More) are pictured too.
void TakeWorkspace(Camera& camera, MDIForm1& frame, Generic& generic, bool more) {
  generic.DropOnGoal("percent-above");
  const char* givens[][2] = {{"mean", "50"}, {"sd", "10"}, {"score", "60"}};
  for (int i = 0; i < 3; ++i) {
    generic.DropOnGiven(i, givens[i][0]);
    generic.findChild<QLineEdit*>(QString("GivenText_%1").arg(i))->setText(givens[i][1]);
  }
  QTimer::singleShot(0, &frame, [&] {
    QWidget* response = QApplication::activeModalWidget();
    QPixmap picture = frame.grab();
    if (response != nullptr) {
      QPainter painter(&picture);
      const QRect place(frame.mapFromGlobal(response->frameGeometry().topLeft()),
                        response->size());
      painter.drawPixmap(place.topLeft(), response->grab());
      painter.setPen(Qt::black);
      painter.drawRect(place.adjusted(0, 0, -1, -1));
      painter.end();
      if (more) {
        QTimer::singleShot(0, &frame, [&camera, &frame] {
          QTimer::singleShot(0, &frame, [&camera] { TakeModalThen(camera, "illustration", "CloseCmd"); });
          TakeModalThen(camera, "explanation", "MoreCmd");
        });
      }
      if (auto* why = response->findChild<QPushButton*>("WhyCmd"); more && why != nullptr) why->click();
      else response->close();
    }
    camera.Save(picture, "workspace");
  });
  generic.findChild<QPushButton*>("DoneCmd")->click();
}

void TakeTool(Camera& camera, MDIForm1& frame, const char* name, const QString& file) {
  auto* window = frame.findChild<QMdiSubWindow*>(QString(name) + "Window");
  if (window == nullptr) {
    std::fprintf(stderr, "no %s window\n", name);
    camera.Save({}, file);
    return;
  }
  camera.Take(*window, file);
}

// Lets the window system show and paint what was opened.
void Settle() {
  QEventLoop loop;
  QTimer::singleShot(400, &loop, &QEventLoop::quit);
  loop.exec();
}

// The screen as the student sees it; offscreen, where there is no screen to grab, the frame.
void TakeScreen(Camera& camera, MDIForm1& frame, const QString& name) {
  Settle();
  QPixmap picture = frame.screen()->grabWindow(0);
  if (picture.isNull() || QGuiApplication::platformName() == "offscreen") picture = frame.grab();
  camera.Save(picture, name);
}

// The frame with its windows, each tool where it opens, and a lesson over the frame.
void TakeScreens(Camera& camera, MDIForm1& frame, WindowHub& windows) {
  TakeScreen(camera, frame, "screen-windows");
  windows.ShowZTable();
  TakeScreen(camera, frame, "screen-ztable");
  windows.ShowSpread();
  TakeScreen(camera, frame, "screen-spreadsheet");
  windows.ShowCalculator();
  TakeScreen(camera, frame, "screen-calculator");
  const std::pair<const char*, std::function<void()>> modals[] = {
      {"screen-lesson", [&] { windows.RunTutorAction(4); }},    // the z-score lesson
      {"screen-tutor", [&] { windows.RunTutorAction(17); }},    // z-score from a value
      {"screen-progress", [&] { windows.ShowProgress(); }},
  };
  for (const auto& [name, open] : modals) {
    QTimer::singleShot(0, &frame, [&camera, &frame, name = name] {
      TakeScreen(camera, frame, name);
      if (QWidget* window = QApplication::activeModalWidget()) window->close();
    });
    open();
  }
  windows.ShowTutorialContents();
  TakeScreen(camera, frame, "screen-tutorials");
}

// The teacher's windows, the dictionary and the user's progress, each over the frame as it opens.
void TakeTeacherAndHelpWindows(Camera& camera, MDIForm1& frame, WindowHub& windows) {
  TutorState& state = windows.State();
  state.UserMode = TeacherMode;
  const std::pair<const char*, std::function<void()>> modals[] = {
      {"report", [&] { windows.ShowReport(); }},         {"system", [&] { windows.ShowSystemInfo(); }},
      {"editor", [&] { windows.ShowModify(); }},         {"class", [&] { windows.ShowClassView(); }},
      {"dictionary", [&] { windows.ShowHelpTerm(); }},   {"progress", [&] { windows.ShowProgress(); }},
      {"about", [&] { windows.ShowInfo(); }},
  };
  for (const auto& [name, open] : modals) {
    QTimer::singleShot(0, &frame, [&camera, name = name] { TakeModalThen(camera, name, "CloseCmd"); });
    open();
  }
  state.UserMode = StudentMode;
}

// The worksheets window as a teacher fills it in, and the worksheet it writes (worksheet.pdf,
// whose pages scripts/make-screenshots pictures).
void TakeWorksheets(Camera& camera, WindowHub& windows, const QDir& folder) {
  TutorState& state = windows.State();
  state.UserMode = TeacherMode;
  Worksheets window(windows);
  for (const int n : {17, 25, 28}) window.ProblemList->topLevelItem(n - 1)->setCheckState(0, Qt::Checked);
  window.NamesOpt->setChecked(true);
  window.NamesText->setPlainText("Ann Lee\nBo Chen\nCarmen Ruiz\n");
  window.TitleText->setText("Normal distribution quiz");
  window.SeedText->setText("2027");
  window.show();
  window.ProblemList->scrollToItem(window.ProblemList->topLevelItem(14), QAbstractItemView::PositionAtTop);
  camera.Take(window, "worksheets");
  const std::optional<WorksheetPlan> plan = window.Plan();
  if (!plan || !SaveWorksheetPdf(state, *plan, folder.filePath("worksheet.pdf")).Ok) camera.Save({}, "worksheet");
  state.UserMode = StudentMode;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  QString language = SourceLanguage;
  std::optional<double> scale;
  bool wrong = false;
  for (int i = 1; i + 2 < arguments.size();) {
    if (arguments[i] == "--language") language = arguments[i + 1];
    else if (arguments[i] == "--scale") wrong |= !(scale = ReadTextScale(arguments[i + 1]));
    else break;
    arguments.remove(i, 2);
  }
  if (arguments.size() != 2 || wrong) {
    std::fprintf(stderr, "usage: %s [--language CODE] [--scale FACTOR] <output folder>\n", argv[0]);
    return 2;
  }
  NameTheProgramsFace();
  if (scale) SetTextScale(*scale);
  if (!LoadLanguage(language)) {
    std::fprintf(stderr, "no catalogues for %s\n", qPrintable(language));
    return 1;
  }
  const bool translated = language != SourceLanguage;
  QApplication::setWindowIcon(ProgramIcon());
  const QDir folder(arguments[1]);
  if (!QDir().mkpath(folder.path())) return 1;
  Camera camera(folder);

  // The pictures leave no user record nor setting behind, and find none of the user's.
  QTemporaryDir records;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, records.path());
  ProgramSettings::SetSystemFolder(records.path());
  qunsetenv("XDG_CONFIG_DIRS");
  TutorState state;
  state.RecordPath = QDir(records.path()).filePath("s_rec1.dat").toStdString();
  WindowHub windows(state);
  TakeStartUp(camera, state, windows.Dialogs());
  MDIForm1& frame = windows.Frame();

  state.UserName = "Ann";
  state.UserMode = StudentMode;
  state.InClass = "yes";
  state.UserRec.PercentSkill = Start;
  frame.show();
  windows.OpenProblemWindows();
  auto* generic = frame.findChild<Generic*>("Generic");
  if (generic == nullptr) return 1;
  TakeWorkspace(camera, frame, *generic, translated);

  if (scale) TakeScreens(camera, frame, windows);
  windows.ShowSpread();
  TakeTool(camera, frame, "Spread", "spreadsheet");
  windows.ShowZTable();
  TakeTool(camera, frame, "ZTable", "ztable");
  windows.ShowCalculator();
  TakeTool(camera, frame, "Calculator", "calculator");
  if (translated) TakeTeacherAndHelpWindows(camera, frame, windows);
  if (!scale) TakeWorksheets(camera, windows, folder);
  return camera.Failed() ? 1 : 0;
}
