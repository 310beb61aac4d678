#include "lessons/concept/exercise.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/exercises.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/language.h"
#include "widgets/controls/qt_text.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

constexpr int GridRows = 11;
constexpr int GridWidth = 1455;
constexpr int ValueLeft = 5040;
// The furthest left a long quantity name may reach: just past the grid and the scratch paper.
constexpr int NameLeftmost = 2760;

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, 3600, 1095, 375));
  button->setAutoDefault(false);
  return button;
}

// Every row and both columns inside the grid's frame, so no heading or score hides under a
// scroll bar; the scores take what room their widest needs, at least two fifths.
void FitGrid(QTableWidget* grid) {
  grid->ensurePolished();
  const QRect inside = grid->contentsRect();
  const int row = std::min(Twips(240), inside.height() / GridRows);
  grid->verticalHeader()->setMinimumSectionSize(row);
  grid->verticalHeader()->setDefaultSectionSize(row);
  int widest = 0;
  for (int row = 0; row < grid->rowCount(); ++row) {
    if (const QTableWidgetItem* item = grid->item(row, 1)) {
      widest = std::max(widest, grid->fontMetrics().horizontalAdvance(item->text()));
    }
  }
  // The item's margins on both sides, and the grid line.
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  const int second = std::max(inside.width() * 2 / 5, widest + 2 * margin + 1);
  grid->setColumnWidth(0, inside.width() - second);
  grid->setColumnWidth(1, second);
}

// A quantity name too long for its place reaches left, towards the grid, before its type
// gets smaller (never below 8 points); it always ends just before its value box.
void FitName(QLabel* label) {
  const int right = Twips(ValueLeft - 30);
  const int left = std::clamp(right - label->sizeHint().width(), Twips(NameLeftmost), label->x());
  label->setGeometry(left, label->y(), right - left, label->height());
  FitLabel(label, {label->width(), TwipsSize(0, 285).height()}, ScaledPoints(8));
}

}  // namespace

Exercise::Exercise(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  SetUpWindow(*this, "Exercise", tr("Probing Exercises"), TwipsSize(7365, 4395));
  BuildControls();
  Load();
}

void Exercise::BuildControls() {
  SituationLbl = new QLabel(this);
  SituationLbl->setObjectName("SituationLbl");
  SituationLbl->setGeometry(TwipsRect(240, 240, 6855, 1095));
  SituationLbl->setWordWrap(true);
  SituationLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SituationLbl->setTextFormat(Qt::PlainText);
  QFont bold = SituationLbl->font();
  bold.setPointSizeF(ScaledPoints(9.75));
  bold.setBold(true);
  SituationLbl->setFont(bold);

  ScoresGrid = new QTableWidget(GridRows, 2, this);
  ScoresGrid->setObjectName("ScoresGrid");
  ScoresGrid->setAccessibleName(tr("Scores"));
  ScoresGrid->setGeometry(TwipsRect(600, 1560, GridWidth, 2655));
  ScoresGrid->horizontalHeader()->hide();
  ScoresGrid->verticalHeader()->hide();
  ScoresGrid->verticalHeader()->setDefaultSectionSize(Twips(240));
  ScoresGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ScoresGrid->setTabKeyNavigation(false);  // Tab goes on to the answer boxes

  WriteText = new QPlainTextEdit(tr("     Scratch Paper"), this);
  WriteText->setObjectName("WriteText");
  WriteText->setAccessibleName(tr("Scratch Paper"));
  WriteText->setGeometry(TwipsRect(480, 1560, 2175, 2415));
  WriteText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  WriteText->setTabChangesFocus(true);
  WriteText->hide();

  for (int i = 0; i < MaxAttributes; ++i) {
    AttrLbl[i] = new QLabel(tr("Attributes:"), this);
    AttrLbl[i]->setObjectName(QString("AttrLbl_%1").arg(i));
    AttrLbl[i]->setGeometry(TwipsRect(i == 0 ? 3810 : 3840, 1680 + 360 * i, 885, 195));
    ValueText[i] = new QLineEdit(this);
    ValueText[i]->setObjectName(QString("ValueText_%1").arg(i));
    ValueText[i]->setGeometry(TwipsRect(ValueLeft, 1680 + 360 * i, 1335, 285));
  }
  CoachCmd = Button(this, "CoachCmd", tr("Coach"), 3000);
  DoneCmd = Button(this, "DoneCmd", tr("Done"), 4440);
  CancelCmd = Button(this, "CancelCmd", tr("Exit"), 5880);
  connect(CoachCmd, &QPushButton::clicked, this, &Exercise::Coach);
  connect(DoneCmd, &QPushButton::clicked, this, &Exercise::Done);
  connect(CancelCmd, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets the window up for the exercise in ExerciseNo (exercise 1 for a number it does not hold).
void Exercise::Load() {
  CentreOverFrame(*this);
  int no = windows_.State().ExerciseNo;
  if (no < 1 || no > ExerciseCount) no = 1;
  ExerciseBank[no] = ExerciseProblem(no);
  const ProblemRec& exercise = ExerciseBank[no];

  const auto key = TokenPairs(exercise.Data);
  AttrCount = std::min<int>(key.size(), MaxAttributes) - 1;
  SituationLbl->setText(Text(exercise.Situation));
  // A text that runs longer (another language) takes the room down to the grid before a smaller type.
  FitLabel(SituationLbl, TwipsSize(6855, 1290), ScaledPoints(8));
  if (exercise.Query.empty()) {
    ScoresGrid->hide();
    WriteText->show();
  } else {
    FillGrid(exercise.Query);
    FitGrid(ScoresGrid);
  }
  for (int i = 0; i < MaxAttributes; ++i) {
    const bool asked = i <= AttrCount;
    AttrLbl[i]->setVisible(asked);
    ValueText[i]->setVisible(asked);
    if (!asked) continue;
    attributes_[i] = {key[i].first, key[i].second, ""};
    const QString name = Text(ShownExerciseName(key[i].first));
    AttrLbl[i]->setText(name);
    FitName(AttrLbl[i]);
    ValueText[i]->setAccessibleName(name);
    ValueText[i]->clear();
  }
  // The student starts at the first answer; the scores and the scratch paper are a Shift+Tab away.
  ValueText[0]->setFocus();
}

void Exercise::FillGrid(const std::string& table) {
  int row = 0;
  for (const auto& [first, second] : TokenPairs(table)) {
    if (row >= GridRows) break;
    // The heading row in the student's language; the scores are whole numbers.
    auto shown = [row](const std::string& text) { return Text(row == 0 ? ShownExerciseName(text) : text); };
    ScoresGrid->setItem(row, 0, new QTableWidgetItem(shown(first)));
    ScoresGrid->setItem(row, 1, new QTableWidgetItem(shown(second)));
    ++row;
  }
}

void Exercise::Coach() {
  for (int i = 0; i <= AttrCount; ++i) ValueText[i]->setText(LocalNumber(attributes_[i].Expected));
}

// One message per attribute, in order, each saying whether the student's value is right.
void Exercise::Done() {
  for (int i = 0; i <= AttrCount; ++i) attributes_[i].Given = TypedNumber(ValueText[i]->text());
  for (int i = 0; i <= AttrCount; ++i) {
    const Attribute& attribute = attributes_[i];
    windows_.Dialogs().Inform(DialogIcon::Information, tr("Response").toStdString(),
                              ExerciseVerdict(attribute.Name, attribute.Expected, attribute.Given));
  }
}

}  // namespace lumetra
