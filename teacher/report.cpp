#include "teacher/report.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/fixed_text.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "teacher/class_export.h"
#include "teacher/status_lines.h"
#include "teacher/teacher_controls.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {

namespace {

constexpr std::array<const char*, 4> kInfoLabels = {
    QT_TRANSLATE_NOOP("TeacherInfo", "Name:"), QT_TRANSLATE_NOOP("TeacherInfo", "Status:"),
    QT_TRANSLATE_NOOP("TeacherInfo", "Course:"), QT_TRANSLATE_NOOP("TeacherInfo", "Last Date:")};

}  // namespace

Report::Report(ProgramWindows& windows) : QDialog(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  // The lists keep their places; the window grows below them for the strip of status cells.
  SetUpWindow(*this, "Report", tr("Users'  Report"), TwipsSize(10320, 4620));
  PaintLightGrey(*this);
  BuildPersonalInfo();
  BuildLists();
  BuildModelCells();
  BuildButtons();
  Load();
}

void Report::BuildPersonalInfo() {
  Frame1 = TeacherFrame(this, "Frame1", tr("Personal Info"), TwipsRect(120, 120, 2775, 1695));
  MakeInfoRows(Frame1, kInfoLabels, 300, 1020, 1635, Label1.data(), PInfoText);
}

// The student model of one user beside the names of all users.
void Report::BuildLists() {
  Label3[0] = TeacherLabel(this, "Label3_0", tr("User Record:"), TwipsRect(3015, 120, 1335, 255));
  KnowList = TeacherList(this, "KnowList", tr("User Record"), TwipsRect(3015, 360, 2535, 2400));
  Label3[2] = TeacherLabel(this, "Label3_2", tr("Students:"), TwipsRect(5670, 120, 1335, 255));
  StudentList = TeacherList(this, "StudentList", tr("Students"), TwipsRect(5670, 360, 2145, 2400));
  connect(StudentList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { StudentClicked(item->text()); });
  connect(StudentList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { StudentClicked(item->text()); });
}

// The same model as coloured cells, with the key to the colours, across the foot of the window.
void Report::BuildModelCells() {
  ModelCells = new StatusCells(this);
  ModelCells->move(TwipsPoint(120, 3480));
  Legend = new StatusLegend(this);
  Legend->move(TwipsPoint(120, 4170));
}

// "Export..." and "Class" beside "Close": the model of every student at once, to a file or on
// the screen.
void Report::BuildButtons() {
  ExportCmd = TeacherButton(this, "ExportCmd", tr("Export..."), TwipsRect(4290, 2880, 1095, 375));
  connect(ExportCmd, &QPushButton::clicked, this, [this] { ExportClassWithDialog(this, windows_); });
  ClassCmd = TeacherButton(this, "ClassCmd", tr("Class"), TwipsRect(5505, 2880, 1095, 375));
  connect(ClassCmd, &QPushButton::clicked, this, [this] { windows_.ShowClassView(); });
  CloseCmd = TeacherButton(this, "CloseCmd", tr("Close"), TwipsRect(6720, 2880, 1095, 375));
  CloseCmd->setDefault(true);
  connect(CloseCmd, &QPushButton::clicked, this, &QDialog::accept);
}

void Report::Load() {
  const TutorState& state = windows_.State();
  ShowSignIn(state, PInfoText);
  ShowStatuses(state.UserRec);
  for (const UserRecord& record : ReadUserRecords(windows_.Dialogs(), state.RecordPath)) {
    StudentList->addItem(Text(RecordName(record)));
  }
}

void Report::StudentClicked(const QString& name) {
  const std::string wanted = Trim(name.toStdString());
  const std::string& file = windows_.State().RecordPath;
  for (const UserRecord& record : ReadUserRecords(windows_.Dialogs(), file)) {
    if (!HoldsName(record, wanted)) continue;
    ShowInfoText(PInfoText[0], Text(RecordName(record)));
    ShowInfoText(PInfoText[3], QString::fromLatin1(record.StartDate.Trimmed()));  // as the file holds it
    ShowStatuses(record);
    return;
  }
}

void Report::ShowStatuses(const UserRecord& record) {
  KnowList->clear();
  for (const StatusLine& line : ReportStatusLines(record)) {
    KnowList->addItem(Text(line.Label) + '\t' + Text(line.Status));
  }
  ModelCells->ShowRecord(record);
}

}  // namespace lumetra
