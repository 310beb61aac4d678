/*
 * Edits the problem bank held in the program's state: a command turns the fields into a checked
 * record and changes the bank in memory at once, while a file is written only when the teacher
 * saves one. The commands' changes pass through ChangeBank, which reports when the current problem
 * has become another. Two copies serve the way out: opened_ is the bank to which Cancel returns,
 * filed_ the one last loaded or saved, against which Finish looks for unsaved work. ShowProblem
 * must remember the texts it shows, because EditedProblem compares the fields with them later.
 */
#include "teacher/modify.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/phrasebook.h"
#include "core/problem_check.h"
#include "core/problem_file.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "teacher/loadfile.h"
#include "teacher/problem_grid.h"
#include "teacher/savefile.h"
#include "teacher/teacher_controls.h"
#include "tutor/solvable_problem.h"
#include "widgets/controls/language.h"
#include "widgets/controls/mnemonics.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/value_bar.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/settings/problem_bank_setting.h"

namespace lumetra {

namespace {

constexpr const char* kTitle = QT_TRANSLATE_NOOP("lumetra::Modify", "Problem Bank");
constexpr const char* kFileTitle = QT_TRANSLATE_NOOP("lumetra::Modify", "Problem File");
// ShowProblem clamps this, so a shorter bank opens on its last problem.
constexpr int kFirstShown = 17;
// The type and item frames are wider than first drawn, and the window with them, so that the
// format options' and buttons' words fit in longer languages too.
constexpr int kWider = 360;
constexpr int kDataRows = 10;
constexpr int kGivenRows = 8;

// The type names; the first letter of each (as written here) is its type code's letter, whatever
// the name shown.
constexpr const char* kTypeNames[] = {
    QT_TRANSLATE_NOOP("lumetra::Modify", "Mean"),       QT_TRANSLATE_NOOP("lumetra::Modify", "Deviation"),
    QT_TRANSLATE_NOOP("lumetra::Modify", "Z-score"),    QT_TRANSLATE_NOOP("lumetra::Modify", "S-score"),
    QT_TRANSLATE_NOOP("lumetra::Modify", "Percentile"), QT_TRANSLATE_NOOP("lumetra::Modify", "Comparison"),
    QT_TRANSLATE_NOOP("lumetra::Modify", "Transform")};
// The order counts: an option's place from 0, plus one, is the digit of the type code, so "Scores"
// stands for 2.
constexpr const char* kModeCaptions[] = {
    QT_TRANSLATE_NOOP("lumetra::Modify", "Value"), QT_TRANSLATE_NOOP("lumetra::Modify", "Scores"),
    QT_TRANSLATE_NOOP("lumetra::Modify", "Frequency"), QT_TRANSLATE_NOOP("lumetra::Modify", "Range")};
constexpr int kTypeLetterRole = Qt::UserRole;

QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

QPlainTextEdit* TextBox(QWidget* parent, const char* name, const QString& accessible, const QRect& place) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setAccessibleName(accessible);
  box->setGeometry(place);
  // Tab moves on to the next control instead of typing a tab character into the problem's text.
  box->setTabChangesFocus(true);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return box;
}

ProblemGrid* Grid(QWidget* parent, const char* name, const QString& accessible, int rows, const QRect& place) {
  auto* grid = new ProblemGrid(rows, parent);
  grid->setObjectName(name);
  grid->setAccessibleName(accessible);
  grid->setGeometry(place);
  grid->FitColumns();
  return grid;
}

// A problem's text in the editor: in the user's language where the program has its translation
// (the built-in problems), its markers kept for the teacher to see.
QString ShownProblemText(const std::string& text) { return Text(Translated("ProblemText", text)); }

// Topic and value pairs as the editor shows them: each topic under its name, each value in the
// language's number form.
QString ShownPairs(const std::string& given) {
  QStringList shown;
  const std::vector<std::string> tokens = SplitAtBlanks(given);
  // Counted from 0, even places hold topics and odd ones values, so one missing token would swap
  // the roles of all that follow.
  for (std::size_t i = 0; i < tokens.size(); ++i) shown << (i % 2 == 0 ? TopicCaption(tokens[i]) : LocalNumber(tokens[i]));
  return shown.join(' ');
}

// The grid's tokens as files hold them: numbers with a point, and (for the given pairs) each
// topic by its identity.
std::string WrittenTokens(const QString& tokens, bool pairs) {
  std::vector<std::string> written;
  const QStringList parts = tokens.split(' ', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // Turns back what the editor showed: in pairs the even places are topics again, and without
    // pairs each token is read as a number.
    written.push_back(pairs && i % 2 == 0 ? TopicOfCaption(parts[i]) : TypedNumber(parts[i]));
  }
  std::string joined;
  // A blank goes before each token but the first: "3" and "4.5" give "3 4.5", and no tokens give
  // an empty string.
  for (const std::string& token : written) joined += (joined.empty() ? "" : " ") + token;
  return joined;
}

QString BankSize(int count) { return Modify::tr("the bank holds %1 problems.").arg(count); }

QLabel* Bordered(QLabel* label, const QString& accessible) {
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAccessibleName(accessible);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

Modify::Modify(ProgramWindows& windows) : QDialog(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  SetUpWindow(*this, "Modify", tr("Problem Bank Modification Utility"), TwipsSize(8940 + kWider, 5535));
  PaintLightGrey(*this);
  // The frames' captions in blue, as three-dimensional frames show them.
  setStyleSheet("QGroupBox::title { color: blue; }");
  BuildMenus();
  // The window's room below its menu bar.
  auto* client = new QWidget(this);
  // The client starts below the menu bar, so the places of the controls inside it do not depend on
  // the bar's height; the bar has to be built by now for that height to be known.
  client->setGeometry(QRect(QPoint(0, MenuBar->sizeHint().height()), TwipsSize(8940 + kWider, 5535)));
  // A QRect's right and bottom are the last pixels inside it, hence the added 1: a client 30 high
  // placed at 20 ends at 49, and the window is 50 high.
  setFixedSize(client->geometry().bottomRight().x() + 1, client->geometry().bottom() + 1);
  BuildSituation(client);
  BuildSetInformation(client);
  BuildProblemType(client);
  BuildItemNo(client);
  Combo1 = new QComboBox(client);
  Combo1->setObjectName("Combo1");
  Combo1->setAccessibleName(tr("Not used"));
  Combo1->hide();
  StatusLbl = TeacherLabel(client, "StatusLbl", QString(), TwipsRect(120, 5070, 6360 + kWider, 315));
  StatusLbl->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusLbl->setAccessibleName(tr("Status"));
  DoneCmd = TeacherButton(client, "DoneCmd", tr("Done"), TwipsRect(6600 + kWider, 5040, 1020, 375));
  CancelCmd = TeacherButton(client, "CancelCmd", tr("Cancel"), TwipsRect(7740 + kWider, 5040, 1080, 375));
  connect(DoneCmd, &QPushButton::clicked, this, &Modify::Finish);
  connect(CancelCmd, &QPushButton::clicked, this, &Modify::CancelChanges);
  // Comes last because it fills the controls made above.
  Load();
}

void Modify::BuildMenus() {
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  MenuBar->setAccessibleName(tr("Menu bar"));
  MemuFile = MenuBar->addMenu(tr("File"));
  MemuFile->setObjectName("MemuFile");
  ItemLoad = Item(MemuFile, "ItemLoad", tr("Load"));
  ItemSave = Item(MemuFile, "ItemSave", tr("Save"));
  MenuProb = MenuBar->addMenu(tr("Problem"));
  MenuProb->setObjectName("MenuProb");
  ItemLoadP = Item(MenuProb, "ItemLoadP", tr("Load"));
  ItemAddP = Item(MenuProb, "ItemAddP", tr("Add"));
  ItemInsert = Item(MenuProb, "ItemInsert", tr("Insert"));
  ItemDelete = Item(MenuProb, "ItemDelete", tr("Delete"));
  ItemSaveP = Item(MenuProb, "ItemSaveP", tr("Save"));
  MenuEdit = MenuBar->addMenu(tr("Edit"));
  MenuEdit->setObjectName("MenuEdit");
  ItemClean = Item(MenuEdit, "ItemClean", tr("Clean"));
  MarkMnemonics(MenuBar);
  MenuBar->adjustSize();

  // Load and Save stand in two menus: under File they concern a whole problem file, under Problem
  // a single problem of the bank in memory, just as the LoadCmd and SaveCmd buttons do.
  connect(ItemLoad, &QAction::triggered, this, &Modify::LoadBankFile);
  connect(ItemSave, &QAction::triggered, this, &Modify::SaveBankFile);
  connect(ItemLoadP, &QAction::triggered, this, &Modify::LoadProblem);
  connect(ItemAddP, &QAction::triggered, this, &Modify::AddProblem);
  connect(ItemInsert, &QAction::triggered, this, &Modify::InsertProblem);
  connect(ItemDelete, &QAction::triggered, this, &Modify::DeleteProblem);
  connect(ItemSaveP, &QAction::triggered, this, &Modify::SaveProblem);
  connect(ItemClean, &QAction::triggered, this, &Modify::Clean);
}

void Modify::BuildSituation(QWidget* client) {
  Frame3D2 = TeacherFrame(client, "Frame3D2", tr("Situation"), TwipsRect(120, 60, 4200, 4860));
  Label1[2] = TeacherLabel(Frame3D2, "Label1_2", tr("Situation:"), TwipsRect(120, 240, 1215, 255));
  SituateText = TextBox(Frame3D2, "SituateText", tr("Situation"), TwipsRect(120, 480, 3960, 1335));
  Label1[3] = TeacherLabel(Frame3D2, "Label1_3", tr("Query:"), TwipsRect(120, 1920, 1215, 255));
  QueryText = TextBox(Frame3D2, "QueryText", tr("Query"), TwipsRect(120, 2160, 3960, 735));
  Label1[4] = TeacherLabel(Frame3D2, "Label1_4", tr("Data:"), TwipsRect(120, 3000, 1215, 255));
  DataGrid = Grid(Frame3D2, "DataGrid", tr("Data"), kDataRows, TwipsRect(120, 3240, 3960, 1500));
}

void Modify::BuildSetInformation(QWidget* client) {
  Frame3D1 = TeacherFrame(client, "Frame3D1", tr("Set Information"), TwipsRect(4440, 60, 2280, 4860));
  Label1[5] = TeacherLabel(Frame3D1, "Label1_5", tr("Goal:"), TwipsRect(120, 240, 1215, 255));
  GoalText = new QLineEdit(Frame3D1);
  GoalText->setObjectName("GoalText");
  GoalText->setAccessibleName(tr("Goal"));
  GoalText->setMaxLength(static_cast<int>(decltype(ProblemRec::Goal)::Width()));  // as long as the bank keeps
  GoalText->setGeometry(TwipsRect(120, 480, 2040, 285));
  Label1[6] = TeacherLabel(Frame3D1, "Label1_6", tr("Given:"), TwipsRect(120, 900, 1215, 255));
  GivenGrid = Grid(Frame3D1, "GivenGrid", tr("Given"), kGivenRows, TwipsRect(120, 1140, 2040, 3600));
}

void Modify::BuildProblemType(QWidget* client) {
  Frame3D4 = TeacherFrame(client, "Frame3D4", tr("Problem Type"), TwipsRect(6840, 60, 1980 + kWider, 3060));
  Label1[1] = TeacherLabel(Frame3D4, "Label1_1", tr("Topic:"), TwipsRect(120, 240, 1215, 255));
  TopicList = TeacherList(Frame3D4, "TopicList", tr("Topic"), TwipsRect(120, 480, 1740 + kWider, 1020));
  Label1[7] = TeacherLabel(Frame3D4, "Label1_7", tr("Source:"), TwipsRect(120, 1560, 1215, 255));
  modes_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    ModeOpt[i] = new QRadioButton(tr(kModeCaptions[i]), Frame3D4);
    ModeOpt[i]->setObjectName(QString("ModeOpt_%1").arg(i));
    ModeOpt[i]->setGeometry(TwipsRect(120, 1800 + 285 * i, 1200 + kWider, 285));
    modes_->addButton(ModeOpt[i], i);
  }
  Label1[8] = TeacherLabel(Frame3D4, "Label1_8", tr("Type:"), TwipsRect(1380 + kWider, 1800, 495, 255));
  TypeLbl = Bordered(TeacherLabel(Frame3D4, "TypeLbl", QString(), TwipsRect(1380 + kWider, 2040, 480, 315)), tr("Type"));
  // Both signals come from the user's clicks alone, so ShowFormat can set the list and the options
  // without these connections changing the type label it has just written.
  connect(TopicList, &QListWidget::itemClicked, this, &Modify::TopicClicked);
  connect(modes_, &QButtonGroup::idClicked, this, &Modify::ModeClicked);
}

void Modify::BuildItemNo(QWidget* client) {
  Frame3D3 = TeacherFrame(client, "Frame3D3", tr("Item No"), TwipsRect(6840, 3240, 1980 + kWider, 1680));
  NumLbl = Bordered(TeacherLabel(Frame3D3, "NumLbl", QString(), TwipsRect(120, 360, 555, 315)), tr("Item No"));
  NumHScroll = new ValueBar(Frame3D3);
  NumHScroll->setObjectName("NumHScroll");
  NumHScroll->setAccessibleName(tr("Problem number"));
  NumHScroll->setGeometry(TwipsRect(780, 390, 1080 + kWider, 255));
  // The range is the bank's capacity, not its present count, so it need not follow additions and
  // deletions; ScrollChanged brings a value beyond the count back.
  NumHScroll->setRange(1, ProblemBankSize);
  LoadCmd = TeacherButton(Frame3D3, "LoadCmd", tr("Load"), TwipsRect(120, 960, 840 + kWider / 2, 375));
  SaveCmd = TeacherButton(Frame3D3, "SaveCmd", tr("Save"), TwipsRect(1020 + kWider / 2, 960, 840 + kWider / 2, 375));
  connect(NumHScroll, &QScrollBar::valueChanged, this, &Modify::ScrollChanged);
  connect(LoadCmd, &QPushButton::clicked, this, &Modify::LoadProblem);
  connect(SaveCmd, &QPushButton::clicked, this, &Modify::SaveProblem);
}

// The editor opens on the bank as it stands; only a bank never built is built here.
void Modify::Load() {
  PlaceInFrame(*this, TwipsPoint(300, 600));
  TutorState& state = windows_.State();
  if (state.ProblemCount <= 0) BuildProblemBank(state, windows_.Dialogs());
  // Taken after the bank is built, so even a bank built just now counts as filed, and closing the
  // editor untouched asks nothing.
  opened_ = filed_ = CurrentBank();
  // The list has to be filled before ShowProblem, whose ShowFormat searches it for the type's
  // letter.
  for (const char* name : kTypeNames) {
    auto* item = new QListWidgetItem(tr(name), TopicList);
    item->setData(kTypeLetterRole, QString(QChar(name[0])));
  }
  ShowProblem(kFirstShown);
}

void Modify::ShowProblem(int n) {
  const TutorState& state = windows_.State();
  Clean();
  // Keeps the number within the bank: after the last of 40 problems is deleted, a call with 40
  // shows 39. The inner max keeps the upper bound from falling below 1, as std::clamp needs the
  // bounds in order.
  shown_ = std::clamp(n, 1, std::max(1, state.ProblemCount));
  NumHScroll->setValue(shown_);
  // Set here as well as in ScrollChanged: when the bar already stands at this number it sends no
  // signal, and Clean has just emptied the label.
  NumLbl->setText(QString::number(shown_));
  const ProblemRec& problem = state.ProblemBank[shown_];
  TypeLbl->setText(Text(problem.ProbType.Trimmed()));
  ShowFormat(TypeLbl->text());
  // The stored texts beside the shown ones, so that EditedProblem can tell a text left alone from
  // one the teacher has changed.
  shownTexts_ = {problem.Situation, problem.Query, ShownProblemText(problem.Situation), ShownProblemText(problem.Query)};
  SituateText->setPlainText(shownTexts_.ShownSituation);
  QueryText->setPlainText(shownTexts_.ShownQuery);
  GoalText->setText(TopicCaption(problem.Goal.Trimmed()));
  DataGrid->Fill(LocalNumbers(problem.Data));
  GivenGrid->Fill(ShownPairs(problem.Given.Trimmed()));
}

// Empties the fields only; shown_ stays, so saving afterwards still concerns the problem last
// shown.
void Modify::Clean() {
  NumLbl->clear();
  TypeLbl->clear();
  SituateText->clear();
  QueryText->clear();
  GoalText->clear();
  DataGrid->Clean();
  GivenGrid->Clean();
  ClearFormat();
}

// A type chosen: the format is chosen afresh.
void Modify::TopicClicked() {
  TypeLbl->clear();
  // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
  // while the options are cleared.
  modes_->setExclusive(false);
  for (QRadioButton* option : ModeOpt) option->setChecked(false);
  modes_->setExclusive(true);
}

void Modify::ClearFormat() {
  TopicList->setCurrentRow(-1);
  TopicList->clearSelection();
  // Empties the type label and the format options too, which is why ShowFormat writes the label
  // again afterwards.
  TopicClicked();
}

// The type list and the format options as a type code reads: "P3" is "Percentile" and
// "Frequency"; a letter or digit the editor does not know chooses nothing.
void Modify::ShowFormat(const QString& type) {
  const QString typeText = type;  // clearing the format clears the label
  ClearFormat();
  TypeLbl->setText(typeText);
  // The letter kept in the item's data is compared, not its translated name. An empty type never
  // enters the loop, since front() needs a character.
  for (int row = 0; row < TopicList->count() && !typeText.isEmpty(); ++row) {
    if (TopicList->item(row)->data(kTypeLetterRole).toString().front() != typeText.front()) continue;
    TopicList->setCurrentRow(row);
    break;
  }
  // For "P3" this gives 3, and the option at index 2 is checked; a code of one letter gives an
  // empty string, which reads as 0 and checks none.
  const int digit = typeText.mid(1, 1).toInt();  // 0 when it is not a digit
  if (digit >= 1 && digit <= static_cast<int>(ModeOpt.size())) ModeOpt[digit - 1]->setChecked(true);
}

// The type letter of the chosen type, else the one shown, and the digit of the format.
void Modify::ModeClicked(int i) {
  // A list's current item need not be selected, so both are asked. With "P3" shown and the first
  // option clicked the label becomes "P1"; with no letter from either source it holds the digit
  // alone.
  const QListWidgetItem* topic = TopicList->currentItem();
  const QString letter = topic != nullptr && topic->isSelected() ? topic->data(kTypeLetterRole).toString()
                                                                : TypeLbl->text().left(1);
  TypeLbl->setText(letter + QString::number(i + 1));
}

// Moving the bar changes the number only; the fields and shown_ stay as they are until LoadProblem
// is called.
void Modify::ScrollChanged(int value) {
  // The bar's range begins at 1, so an empty bank is treated here as if it held one problem.
  const int count = std::max(1, windows_.State().ProblemCount);
  if (value > count) {
    NumHScroll->setValue(count);
    return;  // the change to the count sets the label
  }
  NumLbl->setText(QString::number(value));
}

void Modify::LoadProblem() { ShowProblem(NumHScroll->value()); }

// Turns the fields into a record in three tests, each of which tells the teacher why it refuses:
// half-filled rows, the check of the texts, then the solver. The record is written before the last
// test, so a caller may use it only when the answer is true. The word in refused arrives
// untranslated, marked by QT_TR_NOOP, and is translated here.
bool Modify::EditedProblem(ProblemRec& problem, const char* refused) {
  // A given row without its value would shift every later pair; it is named before the check.
  if (const int row = GivenGrid->HalfFilledRow(); row != 0) {
    Refuse(tr("The problem is not %1:\nRow %2 of the given information needs both a topic "
              "and its value.")
               .arg(tr(refused))
               .arg(row));
    return false;
  }
  // What files hold: a text left as shown is the bank's own (a built-in one in English), topics by
  // their identities, numbers with a point.
  const auto written = [](const QPlainTextEdit* box, const QString& shown, const std::string& stored) {
    // One changed letter is enough to make the box's whole text, translation included, the one
    // that is stored.
    return box->toPlainText() == shown ? stored : box->toPlainText().toStdString();
  };
  const ProblemTexts texts{TypeLbl->text().toStdString(),
                           written(SituateText, shownTexts_.ShownSituation, shownTexts_.Situation),
                           written(QueryText, shownTexts_.ShownQuery, shownTexts_.Query),
                           WrittenTokens(DataGrid->Tokens(), false),
                           WrittenTokens(GivenGrid->Tokens(), true),
                           TopicOfCaption(GoalText->text())};
  if (const auto fault = CheckProblem(texts)) {
    Refuse(tr("The problem is not %1:\n%2").arg(tr(refused), Text(fault->Reason)));
    return false;
  }
  problem = ToProblemRec(texts);
  // Asked last because it needs the finished record: a problem can pass the check of its texts and
  // still have no solution the tutor can reach.
  if (const std::optional<std::string> reason = UnsolvableReason(problem)) {
    Refuse(tr("The problem is not %1: the tutor cannot solve it.\n%2").arg(tr(refused), Text(*reason)));
    return false;
  }
  return true;
}

void Modify::Refuse(const QString& text) {
  windows_.Dialogs().Inform(DialogIcon::Exclamation, tr(kTitle).toStdString(), text.toStdString());
}

void Modify::Say(const QString& text) { StatusLbl->setText(text); }

void Modify::SaveProblem() {
  ProblemRec problem;
  if (!EditedProblem(problem, QT_TR_NOOP("saved"))) return;
  // Stored under the number of the problem in the fields, even if the bar has been moved since.
  if (!ChangeBank([&] { return StoreProblem(windows_.State(), shown_, problem); })) return;
  // Shown afresh from the bank, so that the fields and shownTexts_ agree with what is now stored.
  ShowProblem(shown_);
  Say(tr("Saved problem %1 in the bank.").arg(shown_));
}

void Modify::AddProblem() {
  TutorState& state = windows_.State();
  // Comes before the fields are checked, since no correction of them would make room.
  if (state.ProblemCount >= ProblemBankSize) {
    Refuse(tr("The bank is full: it holds %1 problems.").arg(ProblemBankSize));
    return;
  }
  ProblemRec problem;
  if (!EditedProblem(problem, QT_TR_NOOP("added"))) return;
  // The qualified name reaches the namespace's function; without it the name would find this
  // method.
  if (!ChangeBank([&] { return lumetra::AddProblem(state, problem); })) return;
  // Reads the count after the change and sets shown_, which the message below names.
  ShowProblem(state.ProblemCount);
  Say(tr("Added problem %1 after the last; %2").arg(shown_).arg(BankSize(state.ProblemCount)));
}

void Modify::InsertProblem() {
  TutorState& state = windows_.State();
  if (state.ProblemCount >= ProblemBankSize) {
    Refuse(tr("The bank is full: it holds %1 problems.").arg(ProblemBankSize));
    return;
  }
  ProblemRec problem;
  if (!EditedProblem(problem, QT_TR_NOOP("inserted"))) return;
  // The place is the number of the problem in the fields, so the same number is shown and named
  // afterwards.
  if (!ChangeBank([&] { return lumetra::InsertProblem(state, shown_, problem); })) return;
  ShowProblem(shown_);
  Say(tr("Inserted problem %1; %2").arg(shown_).arg(BankSize(state.ProblemCount)));
}

void Modify::DeleteProblem() {
  TutorState& state = windows_.State();
  if (state.ProblemCount <= 1) {
    Refuse(tr("The bank keeps at least one problem."));
    return;
  }
  const std::string question = tr("Delete problem %1 from the bank?").arg(shown_).toStdString();
  if (windows_.Dialogs().Ask(DialogIcon::Question, tr(kTitle).toStdString(), question, DialogButtons::YesNo) != DialogAnswer::Yes) {
    return;
  }
  // Kept apart because ShowProblem may lower shown_: deleting the last of 40 problems shows 39,
  // while the message still has to name 40.
  const int deleted = shown_;
  if (!ChangeBank([&] { return lumetra::DeleteProblem(state, deleted); })) return;
  ShowProblem(deleted);
  Say(tr("Deleted problem %1; %2").arg(deleted).arg(BankSize(state.ProblemCount)));
}

// False means that the bank was not saved, whether the teacher gave up, the target was refused or
// the writing failed; Finish then leaves the editor open.
bool Modify::SaveBankFile() {
  SaveFile dialog(windows_);
  if (dialog.exec() != QDialog::Accepted) return false;
  const std::string path = dialog.ChosenPath();
  if (path.empty()) {
    Refuse(tr("Choose a file name first."));
    return false;
  }
  // Comes before the question about replacing, so nobody is asked to confirm a target that is
  // refused anyway.
  if (const std::optional<std::string> why = RefusedTarget(windows_.State(), path)) {
    windows_.Dialogs().Inform(DialogIcon::Exclamation, tr(kFileTitle).toStdString(), ProblemFileMessage(path, 0, *why).toStdString());
    return false;
  }
  std::error_code error;
  // The status is that of a link itself, so a link whose target is gone still counts as something
  // to be replaced.
  if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    const std::string question = tr("Replace the file \"%1\"?").arg(ShownPath(path)).toStdString();
    if (windows_.Dialogs().Ask(DialogIcon::Question, tr(kFileTitle).toStdString(), question, DialogButtons::YesNo) !=
        DialogAnswer::Yes) {
      return false;
    }
  }
  return SaveBankTo(path);
}

void Modify::LoadBankFile() {
  LoadFile dialog(windows_);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::string path = dialog.ChosenPath();
  if (path.empty()) {
    Refuse(tr("Choose a file first."));
    return;
  }
  LoadBankFrom(path);
}

// What the status line says after a load or a save; while the system settings set a problem
// file (a school's), a box says that the next start uses that one, not this.
void Modify::SayFiled(const QString& done, const std::string& path) {
  // The file name goes in last: arg fills the lowest marker present, so a name containing "%1"
  // would otherwise take the place meant for the count.
  Say(done.arg(windows_.State().ProblemCount).arg(ShownPath(std::filesystem::path(path).filename().string())));
  const QString note = SchoolsBankNote();
  if (!note.isEmpty()) windows_.Dialogs().Inform(DialogIcon::Information, tr(kFileTitle).toStdString(), note.toStdString());
}

bool Modify::SaveBankTo(const std::string& path) {
  const ProblemFileResult written = WriteSolvableProblemFile(windows_.State(), path);
  if (!written.Ok()) {
    windows_.Dialogs().Inform(DialogIcon::Exclamation, tr(kFileTitle).toStdString(),
                              ProblemFileMessage(path, 0, written.Error).toStdString());
    return false;
  }
  // Reached only after a successful write. It has to precede CurrentBank, whose copy includes the
  // name of the user's problem file as well as the problems.
  RememberProblemFile(path);
  filed_ = CurrentBank();
  SayFiled(tr("Saved %1 problems to %2"), path);
  return true;
}

bool Modify::LoadBankFrom(const std::string& path) {
  // The file is read in full before the bank is touched, so one with a fault in it leaves the bank
  // as it was, and the message can name the line.
  const ProblemFileResult read = ReadSolvableProblemFile(path);
  if (!read.Ok()) {
    windows_.Dialogs().Inform(DialogIcon::Exclamation, tr(kFileTitle).toStdString(),
                              ProblemFileMessage(path, read.Line, read.Error).toStdString());
    return false;
  }
  // This change cannot refuse, so the answer is not looked at; the detour through ChangeBank is
  // for its report of a changed current problem.
  ChangeBank([&] {
    ReplaceProblemBank(windows_.State(), read.Problems);
    return true;
  });
  RememberProblemFile(path);
  filed_ = CurrentBank();
  // The old number is clamped to the new count: with problem 30 shown, a file of 12 problems
  // leaves problem 12 in the fields.
  ShowProblem(shown_);
  SayFiled(tr("Loaded %1 problems from %2"), path);
  return true;
}

Modify::BankState Modify::CurrentBank() const {
  const TutorState& state = windows_.State();
  const int count = std::clamp(state.ProblemCount, 0, ProblemBankSize);
  // Problems stand at the index of their number, from 1, so index 0 is left out: three problems
  // are copied from begin() + 1 up to, but not including, begin() + 4.
  return {std::vector<ProblemRec>(state.ProblemBank.begin() + 1, state.ProblemBank.begin() + 1 + count),
          state.CurProblem, UsersProblemFile()};
}

void Modify::RestoreBank(const BankState& bank) {
  ChangeBank([&] {
    ReplaceProblemBank(windows_.State(), bank.Problems);
    // Set after the problems are replaced, so that the number kept with the copy has the last
    // word.
    windows_.State().CurProblem = bank.CurProblem;
    return true;
  });
  // Only the choice of file goes back, and only if a load or save has changed it since; files
  // written meanwhile keep their contents.
  if (UsersProblemFile() != bank.File) RememberProblemFile(bank.File);
}

bool Modify::ChangeBank(const std::function<bool()>& change) {
  const TutorState& state = windows_.State();
  const auto current = [&state] {
    // A number outside the bank gives an empty record instead of a read at an index that holds no
    // problem.
    const bool inBank = state.CurProblem >= 1 && state.CurProblem <= ProblemBankSize;
    return inBank ? state.ProblemBank[state.CurProblem] : ProblemRec{};
  };
  const int before = state.CurProblem;
  // A copy, taken before the change; a reference into the bank would show the new record and
  // compare as equal.
  const ProblemRec was = current();
  if (!change()) return false;
  // The number alone does not tell enough: saving over problem 5 while it is the current one
  // leaves the number at 5 but changes the record under it.
  if (state.CurProblem != before || !(current() == was)) windows_.ProblemChanged();
  return true;
}

// Compares the problems alone, so another current problem is no unsaved change, nor is text in the
// fields that has not been put in the bank.
bool Modify::HasUnsavedChanges() const { return CurrentBank().Problems != filed_.Problems; }

void Modify::Finish() {
  if (HasUnsavedChanges()) {
    const DialogAnswer answer = windows_.Dialogs().Ask(
        DialogIcon::Question, tr(kTitle).toStdString(),
        tr("The problem bank has changes that no problem file holds yet.\n\nSave them to a file?").toStdString(),
        DialogButtons::SaveDiscardCancel);
    if (answer == DialogAnswer::Cancel) return;
    // Yes is the answer for saving; when the save does not come about, the editor stays open with
    // the changes still in the bank.
    if (answer == DialogAnswer::Yes && !SaveBankFile()) return;
    // Goes back to filed_, not to opened_, so a bank loaded or saved during this session remains.
    if (answer == DialogAnswer::No) RestoreBank(filed_);
  }
  QDialog::accept();
}

void Modify::CancelChanges() {
  // Goes back further than discarding in Finish does: banks loaded since the editor opened are
  // given up too.
  RestoreBank(opened_);
  // The base class is named because this class's own reject leads to Finish, which could ask about
  // saving.
  QDialog::reject();
}

// Escape and the window's close button arrive here, so they end the editor as "Done" does; the
// Cancel button goes to CancelChanges instead.
void Modify::reject() { Finish(); }

}  // namespace lumetra
