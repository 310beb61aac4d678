#include "workspace/program_windows.h"

#include <QMdiSubWindow>
#include <QPointer>

#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tutor/guidance.h"
#include "tools/calculator.h"
#include "tools/spread.h"
#include "tools/tool_window.h"
#include "tools/ztable.h"
#include "workspace/feedback_windows.h"
#include "workspace/generic.h"
#include "workspace/helpterm.h"
#include "workspace/info.h"
#include "workspace/mdiform1.h"
#include "workspace/message_boxes.h"
#include "workspace/situate.h"

namespace lumetra {

namespace {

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

struct ProgramWindows::Impl {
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
    // The lessons, computation tutors, demonstrations and exercises open here as their windows
    // come; a code whose window does not exist yet opens nothing.
    void OpenTutorWindow(int code) override { (void)code; }
    void ApplyWorkspace(const WorkspaceBoxes& boxes) override {
      impl_.GenericWindow().ApplyWorkspace(boxes);
    }
    void ShowMainWindow() override { impl_.hub.ShowGeneric(); }
    void CloseFrame() override {
      impl_.exiting = true;  // the record has been saved on the way here
      impl_.hub.Frame().close();
    }

   private:
    Impl& impl_;
  };

  Impl(ProgramWindows& hub, UserDialogs* dialogs, FeedbackView* response)
      : hub(hub),
        messageBoxes(&hub.Frame()),
        feedbackWindows(response == nullptr ? std::make_unique<FeedbackWindows>(&hub.Frame())
                                            : nullptr),
        ports{dialogs != nullptr ? *dialogs : messageBoxes,
              situation,
              response != nullptr ? *response : *feedbackWindows,
              windows} {}

  ~Impl() {
    QObject::disconnect(frameClosing);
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

  Generic& GenericWindow() {
    if (generic == nullptr) generic = new Generic(hub);
    return *generic;
  }

  ProgramWindows& hub;
  MessageBoxes messageBoxes;
  std::unique_ptr<FeedbackWindows> feedbackWindows;
  SituationRelay situation{*this};
  Windows windows{*this};
  TutorPorts ports;
  QPointer<Situate> situate;
  QPointer<Generic> generic;
  bool exiting = false;
  QMetaObject::Connection frameClosing;
};

ProgramWindows::ProgramWindows(TutorState& state, MDIForm1& frame)
    : state_(state), frame_(frame), impl_(std::make_unique<Impl>(*this, nullptr, nullptr)) {
  WatchFrame();
}

ProgramWindows::ProgramWindows(TutorState& state, MDIForm1& frame, UserDialogs& dialogs,
                               FeedbackView& response)
    : state_(state), frame_(frame), impl_(std::make_unique<Impl>(*this, &dialogs, &response)) {
  WatchFrame();
}

ProgramWindows::~ProgramWindows() = default;

// Closing the frame by its close box keeps the student's progress as Exit does. A user kept in
// memory only (no record found or prepared) leaves the file alone.
void ProgramWindows::WatchFrame() {
  impl_->frameClosing = QObject::connect(&frame_, &MDIForm1::closing, [this] {
    if (!impl_->exiting && state_.RecordStatus != 0) SaveUserRecord(state_, Dialogs());
    impl_->exiting = true;
  });
}

UserDialogs& ProgramWindows::Dialogs() { return impl_->ports.Dialogs; }
TutorPorts& ProgramWindows::Ports() { return impl_->ports; }

void ProgramWindows::OpenProblemWindows() {
  ShowSituate();
  ShowGeneric();
}

void ProgramWindows::ShowGeneric() { frame_.ShowChild(&impl_->GenericWindow()); }

// The first showing loads the window, which builds the bank and the table and picks a problem.
void ProgramWindows::ShowSituate() {
  if (impl_->situate != nullptr) {
    frame_.ShowChild(impl_->situate);
    return;
  }
  auto* situate = new Situate(*this);
  impl_->situate = situate;
  situate->Load();
  frame_.ShowChild(situate);
}

void ProgramWindows::ShowSpread() { ShowTool<Spread>(*this); }
void ProgramWindows::ShowZTable() { ShowTool<ZTable>(*this); }
void ProgramWindows::ShowCalculator() { ShowTool<Calculator>(*this); }
void ProgramWindows::ShowInfo() {
  Info dialog(&frame_);
  dialog.exec();
}
// ---- Stub: the tool tutorials come with the lessons. ----
void ProgramWindows::ShowTutorial(int which) { (void)which; }

void ProgramWindows::ShowHelpTerm() {
  HelpTerm dialog(&frame_);
  dialog.exec();
}

void ProgramWindows::ExitProgram() { lumetra::ExitProgram(state_, Ports()); }

}  // namespace lumetra
