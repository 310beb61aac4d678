// Pictures of the program's main windows for the README, taken from the running windows
// offscreen: the title, the greeting, the workspace with the tutor's response, and the three
// tools.   lumetra_screenshots <output folder>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "widgets/program_art.h"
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

// The first problem with its goal and givens filled in, then "Done"; the response is pictured
// over the frame where it opens.
void TakeWorkspace(Camera& camera, MDIForm1& frame, Generic& generic) {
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
      response->close();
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setWindowIcon(ProgramIcon());
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(folder.path())) return 1;
  Camera camera(folder);

  QTemporaryDir records;  // the pictures leave no user record behind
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
  TakeWorkspace(camera, frame, *generic);

  windows.ShowSpread();
  TakeTool(camera, frame, "Spread", "spreadsheet");
  windows.ShowZTable();
  TakeTool(camera, frame, "ZTable", "ztable");
  windows.ShowCalculator();
  TakeTool(camera, frame, "Calculator", "calculator");
  return camera.Failed() ? 1 : 0;
}
