/*
 * Builds a dialog of fixed layout and fills it once from the shared tutor state. The constructor
 * creates the widgets from top to bottom and calls Load last, since Load writes into the labels,
 * cells and list made before it. What the dialog shows is therefore a snapshot: changes to the
 * state while it is open do not reach it, and a new dialog is needed to see them.
 */
#include "workspace/progress.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/tutor_state.h"
#include "core/user_record.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/language.h"
#include "widgets/controls/qt_text.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {

namespace {

constexpr int Margin = 240;
// All sizes are in twips. The window is 240 + 10080 + 240 = 10560 wide, and the Close button
// starts at 240 + 10080 - 1095 = 9225, so its right edge meets the list's at 10320.
constexpr int InnerWidth = 10080;

QLabel* Caption(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setTextFormat(Qt::PlainText);  // a user's name is no markup
  return label;
}

// "17  P1  What percent of ...": the problem's number, its type and its question as the student
// read it; "Variant of 17  P1  ..." for a variant.
QString SolvedLine(const SolvedProblem& solved) {
  const QString number = QString::number(solved.Number);
  return (solved.Variant ? Progress::tr("Variant of %1").arg(number) : number) + "  " + Text(solved.Type) + "  " +
         Text(solved.Query);
}

}  // namespace

Progress::Progress(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  SetUpWindow(*this, "Progress", tr("My Progress"), TwipsSize(InnerWidth + 2 * Margin, 4440));
  NameLbl = Caption(this, "NameLbl", TwipsRect(Margin, 120, InnerWidth, 255));
  ModelCells = new StatusCells(this);
  ModelCells->move(TwipsPoint(Margin, 450));
  Legend = new StatusLegend(this);
  Legend->move(TwipsPoint(Margin, 1170));
  DamageLbl = DamageLabel(this, TwipsRect(Margin + 4680, 1110, InnerWidth - 4680, 525));
  SolvedLbl = Caption(this, "SolvedLbl", TwipsRect(Margin, 1680, InnerWidth, 255));
  SolvedList = new QListWidget(this);
  SolvedList->setObjectName("SolvedList");
  SolvedList->setAccessibleName(tr("Problems solved"));
  SolvedList->setGeometry(TwipsRect(Margin, 1950, InnerWidth, 1800));
  CloseCmd = new QPushButton(tr("Close"), this);
  CloseCmd->setObjectName("CloseCmd");
  CloseCmd->setGeometry(TwipsRect(Margin + InnerWidth - 1095, 3900, 1095, 375));
  CloseCmd->setDefault(true);
  connect(CloseCmd, &QPushButton::clicked, this, &QDialog::accept);
  Load();
}

// Runs once per dialog: the loop appends to SolvedList without clearing it, so a second call would
// list each problem twice.
void Progress::Load() {
  const TutorState& state = windows_.State();
  // The name as the record keeps it, the one the model belongs to.
  QString name = Text(KeptUserName(state.UserName));
  const QString since = ShownDate(state.UserRec.StartDate.Trimmed());
  // The two-argument arg() fills both places in one pass, so a "%2" inside a user's name stays as
  // typed. An empty date leaves the name alone.
  if (!since.isEmpty()) name = tr("%1, on record since %2").arg(name, since);
  NameLbl->setText(name);
  FitLabel(NameLbl, NameLbl->size(), 8);
  ModelCells->ShowRecord(state.UserRec);
  ShowDamage(DamageLbl, DamageNote(state.UserRec));
  for (const SolvedProblem& solved : state.SolvedProblems) {
    // Given the list as its parent, the item adds itself at the end and belongs to the list.
    auto* item = new QListWidgetItem(SolvedLine(solved), SolvedList);
    item->setToolTip(item->text());  // a long question reads whole in its tip
  }
  SolvedLbl->setText(state.SolvedProblems.empty() ? tr("No problem solved yet in this run.")
                                                  : tr("Problems solved in this run:"));
}

}  // namespace lumetra
