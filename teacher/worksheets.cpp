/*
 * Lets the teacher tick problems, choose students, and set a title and a seed, then previews,
 * prints or saves the resulting sheets. All three actions start at Plan(), which reads the
 * controls afresh and returns either a complete plan or, after telling the teacher why, nothing.
 * Preview and Print draw that plan on a QPrinter, while saving passes it through Save() to the PDF
 * writer. ChosenStudents() serves both Plan() and the running count in ShowChoice(), so the count
 * shown and the sheets made follow the same choice.
 */
#include "teacher/worksheets.h"

#include <random>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTreeWidget>

#include "core/phrasebook.h"
#include "core/problem_markers.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/record_snapshot.h"
#include "core/user_record.h"
#include "teacher/teacher_controls.h"
#include "teacher/worksheet_file.h"
#include "teacher/worksheet_pages.h"
#include "widgets/hub/program_windows.h"
#include "widgets/controls/qt_text.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"

namespace lumetra {

namespace {

// Only marked for translation here; each use passes it through tr(), so the context named here has
// to stay that of the Worksheets class.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("lumetra::Worksheets", "Worksheets");
constexpr int kMargin = 120;
constexpr int kListWidth = 5640;
// The right column starts at 120 + 5640 + 180 = 5940 twips, which makes the window 5940 + 4140 +
// 120 = 10200 wide.
constexpr int kRight = kMargin + kListWidth + 180;
constexpr int kRightWidth = 4140;
constexpr int kButtonsTop = 5130;
// Room for the labels and the seed button in longer languages too.
constexpr int kLabelWidth = 960;
constexpr int kSeedButtonWidth = 1500;

// "1 problem", "3 problems": one and many are the two forms, each with its %1.
QString Counted(qsizetype count, const QString& one, const QString& many) {
  return (count == 1 ? one : many).arg(count);
}

// The students of the record file: every student's name but the signed-in teacher's.
std::vector<std::string> RecordStudents(ProgramWindows& windows) {
  TutorState& state = windows.State();
  const std::shared_ptr<const RecordSnapshot> records = SharedRecordSnapshot(state, windows.Dialogs());
  // A name is left out only in teacher mode; in another mode an empty name is passed instead of
  // the user's.
  return ClassNames(*records, state.UserMode == TeacherMode ? std::string_view(state.UserName) : std::string_view());
}

// A problem's text as the student reads it: in the user's language, its markers filled.
std::string ShownText(const std::string& text, const ProblemRec& problem) {
  // Translation comes first because it looks the text up with its markers still in place; once
  // filled with a problem's values, the text would no longer match its entry.
  return FillMarkers(Translated("ProblemText", text), problem);
}

// A file name from the title, for the save dialog: what a file name cannot hold left out.
QString FileNameFor(const QString& title) {
  QString name = title.simplified();
  // "Week 3: t/z" becomes "Week 3 tz.pdf". A title made up only of such characters ends up empty
  // and falls back to the word for worksheet; a long one is cut to 80 characters before the
  // suffix.
  name.remove(QRegularExpression(R"([/\\:*?"<>|\x00-\x1f])"));
  return (name.isEmpty() ? Worksheets::tr("worksheet") : name.left(80)) + ".pdf";
}

}  // namespace

// The order matters: ShowChoice() reads the problem list, the student choice and the summary
// label, so it runs after the steps that create them. BuildStudents() sets its first choice before
// connecting the signals, so building does not set off the handlers.
Worksheets::Worksheets(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  SetUpWindow(*this, "Worksheets", tr(kTitle),
              TwipsSize(kRight + kRightWidth + kMargin, kButtonsTop + 375 + 150));
  BuildProblems();
  BuildStudents();
  BuildTitleAndSeed();
  BuildButtons();
  ShowChoice();
}

// Every problem of the bank in use, with its type and its question; each one chosen is ticked.
void Worksheets::BuildProblems() {
  ProblemsLbl = TeacherLabel(this, "ProblemsLbl", tr("&Problems (tick those for the sheets):"),
                             TwipsRect(kMargin, 120, kListWidth, 255));
  ProblemList = new QTreeWidget(this);
  ProblemList->setObjectName("ProblemList");
  ProblemList->setAccessibleName(tr("Problems"));
  ProblemList->setGeometry(TwipsRect(kMargin, 390, kListWidth, kButtonsTop - 390 - 150));
  ProblemList->setHeaderLabels({tr("No"), tr("Type"), tr("Question")});
  ProblemList->setRootIsDecorated(false);
  ProblemList->setUniformRowHeights(true);
  ProblemList->header()->setStretchLastSection(true);
  ProblemList->setColumnWidth(0, Twips(600));
  ProblemList->setColumnWidth(1, Twips(540));
  ProblemsLbl->setBuddy(ProblemList);
  const TutorState& state = windows_.State();
  // The bank is read from 1 to ProblemCount inclusive, so the number shown in the list is also the
  // index into ProblemBank.
  for (int n = 1; n <= state.ProblemCount; ++n) {
    const ProblemRec& problem = state.ProblemBank[n];
    const QString question = Text(ShownText(problem.Query, problem));
    auto* item = new QTreeWidgetItem(ProblemList, {QString::number(n), Text(problem.ProbType.Trimmed()), question});
    // Plan() reads the problem number back from this role, not from the row's position or its
    // visible text.
    item->setData(0, Qt::UserRole, n);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // The box is drawn only once the item has a check state; the checkable flag alone shows none.
    item->setCheckState(0, Qt::Unchecked);
    item->setToolTip(2, Text(ShownText(problem.Situation, problem)) + "\n" + question);
  }
  if (ProblemList->topLevelItemCount() > 0) ProblemList->setCurrentItem(ProblemList->topLevelItem(0));
  // Several at once: a tick given to or taken from one of the selected problems (Shift or Ctrl
  // and a click select them) goes to all of them.
  ProblemList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(ProblemList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* changed) {
    if (changed->isSelected()) {
      // Without the blocker each setCheckState below would emit itemChanged and run this handler
      // again for the same selection. Only the widget's own signals are held back, so the rows
      // still repaint. With three rows selected, ticking one ticks the other two and the count is
      // refreshed once, after the block; a tick on an unselected row stays with that row.
      const QSignalBlocker quiet(ProblemList);
      for (QTreeWidgetItem* item : ProblemList->selectedItems()) item->setCheckState(0, changed->checkState(0));
    }
    ShowChoice();
  });
  // Space ticks the highlighted problem; a double-click on its row ticks it too.
  connect(ProblemList, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) {
    // setCheckState emits itemChanged, so the handler above spreads the change to the selection
    // and refreshes the count.
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  });
}

void Worksheets::BuildStudents() {
  // Read once while the window is built. The caption's number, the summary and the plan all use
  // this copy, so students added to the record file later appear only in a newly built window.
  recordStudents_ = RecordStudents(windows_);
  StudentsLbl = TeacherLabel(this, "StudentsLbl", tr("Students:"), TwipsRect(kRight, 120, kRightWidth, 255));
  const QString all = recordStudents_.empty()
                          ? tr("&Every student of the record file (none yet)")
                          : tr("&Every student of the record file (%1)").arg(recordStudents_.size());
  AllStudentsOpt = new QRadioButton(all, this);
  AllStudentsOpt->setObjectName("AllStudentsOpt");
  AllStudentsOpt->setGeometry(TwipsRect(kRight, 390, kRightWidth, 285));
  NamesOpt = new QRadioButton(tr("&These names, one a line:"), this);
  NamesOpt->setObjectName("NamesOpt");
  NamesOpt->setGeometry(TwipsRect(kRight, 690, kRightWidth, 285));
  NamesText = new QPlainTextEdit(this);
  NamesText->setObjectName("NamesText");
  NamesText->setAccessibleName(tr("Names, one a line"));
  NamesText->setGeometry(TwipsRect(kRight, 990, kRightWidth, 2190));
  // Tab moves on to the next control instead of putting a tab character into a name.
  NamesText->setTabChangesFocus(true);
  NamesText->setLineWrapMode(QPlainTextEdit::NoWrap);
  (recordStudents_.empty() ? NamesOpt : AllStudentsOpt)->setChecked(true);
  NamesText->setEnabled(NamesOpt->isChecked());
  // The two options share a parent and so exclude each other; listening to this one covers a
  // change in either direction.
  connect(NamesOpt, &QRadioButton::toggled, this, [this](bool names) {
    NamesText->setEnabled(names);
    if (names) NamesText->setFocus();
    ShowChoice();
  });
  connect(NamesText, &QPlainTextEdit::textChanged, this, &Worksheets::ShowChoice);
}

void Worksheets::BuildTitleAndSeed() {
  TitleLbl = TeacherLabel(this, "TitleLbl", tr("T&itle:"), TwipsRect(kRight, 3330, kLabelWidth, 285));
  TitleText = new QLineEdit(tr("Worksheet"), this);
  TitleText->setObjectName("TitleText");
  TitleText->setGeometry(TwipsRect(kRight + kLabelWidth, 3300, kRightWidth - kLabelWidth, 315));
  TitleText->setMaxLength(200);
  TitleText->setAccessibleName(tr("Title"));
  TitleLbl->setBuddy(TitleText);
  SeedLbl = TeacherLabel(this, "SeedLbl", tr("&Seed:"), TwipsRect(kRight, 3750, kLabelWidth, 285));
  SeedText = new QLineEdit(this);
  SeedText->setObjectName("SeedText");
  SeedText->setGeometry(TwipsRect(kRight + kLabelWidth, 3720, kRightWidth - kLabelWidth - kSeedButtonWidth - 120, 315));
  // The pattern limits the length, not the value: an empty text and 9999999999 both pass, so
  // Plan() checks the range itself.
  SeedText->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), SeedText));
  SeedText->setAccessibleName(tr("Seed"));
  SeedText->setToolTip(tr("The same seed gives every student the same numbers again."));
  SeedLbl->setBuddy(SeedText);
  NewSeedCmd = TeacherButton(this, "NewSeedCmd", tr("&New Seed"), TwipsRect(kRight + kRightWidth - kSeedButtonWidth, 3705, kSeedButtonWidth, 345));
  connect(NewSeedCmd, &QPushButton::clicked, this, &Worksheets::NewSeed);
  NewSeed();
  // ShowChoice() takes this label as the sign that the controls are ready, so it has to be created
  // after the lists and options that ShowChoice() reads.
  ChoiceLbl = TeacherLabel(this, "ChoiceLbl", "", TwipsRect(kRight, 4200, kRightWidth, 750));
  ChoiceLbl->setWordWrap(true);
  ChoiceLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Worksheets::BuildButtons() {
  const int width = 1260;
  // The buttons are laid from the right edge leftwards, 1380 twips apart: Close at 8820, Save at
  // 7440, Print at 6060 and Preview at 4680.
  const int step = width + 120;
  const int right = kRight + kRightWidth;
  CloseCmd = TeacherButton(this, "CloseCmd", tr("Close"), TwipsRect(right - width, kButtonsTop, width, 375));
  SaveCmd = TeacherButton(this, "SaveCmd", tr("Save P&DF..."), TwipsRect(right - width - step, kButtonsTop, width, 375));
  PrintCmd = TeacherButton(this, "PrintCmd", tr("P&rint..."), TwipsRect(right - width - 2 * step, kButtonsTop, width, 375));
  PreviewCmd = TeacherButton(this, "PreviewCmd", tr("Pre&view..."), TwipsRect(right - width - 3 * step, kButtonsTop, width, 375));
  connect(PreviewCmd, &QPushButton::clicked, this, &Worksheets::Preview);
  connect(PrintCmd, &QPushButton::clicked, this, &Worksheets::Print);
  connect(SaveCmd, &QPushButton::clicked, this, &Worksheets::SavePdf);
  connect(CloseCmd, &QPushButton::clicked, this, &QDialog::reject);
  // Enter in a one-line box such as the title starts saving.
  SaveCmd->setDefault(true);
}

// What the sheets will hold, as the teacher chooses it.
void Worksheets::ShowChoice() {
  if (ChoiceLbl == nullptr) return;  // still being built
  int problems = 0;
  for (int i = 0; i < ProblemList->topLevelItemCount(); ++i) {
    if (ProblemList->topLevelItem(i)->checkState(0) == Qt::Checked) ++problems;
  }
  // Needed for the call but not shown: while the teacher is still choosing, an empty list simply
  // reads as 0 students. Plan() is where the reason is told.
  QString why;
  const qsizetype students = static_cast<qsizetype>(ChosenStudents(why).size());
  ChoiceLbl->setText(tr("%1 for %2.").arg(Counted(problems, tr("%1 problem"), tr("%1 problems")),
                                         Counted(students, tr("%1 student"), tr("%1 students"))));
}

void Worksheets::NewSeed() {
  // random_device gives an unsigned int, 32 bits wide on the usual platforms, so the number stays
  // within the range Plan() accepts.
  SeedText->setText(QString::number(std::random_device{}()));
}

// Returns the names the current option stands for. It sets why only when that list is empty and
// never clears it, so callers pass in an empty string and can take a non-empty one as a refusal.
std::vector<std::string> Worksheets::ChosenStudents(QString& why) {
  if (AllStudentsOpt->isChecked()) {
    if (recordStudents_.empty()) why = tr("The record file holds no student yet: type the names instead.");
    return recordStudents_;
  }
  std::vector<std::string> names = ReadNameList(NamesText->toPlainText().toStdString());
  if (names.empty()) why = tr("Type or paste the students' names, one a line.");
  return names;
}

// Collects the choice from the controls and has it planned. A refusal is shown to the teacher
// here, so callers just stop when they get nothing.
std::optional<WorksheetPlan> Worksheets::Plan() {
  WorksheetChoice choice;
  for (int i = 0; i < ProblemList->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = ProblemList->topLevelItem(i);
    if (item->checkState(0) == Qt::Checked) choice.Problems.push_back(item->data(0, Qt::UserRole).toInt());
  }
  QString why;
  choice.Students = ChosenStudents(why);
  bool seedOk = false;
  // Read as 64 bits because ten digits can exceed 32: 4294967296 converts without error and is
  // then refused by the range check. An empty box fails the conversion and leaves seedOk false.
  const qulonglong seed = SeedText->text().toULongLong(&seedOk);
  // One reason is shown at a time. A missing problem replaces whatever ChosenStudents() reported,
  // and the seed is judged only when problems and students are both in order.
  if (choice.Problems.empty()) {
    why = tr("Tick at least one problem for the sheets.");
  } else if (why.isEmpty() && (!seedOk || seed > 0xFFFFFFFFull)) {
    why = tr("The seed is a whole number from 0 to 4294967295.");
  }
  if (!why.isEmpty()) {
    windows_.Dialogs().Inform(DialogIcon::Exclamation, tr(kTitle).toStdString(), why.toStdString());
    return std::nullopt;
  }
  // The range check above has passed, so the cast loses no digits.
  choice.Seed = static_cast<std::uint32_t>(seed);
  // A title of blanks only gives way to the default word, so the sheets do not go out without a
  // heading.
  choice.Title = (TitleText->text().trimmed().isEmpty() ? tr("Worksheet") : TitleText->text().trimmed()).toStdString();
  choice.Date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
  WorksheetPlan plan = PlanWorksheet(windows_.State(), choice);
  // A choice that passes the checks above can still be refused by the planning; its own sentence
  // is then shown unchanged.
  if (!plan.Ok()) {
    windows_.Dialogs().Inform(DialogIcon::Exclamation, tr(kTitle).toStdString(), plan.Error);
    return std::nullopt;
  }
  return plan;
}

// Sets the paper and margins before a preview or print dialog opens, so that the dialog starts
// from the worksheet's page.
void Worksheets::PreparePrinter(QPrinter& printer) {
  SetUpWorksheetPage(printer);
  printer.setDocName(TitleText->text().trimmed());
}

void Worksheets::Preview() {
  const std::optional<WorksheetPlan> plan = Plan();
  if (!plan) return;
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer);
  QPrintPreviewDialog preview(&printer, this);
  preview.setObjectName("WorksheetPreview");
  preview.setWindowTitle(tr("Worksheets: Preview"));
  // The preview asks for painting while exec() runs, and again when the page setup changes. The
  // plan is captured by reference, which holds because it lives in this function until exec() has
  // returned; repeated drawings use the same plan and so show the same numbers.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&plan](QPrinter* device) { PaintWorksheet(*plan, *device); });
  preview.exec();
}

void Worksheets::Print() {
  const std::optional<WorksheetPlan> plan = Plan();
  if (!plan) return;
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer);
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName("WorksheetPrintDialog");
  if (dialog.exec() != QDialog::Accepted) return;
  // Painting starts after the dialog is accepted, so the pages are measured and counted for the
  // paper chosen there. Zero pages means that drawing failed; a successful print shows no message.
  if (PaintWorksheet(*plan, printer) == 0) {
    windows_.Dialogs().Inform(DialogIcon::Exclamation, tr(kTitle).toStdString(),
                              tr("The worksheet could not be printed.").toStdString());
  }
}

void Worksheets::SavePdf() {
  const std::optional<WorksheetPlan> plan = Plan();  // a wrong choice is said before a file is asked for
  if (!plan) return;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Falls back to the home folder when the system names no documents folder or the one it names
  // does not exist.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QFileDialog dialog(this, tr("Save the Worksheet"), QDir(folder).filePath(FileNameFor(TitleText->text())),
                     tr("PDF files (*.pdf);;All files (*)"));
  dialog.setObjectName("WorksheetFileDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without a suffix gets one: "week3" is saved as "week3.pdf".
  dialog.setDefaultSuffix("pdf");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // Picking an existing file in the dialog does not settle the matter: the writer still refuses
  // the user record file and a file that holds something other than a PDF.
  Save(*plan, dialog.selectedFiles().front());
}

// Saves to a path already known, without the file dialog; the messages about a refused choice and
// about the outcome still appear. False means that no plan could be made or that the file was not
// written.
bool Worksheets::SavePdfTo(const QString& path) {
  const std::optional<WorksheetPlan> plan = Plan();
  return plan && Save(*plan, path);
}

bool Worksheets::Save(const WorksheetPlan& plan, const QString& path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const WorksheetOutcome outcome = SaveWorksheetPdf(windows_.State(), plan, path);
  // Each override cursor has to be matched by one restore. It comes before the message, so the
  // teacher does not answer it under a wait cursor.
  QApplication::restoreOverrideCursor();
  windows_.Dialogs().Inform(outcome.Ok ? DialogIcon::Information : DialogIcon::Exclamation, tr(kTitle).toStdString(),
                            outcome.Message.toStdString());
  return outcome.Ok;
}

}  // namespace lumetra
