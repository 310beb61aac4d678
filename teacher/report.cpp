#include "teacher/report.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include "core/fixed_text.h"
#include "core/record_snapshot.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "teacher/class_export.h"
#include "teacher/name_list_model.h"
#include "teacher/record_texts.h"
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

Report::~Report() = default;

// The user's details, and below them what is wrong with a damaged record.
void Report::BuildPersonalInfo() {
  Frame1 = TeacherFrame(this, "Frame1", tr("Personal Info"), TwipsRect(120, 120, 2775, 1695));
  MakeInfoRows(Frame1, kInfoLabels, 300, 1020, 1635, Label1.data(), PInfoText);
  DamageLbl = DamageLabel(this, TwipsRect(120, 1875, 2775, 885));
}

// The student model of one user beside the names of all users.
void Report::BuildLists() {
  Label3[0] = TeacherLabel(this, "Label3_0", tr("User Record:"), TwipsRect(3015, 120, 1335, 255));
  KnowList = TeacherList(this, "KnowList", tr("User Record"), TwipsRect(3015, 360, 2535, 2400));
  Label3[2] = TeacherLabel(this, "Label3_2", tr("Students:"), TwipsRect(5670, 120, 1335, 255));
  StudentList = new QListView(this);
  StudentList->setObjectName("StudentList");
  StudentList->setAccessibleName(tr("Students"));
  StudentList->setGeometry(TwipsRect(5670, 360, 2145, 2400));
  StudentList->setUniformItemSizes(true);  // a district's names without measuring each
  StudentList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StudentList->installEventFilter(this);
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
  ExportCmd = TeacherButton(this, "ExportCmd", tr("Export..."), TwipsRect(3570, 2880, 1335, 375));
  connect(ExportCmd, &QPushButton::clicked, this, [this] { ExportClassWithDialog(this, windows_); });
  ClassCmd = TeacherButton(this, "ClassCmd", tr("Class"), TwipsRect(5025, 2880, 1335, 375));
  connect(ClassCmd, &QPushButton::clicked, this, [this] { windows_.ShowClassView(); });
  CloseCmd = TeacherButton(this, "CloseCmd", tr("Close"), TwipsRect(6480, 2880, 1335, 375));
  CloseCmd->setDefault(true);
  connect(CloseCmd, &QPushButton::clicked, this, &QDialog::accept);
}

void Report::Load() {
  const TutorState& state = windows_.State();
  ShowSignIn(state, PInfoText);
  ShowStatuses(state.UserRec);
  names_ = new NameListModel(SharedRecordSnapshot(windows_.State(), windows_.Dialogs()), this);
  StudentList->setModel(names_);
  // A click or an arrow key makes a name current: its record is shown.
  connect(StudentList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) StudentChosen(current.row());
          });
  // The report opens on the list of students, so a keyboard user's Down and Return choose a name
  // (not the signed-in user's status list, whose Return pressed Close); no name is current until
  // then, and the signed-in user's record stays shown.
  StudentList->setCurrentIndex(QModelIndex());
  StudentList->setFocus();
}

void Report::StudentClicked(const QString& name) {
  const int record = names_->Snapshot().FirstHolding(Trim(name.toStdString()));
  if (record >= 0) ShowStudent(record);
}

void Report::StudentChosen(int row) {
  if (row >= 0 && row < names_->rowCount()) ShowStudent(names_->Snapshot().FirstOfName(row));
}

// The user's record as the file held it when the window opened, with the user's own answers at
// the sign-in (the file keeps no answers of records saved before they were kept).
void Report::ShowStudent(int record) {
  const RecordSnapshot& snapshot = names_->Snapshot();
  const SignInAnswer answer = snapshot.Answer(record);
  ShowInfoText(PInfoText[0], NameText(snapshot, record));
  ShowInfoText(PInfoText[1], ModeWords(answer));
  ShowInfoText(PInfoText[2], CourseWords(answer));
  ShowInfoText(PInfoText[3], DateText(snapshot, record));
  ShowStatuses(snapshot.Record(record));
}

// Return and Space on a name show its record and go no further: Return does not also press the
// default button, "Close".
bool Report::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StudentList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      StudentChosen(StudentList->currentIndex().row());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Report::ShowStatuses(const UserRecord& record) {
  KnowList->clear();
  for (const StatusLine& line : ReportStatusLines(record)) {
    KnowList->addItem(Text(line.Label) + '\t' + Text(line.Status));
  }
  ModelCells->ShowRecord(record);
  ShowDamage(DamageLbl, DamageNote(record));
}

}  // namespace lumetra
