#include "workspace/situate.h"

#include <algorithm>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

#include "core/normal_table.h"
#include "tutor/guidance.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/announcement.h"
#include "widgets/controls/focus_mark.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/qt_text.h"
#include "widgets/controls/twips.h"
#include "widgets/hub/program_windows.h"
#include "widgets/settings/problem_bank_setting.h"
#include "widgets/settings/language_menu.h"
#include "widgets/settings/text_size.h"
#include "workspace/mdiform1.h"

namespace lumetra {

namespace {

// Twips. The frequency column starts where the score column ends, so this value is also the width
// of a score label.
constexpr int kFreqLeft = 720;
constexpr int kFirstPairTop = 360;
constexpr int kPairStep = 240;

// Takes a ready-made label so that plain QLabels and DragLabels share one setup. Setting the
// parent also hands ownership to it, so nothing here is deleted by hand.
QLabel* MakeLabel(QLabel* label, QWidget* parent, const QString& name, const QRect& place) {
  label->setParent(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);  // problem texts are shown as written, never as markup
  return label;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setGeometry(place);
  return frame;
}

// Sizes pass through ScaledPoints, so layout code names the unscaled size and the text-size choice
// is applied in one place.
QFont Points(const QFont& base, qreal points, bool bold = false) {
  QFont font(base);
  font.setPointSizeF(ScaledPoints(points));
  font.setBold(bold);
  return font;
}

// A one-line label on the frame's top edge is at least as tall as its type at this text size.
void HoldOneLine(QLabel* label) {
  // Grows the label's height when needed and never reduces it; the width is left as it is.
  label->resize(label->width(), std::max(label->height(), label->sizeHint().height()));
}

QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

}  // namespace

Situate::Situate(ProgramWindows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  setObjectName("Situate");
  setWindowTitle(tr("Situation"));
  setWindowFlags(Qt::FramelessWindowHint);
  setFixedSize(TwipsSize(PlaceTwips.width(), PlaceTwips.height()));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  setFont(Points(font(), 8.25));
  BuildSituation();
  BuildData();
  BuildMenus();
}

void Situate::BuildSituation() {
  Frame1 = MakeFrame(this, "Frame1", tr("Situation"), TwipsRect(0, 0, 5055, 2775));
  ItemNoLbl = MakeLabel(new QLabel, Frame1, "ItemNoLbl", TwipsRect(960, 0, 255, 195));
  ItemNoLbl->setFont(Points(font(), 8.25));
  ItemNoLbl->setAutoFillBackground(true);  // stands on the frame's top edge, as the caption does
  ProbTypeLbl = MakeLabel(new QLabel, Frame1, "ProbTypeLbl", TwipsRect(4455, 0, 315, 195));
  ProbTypeLbl->setAutoFillBackground(true);
  SituationLbl = MakeLabel(new QLabel, Frame1, "SituationLbl", TwipsRect(240, 360, 4695, 1095));
  SituationLbl->setWordWrap(true);
  QuestionLbl = MakeLabel(new QLabel, Frame1, "QuestionLbl", TwipsRect(360, 1575, 4215, 975));
  QuestionLbl->setFont(Points(font(), 8.25));
  QuestionLbl->setWordWrap(true);
  QPalette question = QuestionLbl->palette();
  question.setColor(QPalette::WindowText, QColor(128, 64, 64));
  QuestionLbl->setPalette(question);
  // Tab reaches the problem's texts, so a screen reader reads them where they stand.
  for (QLabel* text : {SituationLbl, QuestionLbl}) {
    text->setFocusPolicy(Qt::StrongFocus);
    ShowFocusOf(text);
  }
}

void Situate::BuildData() {
  DataFrm = MakeFrame(this, "DataFrm", QString(), TwipsRect(5040, 0, 1575, 2775));
  DataFrm->setAccessibleName(tr("Raw-score data"));
  DataText = new QPlainTextEdit(DataFrm);
  DataText->setObjectName("DataText");
  DataText->setAccessibleName(tr("Raw scores"));
  DataText->setGeometry(TwipsRect(0, 105, 1575, 2655));
  DataText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DataText->setAcceptDrops(false);  // the window takes no drops; its pair labels are sources
  // The problem's data are the student's to read and copy, never to change: a drag out of a
  // read-only box copies the selection.
  ReadOnlyWithCaret(DataText);

  ScoresFrm = MakeFrame(this, "ScoresFrm", QString(), TwipsRect(5040, 0, 1335, 2775));
  ScoresFrm->setAccessibleName(tr("Paired data"));
  ScoreLbl[0] = MakeLabel(new QLabel(tr(" Scores")), ScoresFrm, "ScoreLbl_0", TwipsRect(0, 120, kFreqLeft, 240));
  FreqLbl[0] = MakeLabel(new QLabel(tr(" Freq")), ScoresFrm, "FreqLbl_0", TwipsRect(kFreqLeft, 120, 615, 240));
  for (int i = 1; i <= PairRows; ++i) {
    const int top = kFirstPairTop + kPairStep * (i - 1);
    ScoreLbl[i] = MakeLabel(new DragLabel, ScoresFrm, QString("ScoreLbl_%1").arg(i),
                            TwipsRect(0, top, kFreqLeft, 240));
    FreqLbl[i] = MakeLabel(new DragLabel, ScoresFrm, QString("FreqLbl_%1").arg(i),
                           TwipsRect(kFreqLeft, top, 615, 240));
    ReadAsShown(ScoreLbl[i], tr("Score %1").arg(i));
    ReadAsShown(FreqLbl[i], tr("Frequency %1").arg(i));
  }
  DataFrm->hide();
  ScoresFrm->hide();
}

void Situate::BuildMenus() {
  MenuProgram = new QMenu(tr("Program"), this);
  MenuProgram->setObjectName("MenuProgram");
  ItemTemplate = Item(MenuProgram, "ItemTemplate", tr("Template"));
  AddTextSizeMenu(MenuProgram, windows_.Dialogs(), [this] { return MDIForm1::LargestTextScaleFor(window()->screen()); });
  AddLanguageMenu(MenuProgram, windows_.Dialogs());
  MenuProgram->addSeparator()->setObjectName("TemplateDash");
  ItemExit = Item(MenuProgram, "ItemExit", tr("Exit"));
  connect(ItemTemplate, &QAction::triggered, this, [this] { windows_.ShowGeneric(); });
  connect(ItemExit, &QAction::triggered, this, [this] { windows_.ExitProgram(); });

  HelpMenu = new QMenu(tr("Help"), this);
  HelpMenu->setObjectName("HelpMenu");
  ItemUseTemplate = Item(HelpMenu, "ItemUseTemplate", tr("How to Use Generic Template"));
  ItemUseSpreadsheet = Item(HelpMenu, "ItemUseSpreadsheet", tr("How to Use Working Spreadsheet"));
  ItemUseZtable = Item(HelpMenu, "ItemUseZtable", tr("How to Use On-line Z-Table"));
  ItemLabelLib = Item(HelpMenu, "ItemLabelLib", tr("On-line Label Library"));
  HelpMenu->addSeparator()->setObjectName("LabelLibDash");
  AboutItem = Item(HelpMenu, "AboutItem", tr("About"));
  connect(ItemUseTemplate, &QAction::triggered, this, [this] { windows_.ShowTutorial(0); });
  connect(ItemUseSpreadsheet, &QAction::triggered, this, [this] { windows_.ShowTutorial(1); });
  connect(ItemUseZtable, &QAction::triggered, this, [this] { windows_.ShowTutorial(2); });
  connect(ItemLabelLib, &QAction::triggered, this, [this] { windows_.ShowHelpTerm(); });
  connect(AboutItem, &QAction::triggered, this, [this] { windows_.ShowInfo(); });
}

void Situate::Place() { move(TwipsPoint(PlaceTwips.left(), PlaceTwips.top())); }

// The menus stay children of this window; the caller borrows the pointers.
QList<QMenu*> Situate::Menus() const { return {MenuProgram, HelpMenu}; }

// The order matters: the bank and the normal table are put into the shared state before SmartNext
// works from that state. The frames are hidden first, so that whatever SmartNext shows is not
// hidden again afterwards.
void Situate::Load() {
  Place();
  ShowDataFrames(false, false);
  BuildProblemBank(windows_.State(), windows_.Dialogs());
  InitNormalTable(windows_.State());
  SmartNext(windows_.State(), windows_.Ports());
}

// The blank before the question's last word does not break, so that word ("%?") never stands
// alone on the last line. Blanks after the last word are not counted.
QString WithLastWordKept(QString text) {
  // For "Find the %? " the size is 12 and end drops to 11. The search back from index 10 finds the
  // blank at 8, which becomes the no-break one; the trailing blank stays.
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  // The guard is needed because lastIndexOf takes a start of -1 as the last character, so a text
  // of blanks alone would otherwise report a match.
  const qsizetype blank = end > 0 ? text.lastIndexOf(' ', end - 1) : -1;
  // A single word gives -1, and a word with just one leading blank gives 0; neither has a word
  // before it to bind to, so the text is returned unchanged.
  if (blank > 0) text[blank] = QChar::Nbsp;
  return text;
}

// A new problem starts with empty pair rows, so rows beyond its data never show an earlier
// problem's pairs.
void Situate::SetProblemTexts(const std::string& situation, const std::string& query,
                              const std::string& probType, const std::string& itemNo) {
  SetSituationText(Text(situation));
  QuestionLbl->setText(WithLastWordKept(Text(query)));
  ProbTypeLbl->setText(Text(probType));
  ItemNoLbl->setText(Text(itemNo));
  for (QLabel* label : {ItemNoLbl, ProbTypeLbl}) HoldOneLine(label);
  FitLabel(ItemNoLbl, {ProbTypeLbl->x() - ItemNoLbl->x(), ItemNoLbl->height()}, 8);
  FitLabel(ProbTypeLbl, {Frame1->width() - ProbTypeLbl->x(), ProbTypeLbl->height()}, 8);
  for (int i = 1; i <= PairRows; ++i) {
    ScoreLbl[i]->clear();
    FreqLbl[i]->clear();
  }
  // A new problem (the next one, or a variant's new numbers) is read out wherever the focus is.
  // The number stands alone for a problem of the bank; a variant says what it varies.
  const QString number = ItemNoLbl->text().trimmed();
  const bool alone = !number.isEmpty() && number.front().isDigit();
  Announce(this, QString("%1: %2 %3").arg(alone ? tr("Problem %1").arg(number) : number,
                                          SituationLbl->text(), QuestionLbl->text()));
}

// A long situation may take the room down to the question, then a slightly smaller size.
void Situate::SetSituationText(const QString& text) {
  SituationLbl->setGeometry(TwipsRect(240, 360, 4695, 1095));
  SituationLbl->setFont(Points(font(), 9.75, true));
  SituationLbl->setText(text);
  FitLabel(SituationLbl, {SituationLbl->width(), QuestionLbl->y() - SituationLbl->y()}, 8);
}

// The flags are independent, and the frames occupy the same spot, so passing true for both would
// stack them.
void Situate::ShowDataFrames(bool scoresFrm, bool dataFrm) {
  ScoresFrm->setVisible(scoresFrm);
  DataFrm->setVisible(dataFrm);
}

// Replaces the whole content. SetProblemTexts does not touch this box, so it keeps its text until
// the next call here.
void Situate::SetDataText(const std::string& text) { DataText->setPlainText(Text(text)); }

// The column has room for ten pairs; pairs beyond it are not shown.
void Situate::SetPair(int k, const std::string& score, const std::string& freq) {
  // Row 0 is refused as well, since it would overwrite the column headings; row 11 would lie past
  // the end of the arrays.
  if (k < 1 || k > PairRows) return;
  ScoreLbl[k]->setText(Text(score));
  FreqLbl[k]->setText(Text(freq));
}

}  // namespace lumetra
