#include "app/window_hub.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>

#include "app/feedback_windows.h"
#include "app/message_boxes.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "lessons/computation/cd_range.h"
#include "lessons/computation/cd_score.h"
#include "lessons/computation/cm_freq.h"
#include "lessons/computation/cm_range.h"
#include "lessons/computation/cm_score.h"
#include "lessons/computation/cp_atoz.h"
#include "lessons/computation/cp_compare.h"
#include "lessons/computation/cp_ztoa.h"
#include "lessons/computation/cs_ztos.h"
#include "lessons/computation/cz_value.h"
#include "lessons/concept/exercise.h"
#include "lessons/concept/instruct.h"
#include "lessons/demos/t_nd1.h"
#include "lessons/demos/t_nd2.h"
#include "lessons/tutorials/tu_contents.h"
#include "lessons/tutorials/tu_spread.h"
#include "lessons/tutorials/tu_template.h"
#include "lessons/tutorials/tu_ztable.h"
#include "teacher/classview.h"
#include "teacher/modify.h"
#include "teacher/report.h"
#include "teacher/systeminfo.h"
#include "teacher/worksheets.h"
#include "tools/calculator.h"
#include "tools/spread.h"
#include "tools/ztable.h"
#include "tutor/guidance.h"
#include "workspace/generic.h"
#include "workspace/helpterm.h"
#include "workspace/info.h"
#include "workspace/mdiform1.h"
#include "workspace/progress.h"
#include "workspace/situate.h"

namespace lumetra {

namespace {

// Shows the one window of the tool in the frame, making it when there is none. Done or the close
// box unloads a tool with its sub-window, so the next showing starts afresh.
template <typename Tool>
void ShowTool(MDIForm1& frame, ProgramWindows& windows) {
  for (QMdiSubWindow* window : frame.Area()->subWindowList()) {
    if (auto* tool = qobject_cast<Tool*>(window->widget())) {
      frame.ShowTool(tool);
      return;
    }
  }
  frame.ShowTool(new Tool(windows))->setAttribute(Qt::WA_DeleteOnClose);
}

// A modal window of the tutor: made for its showing, gone when it closes.
template <typename Window>
void OpenModal(WindowHub& hub) {
  Window window(hub);
  window.exec();
}

// The coin-tossing demonstration; its Explore button goes on to the curve with scroll bars.
void OpenNormalDemonstration(WindowHub& hub) {
  T_ND1 coins(hub);
  if (coins.exec() == T_ND1::Explore) OpenModal<T_ND2>(hub);
}

// The window of each tutor action code; a code without a row opens nothing. Each row opens its
// window modally over the frame.
struct TutorWindowRow {
  int Code;
  void (*Open)(WindowHub& hub);
};
constexpr TutorWindowRow TutorWindowTable[] = {
    {1, OpenModal<Instruct>},  // the mean lesson
    {2, OpenModal<Instruct>},  // standard deviation
    {3, OpenNormalDemonstration},
    {4, OpenModal<Instruct>},  // z-score
    {5, OpenModal<Instruct>},  // standard score
    {6, OpenModal<Instruct>},  // percentile
    {12, OpenModal<CM_Score>},
    {13, OpenModal<CM_Freq>},
    {14, OpenModal<CM_Range>},
    {15, OpenModal<CD_Score>},
    {16, OpenModal<CD_Range>},
    {17, OpenModal<CZ_Value>},
    {18, OpenModal<CS_ZtoS>},
    {110, OpenModal<CP_ZtoA>},
    {111, OpenModal<CP_AtoZ>},
    {112, OpenModal<CP_Compare>},
    {21, OpenModal<Exercise>},
    {22, OpenModal<Exercise>},
    {23, OpenModal<Exercise>},
    {24, OpenModal<Exercise>},
    {25, OpenModal<Exercise>},
    {26, OpenModal<Exercise>},
    {0, nullptr},  // the end of the table: rows go above
};

const TutorWindowRow* FindTutorWindow(int code) {
  for (const TutorWindowRow& row : TutorWindowTable) {
    if (row.Code == code && row.Open != nullptr) return &row;
  }
  return nullptr;
}

}  // namespace

std::vector<int> TutorWindowCodes() {
  std::vector<int> codes;
  for (const TutorWindowRow& row : TutorWindowTable) {
    if (row.Open != nullptr) codes.push_back(row.Code);
  }
  return codes;
}

namespace {

// A tool tutorial: a window of its own over the frame, gone when it closes.
template <typename Tutorial>
QWidget* MakeTutorial(ProgramWindows& windows) {
  return new Tutorial(windows);
}
using TutorialMaker = QWidget* (*)(ProgramWindows&);
constexpr TutorialMaker Tutorials[] = {MakeTutorial<Tu_Template>, MakeTutorial<Tu_Spread>,
                                       MakeTutorial<Tu_ZTable>};

// A child of the frame goes with its sub-window; a window never shown goes alone.
void DeleteWindow(QWidget* window) {
  if (window == nullptr) return;
  if (auto* frameWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    delete frameWindow;
  } else {
    delete window;
  }
}

}  // namespace

struct WindowHub::Impl {
  // What showing a problem writes, passed on to the situation window.
  class SituationRelay final : public SituationView {
   public:
    explicit SituationRelay(Impl& impl) : impl_(impl) {}
    void SetProblemTexts(const std::string& situation, const std::string& query,
                         const std::string& probType, const std::string& itemNo) override {
      impl_.SituateWindow().SetProblemTexts(situation, query, probType, itemNo);
    }
    void ShowDataFrames(bool scoresFrm, bool dataFrm) override {
      impl_.SituateWindow().ShowDataFrames(scoresFrm, dataFrm);
    }
    void SetDataText(const std::string& text) override { impl_.SituateWindow().SetDataText(text); }
    void SetPair(int k, const std::string& score, const std::string& freq) override {
      impl_.SituateWindow().SetPair(k, score, freq);
    }

   private:
    Impl& impl_;
  };

  // The windows the tutor opens or changes.
  class Windows final : public TutorWindows {
   public:
    explicit Windows(Impl& impl) : impl_(impl) {}
    void OpenTutorWindow(int code) override {
      if (const TutorWindowRow* row = FindTutorWindow(code)) row->Open(impl_.hub);
    }
    void ApplyWorkspace(const WorkspaceBoxes& boxes) override {
      impl_.GenericWindow().ApplyWorkspace(boxes);
    }
    void ShowMainWindow() override { impl_.hub.ShowGeneric(); }
    void CloseFrame() override {
      impl_.exiting = true;  // the record has been saved on the way here
      impl_.hub.Frame().close();
    }
    void ShowStatusMessage(const std::string& text) override {
      impl_.hub.Frame().statusBar()->showMessage(QString::fromStdString(text));
    }

   private:
    Impl& impl_;
  };

  // The program's message boxes: over the frame once there is one, on their own before (the
  // greeting's checks and the "Coach" question come before the frame is made).
  class BoxesOverFrame final : public UserDialogs {
   public:
    explicit BoxesOverFrame(WindowHub& hub) : hub_(hub) {}
    void Inform(DialogIcon icon, std::string_view title, std::string_view text) override {
      MessageBoxes(hub_.frame_).Inform(icon, title, text);
    }
    DialogAnswer Ask(DialogIcon icon, std::string_view title, std::string_view text,
                     DialogButtons buttons) override {
      return MessageBoxes(hub_.frame_).Ask(icon, title, text, buttons);
    }

   private:
    WindowHub& hub_;
  };

  // The response, explanation and illustration windows, over the frame, made with the first
  // verdict.
  class FeedbackOverFrame final : public FeedbackView {
   public:
    explicit FeedbackOverFrame(Impl& impl) : impl_(impl) {}
    void ShowResponse(const Feedback& feedback) override {
      if (windows_ == nullptr) {
        windows_ = std::make_unique<FeedbackWindows>(&impl_.hub.Frame(), [this] { return impl_.AnswerAndChecksOnScreen(); });
        windows_->OnSubgoalsAccepted([this](const std::vector<std::string>& topics) {
          impl_.GenericWindow().AddSubgoalTopics(topics);
        });
      }
      windows_->ShowResponse(feedback);
    }

   private:
    Impl& impl_;
    std::unique_ptr<FeedbackWindows> windows_;
  };

  Impl(WindowHub& hub, UserDialogs* dialogs, FeedbackView* response)
      : hub(hub),
        ports{dialogs != nullptr ? *dialogs : messageBoxes,
              situation,
              response != nullptr ? *response : feedbackWindows,
              windows} {}

  ~Impl() {
    QObject::disconnect(frameClosing);
    tutorialWatch.reset();
    delete tutorial.data();
    DeleteWindow(generic);
    DeleteWindow(situate);
  }

  // The situation window, made when it is first needed. One made to show a problem goes into the
  // frame at once; only one the student opens loads (and so picks a problem of its own).
  Situate& SituateWindow() {
    if (situate == nullptr) {
      situate = new Situate(hub);
      situate->Place();
      hub.Frame().ShowChild(situate);
    }
    return *situate;
  }

  // Where the workspace's answer box, Guide and Done are on the screen, while it is shown.
  QList<QRect> AnswerAndChecksOnScreen() const {
    QList<QRect> places;
    if (generic == nullptr || !generic->isVisible()) return places;
    for (const QWidget* control : generic->AnswerAndChecks()) {
      places << QRect(control->mapToGlobal(QPoint()), control->size());
    }
    return places;
  }

  Generic& GenericWindow() {
    if (generic == nullptr) {
      generic = new Generic(hub);
      hub.Frame().SetHomeChild(generic);
    }
    return *generic;
  }

  WindowHub& hub;
  BoxesOverFrame messageBoxes{hub};
  FeedbackOverFrame feedbackWindows{*this};
  SituationRelay situation{*this};
  Windows windows{*this};
  TutorPorts ports;
  QPointer<Situate> situate;
  QPointer<Generic> generic;
  // The one tool tutorial (or their contents) open, if any.
  QPointer<QWidget> tutorial;
  std::unique_ptr<QObject> tutorialWatch = std::make_unique<QObject>();
  bool exiting = false;
  QMetaObject::Connection frameClosing;
};

WindowHub::WindowHub(TutorState& state) : WindowHub(state, nullptr, nullptr, nullptr) {}

WindowHub::WindowHub(TutorState& state, UserDialogs& dialogs, FeedbackView& response)
    : WindowHub(state, nullptr, &dialogs, &response) {}

WindowHub::WindowHub(TutorState& state, MDIForm1& frame, UserDialogs& dialogs,
                     FeedbackView& response)
    : WindowHub(state, &frame, &dialogs, &response) {}

WindowHub::WindowHub(TutorState& state, MDIForm1* frame, UserDialogs* dialogs,
                     FeedbackView* response)
    : state_(state), frame_(frame), impl_(std::make_unique<Impl>(*this, dialogs, response)) {
  if (frame_ != nullptr) WatchFrame();
}

WindowHub::~WindowHub() = default;

// Nobody sees the frame before the user has signed in, so it is made then, on first use.
MDIForm1& WindowHub::Frame() {
  if (frame_ == nullptr) {
    ownFrame_ = std::make_unique<MDIForm1>();
    frame_ = ownFrame_.get();
    WatchFrame();
  }
  return *frame_;
}

// Closing the frame by its close box keeps the student's progress as Exit does. A user kept in
// memory only (no record found or prepared) leaves the file alone.
void WindowHub::WatchFrame() {
  impl_->frameClosing = QObject::connect(frame_, &MDIForm1::closing, [this] {
    if (!impl_->exiting && state_.RecordStatus != 0) SaveUserRecord(state_, Dialogs());
    if (impl_->tutorial != nullptr) impl_->tutorial->close();
    impl_->exiting = true;
  });
}

UserDialogs& WindowHub::Dialogs() { return impl_->ports.Dialogs; }
QWidget* WindowHub::FrameWidget() { return &Frame(); }
TutorPorts& WindowHub::Ports() { return impl_->ports; }

void WindowHub::OpenProblemWindows() {
  ShowSituate();
  ShowGeneric();
}

void WindowHub::ShowGeneric() { Frame().ShowChild(&impl_->GenericWindow()); }

// The first showing loads the window, which builds the bank and the table and picks a problem.
void WindowHub::ShowSituate() {
  if (impl_->situate != nullptr) {
    Frame().ShowChild(impl_->situate);
    return;
  }
  auto* situate = new Situate(*this);
  impl_->situate = situate;
  situate->Load();
  Frame().ShowChild(situate);
}

void WindowHub::ShowSpread() { ShowTool<Spread>(Frame(), *this); }
void WindowHub::ShowZTable() { ShowTool<ZTable>(Frame(), *this); }
void WindowHub::ShowCalculator() { ShowTool<Calculator>(Frame(), *this); }
void WindowHub::ShowInfo() {
  Info dialog(&Frame());
  dialog.exec();
}
void WindowHub::ShowTutorial(int which) {
  if (which < 0 || which >= static_cast<int>(std::size(Tutorials))) return;
  OpenTutorial(Tutorials[which](*this));
}

void WindowHub::ShowTutorialContents() { OpenTutorial(new Tu_Contents(*this)); }

// At most one tutorial window is open: a new one replaces the last. A tutorial closed by its
// close box before the problem windows were ever opened opens them, so the run never goes on
// without a window.
void WindowHub::OpenTutorial(QWidget* tutorial) {
  if (impl_->tutorial != nullptr) impl_->tutorial->close();
  tutorial->setAttribute(Qt::WA_DeleteOnClose);
  impl_->tutorial = tutorial;
  QObject::connect(tutorial, &QObject::destroyed, impl_->tutorialWatch.get(), [this, tutorial] {
    const bool replaced = impl_->tutorial != nullptr && impl_->tutorial.data() != tutorial;
    if (impl_->exiting || replaced || frame_ == nullptr || !frame_->isVisible()) return;
    if (frame_->Area()->subWindowList().isEmpty()) OpenProblemWindows();
  });
  tutorial->show();
  tutorial->raise();
  tutorial->activateWindow();
}

void WindowHub::CloseZTable() {
  if (frame_ == nullptr) return;
  for (QMdiSubWindow* window : frame_->Area()->subWindowList()) {
    if (auto* table = qobject_cast<ZTable*>(window->widget())) table->Unload();
  }
}

void WindowHub::ShowHelpTerm() {
  HelpTerm dialog(&Frame());
  dialog.exec();
}

void WindowHub::ShowReport() { OpenModal<Report>(*this); }
void WindowHub::ShowSystemInfo() { OpenModal<SystemInfo>(*this); }
void WindowHub::ShowModify() { OpenModal<Modify>(*this); }

void WindowHub::ShowProgress() { OpenModal<Progress>(*this); }
void WindowHub::ShowClassView() { OpenModal<ClassView>(*this); }
void WindowHub::ShowWorksheets() { OpenModal<Worksheets>(*this); }

// Only a problem shown in the situation window is shown again.
void WindowHub::ProblemChanged() {
  if (impl_->situate != nullptr) RefreshProblem(state_, Ports());
}

void WindowHub::RunTutorAction(int code) { lumetra::RunTutorAction(state_, code, Ports().Windows); }

void WindowHub::ExitProgram() { lumetra::ExitProgram(state_, Ports()); }

}  // namespace lumetra
