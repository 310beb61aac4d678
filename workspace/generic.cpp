/*
 * Builds the problem-solving template and turns what the student does in it into calls on the
 * tutor. The constructor measures the topic names, then lays out the given rows, the subgoal rows,
 * the goal, the palette and the menus. Drops and key presses on the captions and clicks in the
 * value boxes arrive through one event filter, and a change of a row's topic goes through
 * SetCaption. Boxes takes a snapshot of the template for the tutor and ApplyWorkspace writes one
 * back. The tutor's state and ports come from windows_.
 */
#include "workspace/generic.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStatusTipEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/fixed_text.h"
#include "core/normal_table.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/diagnosis.h"
#include "tutor/evaluation.h"
#include "tutor/guidance.h"
#include "tutor/variants.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/box_text.h"
#include "widgets/controls/choice_list.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/focus_mark.h"
#include "widgets/controls/language.h"
#include "widgets/controls/qt_text.h"
#include "widgets/controls/text_drag.h"
#include "widgets/controls/tips.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/settings/language_menu.h"
#include "widgets/settings/text_size.h"
#include "workspace/mdiform1.h"

namespace lumetra {

namespace {

// The row geometry is in twips. The last row, 8, starts at 360 + 240 * 8 = 2280 and ends at 2520,
// inside the frames' height of 2655; a tenth row would end at 2760 and need taller frames.
constexpr int RowCount = 9;
constexpr int FirstRowTop = 360;
constexpr int RowStep = 240;
constexpr int RowHeight = 240;

std::string Text(const QString& text) { return text.toStdString(); }

QGroupBox* ColouredFrame(QWidget* parent, const char* name, const QString& caption,
                         const QColor& colour, const QRect& place) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setGeometry(place);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, colour);
  frame->setPalette(palette);
  // A child widget paints its palette's window colour only when it fills its own background.
  frame->setAutoFillBackground(true);
  return frame;
}

// Numbers the controls of a row array from 0, so the fourth given caption is "GivenLbl_3".
QString ElementName(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }


// A focused caption is marked as a selected item is, and its status tip shows.
void ShowFocus(DragLabel* caption, bool focused) {
  MarkFocus(caption, focused);
  if (focused) {
    // Qt sends a status tip by itself when the mouse enters a widget, not when the keyboard focus
    // does, so the event is sent by hand. It travels up the parents until one of them handles it.
    QStatusTipEvent tip(caption->statusTip());
    QCoreApplication::sendEvent(caption, &tip);
  }
}

// A row caption: a drop target that can also be dragged and is emptied by a double-click.
DragLabel* RowCaption(QWidget* parent, const QString& name, const QRect& place,
                      const QFont& font) {
  auto* caption = new DragLabel(QString(), parent);
  caption->setObjectName(name);
  caption->setGeometry(place);
  caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  caption->setIndent(2);
  caption->setTextFormat(Qt::PlainText);  // a caption dropped from another program is no markup
  caption->setAcceptDrops(true);
  caption->setFont(font);
  caption->setFocusPolicy(Qt::TabFocus);  // a click stays the start of a drag
  return caption;
}

QLineEdit* ValueBox(QWidget* parent, const QString& name, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(place);
  box->setAcceptDrops(false);  // topic names go onto the captions only
  return box;
}

// The topic palette: three columns of six names, from the top down, each label by its name.
struct PaletteTopic {
  // The label's object name, and the key by which PaletteMember finds the member that points to
  // it.
  const char* Name;
  const char* Caption;  // the topic's identity, with the leading blank " sd2" is drawn with
  // Column (0 to 2) indexes the arrays of PaletteColumns; Row (0 to 5) counts down from the top.
  int Column;
  int Row;
};
// The topic is the caption, not what the object name suggests: ZScoreLbl carries "sd" and EmptyLbl
// carries "percent-between". BuildPalette creates the labels in this order, which is also the
// order of the keyboard's topic list. A new entry needs its name in PaletteMember as well.
constexpr PaletteTopic kPalette[] = {
    {"Label9", "mean", 0, 0},           {"ZScoreLbl", "sd", 0, 1},
    {"Score1Lbl", "score", 0, 2},       {"Mean2Lbl", "mean2", 0, 3},
    {"SD2Lbl", " sd2", 0, 4},           {"Score2Lbl", "score2", 0, 5},
    {"Label12_0", "z-score", 1, 0},     {"Label5_0", "number", 1, 1},
    {"TScoreLbl", "t-score", 1, 2},     {"TotalScoresLbl", "total-scores", 1, 3},
    {"TotalSqauresLbl", "sum-squares", 1, 4}, {"Label12_1", "total-squares", 1, 5},
    {"VarianceLbl", "variance", 2, 0},  {"Label1", "percent-below", 2, 1},
    {"Label3", "percent-above", 2, 2},  {"EmptyLbl", "percent-between", 2, 3},
    {"AreaLbl", "z-score2", 2, 4},      {"Label6", "percent-below2", 2, 5},
};

QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

void Dash(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); }

// The submenu and the action that opens it are two objects, so they get two names, such as
// "ItemCompute" and "ItemComputeAction".
QMenu* SubMenu(QMenu* menu, const char* name, const QString& caption) {
  QMenu* sub = menu->addMenu(caption);
  sub->setObjectName(name);
  sub->menuAction()->setObjectName(QString(name) + "Action");
  return sub;
}

}  // namespace

// The order of the steps matters. The caption font is set before WidenForLanguage measures with
// it, and the widths found there are used by the Build functions. SetTabOrder, Captions and
// NameRow need the rows and the goal to exist, and Load greys actions that BuildMenus creates.
Generic::Generic(ProgramWindows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  SetUpWindow(*this, "Generic", tr("Generic Template for Problem Solving"),
              TwipsSize(PlaceTwips.width(), PlaceTwips.height()));
  // The topic names are long for their boxes: captions use the narrow face where there is one.
  captionFont_ = font();
  captionFont_.setStretch(QFont::SemiCondensed);
  WidenForLanguage();
  BuildRows();
  BuildGoal();
  BuildPalette();
  BuildMenus();
  ApplyTips(*this);
  SetTabOrder();
  for (DragLabel* caption : Captions()) {
    // The caption pointer is captured by value, since the loop variable is gone when the signal
    // comes. Emptying goes through SetCaption, so the accessible name is renewed as well.
    connect(caption, &DragLabel::doubleClicked, this, [this, caption] { SetCaption(caption, {}); });
    NameRow(caption);
  }
  Load();
}

// Givens first, then subgoals, then the goal. The pointers are set by BuildRows and BuildGoal, so
// it is called after both.
std::vector<DragLabel*> Generic::Captions() const {
  std::vector<DragLabel*> captions(GivenLbl.begin(), GivenLbl.end());
  captions.insert(captions.end(), SubgoalLbl.begin(), SubgoalLbl.end());
  captions.push_back(FQLbl);
  return captions;
}

// A row is read by its place and its topic ("Given 1: mean", "Subgoal 2: empty"), its value box
// as that row's value, so a student who cannot see the template knows where the focus is.
void Generic::NameRow(QLabel* caption) {
  // The goal is the starting assumption, and a match in the loop replaces it; a caption that is in
  // neither array is therefore named as the final goal.
  QString row = tr("Final goal");
  QLineEdit* box = AnswerText;
  for (int i = 0; i < RowCount; ++i) {
    if (caption == GivenLbl[i]) {
      row = tr("Given %1").arg(i + 1);
      box = GivenText[i];
    } else if (caption == SubgoalLbl[i]) {
      row = tr("Subgoal %1").arg(i + 1);
      box = SubgoalText[i];
    }
  }
  const QString topic = caption->text().trimmed();
  // Both places are filled in one call, so a "%1" inside a topic's own text is not taken for a
  // place to fill. An unfilled first row reads "Given 1: empty".
  const QString name = tr("%1: %2").arg(row, topic.isEmpty() ? tr("empty") : topic);
  NameControl(caption, name);
  // The box's name is built on the caption's, so "Given 1: mean" gives "Given 1: mean, value". It
  // has to be renewed whenever the topic changes, which SetCaption does.
  NameControl(box, (box == AnswerText ? tr("%1, answer") : tr("%1, value")).arg(name));
}

// Tab follows the layout: each given row's caption and value, the subgoal rows likewise, the
// goal and its answer, then Guide and Done.
void Generic::SetTabOrder() {
  std::vector<QWidget*> order;
  for (int i = 0; i < RowCount; ++i) order.insert(order.end(), {GivenLbl[i], GivenText[i]});
  for (int i = 0; i < RowCount; ++i) order.insert(order.end(), {SubgoalLbl[i], SubgoalText[i]});
  order.insert(order.end(), {FQLbl, AnswerText, CueCmd, DoneCmd});
  // Qt chains the focus pair by pair, and the pairs must come in order: the second widget of one
  // call is the first of the next. The 40 widgets here make 39 pairs.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// A language whose topic names are longer than the template was drawn for widens the row
// captions (and their frames) to its longest name, and the palette's columns to theirs; the
// window grows by as much. English keeps the template as drawn.
void Generic::WidenForLanguage() {
  if (CurrentLanguage() == SourceLanguage) return;
  constexpr int kCaptionMargins = 8;  // pixels: the caption's frame, its indent and a little air
  const QFontMetrics metrics(captionFont_);
  int longest = 0;
  for (const PaletteTopic& topic : kPalette) {
    longest = std::max(longest, metrics.horizontalAdvance(TopicCaption(QString(topic.Caption).trimmed().toStdString())));
  }
  // 1095 is the caption width as drawn, and a shorter longest name never narrows it. If the
  // longest name with its margins comes to 1500 twips, the captions grow by 405.
  captionsWider_ = std::max(0, static_cast<int>(std::ceil(TwipsOfPixels(longest + kCaptionMargins))) - 1095);
  const PaletteColumns columns = PaletteLayout();
  // 3255 is the palette frame's width as drawn and 60 the margin at its right. With the columns as
  // drawn, 1890 + 1290 + 60 = 3240 fits, so nothing is added; if the last column starts at 2190
  // instead, the sum is 3540 and the palette grows by 285.
  paletteWider_ = std::max(0, columns.Left[2] + columns.Width[2] + 60 - 3255);
  // The captions' growth counts twice, once for the givens and once for the subgoals. This
  // replaces the fixed size that SetUpWindow gave the window.
  setFixedSize(TwipsSize(PlaceTwips.width() + 2 * captionsWider_ + paletteWider_, PlaceTwips.height()));
}

void Generic::BuildRows() {
  // The subgoal frame moves right by the growth of the given frame and is itself wider by the same
  // amount, so everything to the right of both moves by twice this value.
  const int wider = captionsWider_;
  GivenFrm = ColouredFrame(this, "GivenFrm", tr("Given:"), QColor("lightgreen"),
                           TwipsRect(120, 120, 2175 + wider, 2655));
  Frame3 = ColouredFrame(this, "Frame3", tr("Subgoals:"), QColor("lightyellow"),
                         TwipsRect(2400 + wider, 120, 2175 + wider, 2655));
  auto place = [](int left, int width, int row) {
    return TwipsRect(left, FirstRowTop + RowStep * row, width, RowHeight);
  };
  // Column by column, so Tab walks down the givens, then down the subgoals.
  for (int i = 0; i < RowCount; ++i) {
    GivenLbl[i] =
        RowCaption(GivenFrm, ElementName("GivenLbl", i), place(120, 1095 + wider, i), captionFont_);
    // The box starts at 1200, 15 twips before the caption's right edge at 120 + 1095 = 1215. Both
    // shift by the same growth, so they stay joined in a widened template.
    GivenText[i] = ValueBox(GivenFrm, ElementName("GivenText", i), place(1200 + wider, 855, i));
  }
  for (int i = 0; i < RowCount; ++i) {
    SubgoalLbl[i] =
        RowCaption(Frame3, ElementName("SubgoalLbl", i), place(120, 1095 + wider, i), captionFont_);
    SubgoalText[i] = ValueBox(Frame3, ElementName("SubgoalText", i), place(1200 + wider, 855, i));
  }
  // Without the filter the captions would take no drops, keys or focus mark, and a click in a
  // value box would not make it current.
  for (DragLabel* caption : GivenLbl) caption->installEventFilter(this);
  for (DragLabel* caption : SubgoalLbl) caption->installEventFilter(this);
  for (QLineEdit* box : GivenText) box->installEventFilter(this);
  for (QLineEdit* box : SubgoalText) box->installEventFilter(this);
}

void Generic::BuildGoal() {
  // The subgoal frame ends at 2400 + 2175 = 4575 before widening, so 4680 leaves a gap of 105. The
  // frame takes the palette's growth too, which keeps the goal clear of the buttons at its right.
  Frame5 = ColouredFrame(this, "Frame5", tr("Final Goal:"), QColor("lightblue"),
                         TwipsRect(4680 + 2 * captionsWider_, 120, 2295 + paletteWider_, 1095));
  FQLbl = RowCaption(Frame5, "FQLbl", TwipsRect(480, 360, 1695, RowHeight), captionFont_);
  FQLbl->installEventFilter(this);
  Label2 = new QLabel(tr("Answer:"), Frame5);
  Label2->setObjectName("Label2");
  Label2->setGeometry(TwipsRect(240, 720, 1000, RowHeight));
  AnswerText = ValueBox(Frame5, "AnswerText", TwipsRect(1320, 720, 855, RowHeight));
  AnswerText->installEventFilter(this);

  CueCmd = new QPushButton(tr("Guide"), this);
  CueCmd->setObjectName("CueCmd");
  // As drawn the buttons end at 7080 + 855 = 7935, the same as the palette's right edge at 4680 +
  // 3255. Adding the same growths to both keeps the edges in line.
  const int buttonsLeft = 7080 + 2 * captionsWider_ + paletteWider_;
  CueCmd->setGeometry(TwipsRect(buttonsLeft, 120, 855, 375));
  DoneCmd = new QPushButton(tr("Done"), this);
  DoneCmd->setObjectName("DoneCmd");
  DoneCmd->setGeometry(TwipsRect(buttonsLeft, 600, 855, 375));
  // Enter presses a focused Guide or Done, as Space does.
  CueCmd->setAutoDefault(true);
  DoneCmd->setAutoDefault(true);
  // Guide and Done both run the same check.
  connect(CueCmd, &QPushButton::clicked, this, &Generic::CheckWork);
  connect(DoneCmd, &QPushButton::clicked, this, &Generic::CheckWork);
}

void Generic::BuildPalette() {
  const PaletteColumns columns = PaletteLayout();
  Frame4 = ColouredFrame(this, "Frame4", QString(), QColor("orange"),
                         TwipsRect(4680 + 2 * captionsWider_, 1200, 3255 + paletteWider_, 1575));
  Frame4->setAccessibleName(tr("Topic palette"));
  const auto& Left = columns.Left;
  const auto& Width = columns.Width;
  const auto& Room = columns.Room;
  // Each label shows its topic in the user's language, after the caption's leading blanks.
  auto label = [&](const QString& name, const char* caption, int column, int row) {
    auto* topic = new DragLabel(QString(), Frame4);
    const QString written(caption);
    // The topic is stored without its leading blanks and the blanks are passed separately: " sd2"
    // gives the topic "sd2" and a lead of one blank.
    topic->ShowTopic(written.trimmed().toStdString(),
                     written.left(written.indexOf(written.trimmed())));
    topic->setObjectName(name);
    topic->setFont(captionFont_);
    // The last row starts at 150 + 240 * 5 = 1350 and ends at 1575, exactly the frame's height, so
    // there is no space for a seventh row.
    topic->setGeometry(TwipsRect(Left[column], 150 + RowStep * row, Width[column], 225));
    FitLabel(topic, TwipsSize(Room[column], 225));
    // ChooseTopicFor uses the chosen line's number as an index into this list, so its order must
    // stay that of the labels offered.
    palette_.push_back(topic);
    return topic;
  };
  // The result of PaletteMember is written through at once, so each name in kPalette must be one
  // it knows; for an unknown name it returns null.
  for (const PaletteTopic& topic : kPalette) {
    DragLabel* shown = label(topic.Name, topic.Caption, topic.Column, topic.Row);
    *PaletteMember(topic.Name) = shown;
  }
}

// Ties the names in the table to the member pointers, so that the table alone can drive the
// creation of the labels. Array elements have names such as "Label12_0" for Label12[0].
DragLabel** Generic::PaletteMember(const char* name) {
  const std::pair<const char*, DragLabel**> members[] = {
      {"Label9", &Label9},          {"ZScoreLbl", &ZScoreLbl},           {"Score1Lbl", &Score1Lbl},
      {"Mean2Lbl", &Mean2Lbl},      {"SD2Lbl", &SD2Lbl},                 {"Score2Lbl", &Score2Lbl},
      {"Label12_0", &Label12[0]},   {"Label5_0", &Label5[0]},            {"TScoreLbl", &TScoreLbl},
      {"TotalScoresLbl", &TotalScoresLbl}, {"TotalSqauresLbl", &TotalSqauresLbl}, {"Label12_1", &Label12[1]},
      {"VarianceLbl", &VarianceLbl}, {"Label1", &Label1},               {"Label3", &Label3},
      {"EmptyLbl", &EmptyLbl},      {"AreaLbl", &AreaLbl},               {"Label6", &Label6}};
  for (const auto& [known, member] : members) {
    // The string_view makes this a comparison of the characters; two plain pointers would be
    // compared by address.
    if (std::string_view(known) == name) return member;
  }
  return nullptr;
}

// The shown name's width, in twips, at the captions' type.
int Generic::NameTwips(const char* topic) const {
  const QString shown = TopicCaption(QString(topic).trimmed().toStdString());
  // Two spare pixels are added and the result is rounded up, so a column sized by this width does
  // not cut the last letter.
  return static_cast<int>(std::ceil(TwipsOfPixels(QFontMetrics(captionFont_).horizontalAdvance(shown) + 2)));
}

// Each column as wide as it was drawn, or as its longest name in the user's language; a wider
// column moves the next ones right, and the palette grows by what the last one needs.
Generic::PaletteColumns Generic::PaletteLayout() const {
  // Left, Width and Room as drawn, in twips. Room is the width a name may take before its column
  // has to grow, and is slightly more than Width.
  PaletteColumns columns{{120, 780, 1890}, {600, 1050, 1290}, {660, 1110, 1320}};
  for (int c = 0; c < 3; ++c) {
    int longest = 0;
    for (const PaletteTopic& topic : kPalette) {
      if (topic.Column == c) longest = std::max(longest, NameTwips(topic.Caption));
    }
    // The left column is already final here, because the loop goes from left to right. If column 0
    // grows to 900, column 1 starts at 120 + 900 + 60 = 1080 instead of 780, and column 2 at 1080
    // + 1050 + 60 = 2190 instead of 1890.
    if (c > 0) columns.Left[c] = std::max(columns.Left[c], columns.Left[c - 1] + columns.Width[c - 1] + 60);
    // A name that fits the room leaves the column as drawn. Otherwise both values become the
    // name's width, so the label and the space it is fitted to agree.
    if (longest > columns.Room[c]) columns.Width[c] = columns.Room[c] = longest;
  }
  return columns;
}

void Generic::BuildMenus() {
  BuildProgramAndProblemMenus();
  BuildEditMenu();
  BuildTutorMenu();
  BuildToolsSystemAndHelpMenus();
}

void Generic::BuildProgramAndProblemMenus() {
  ProgramMenu = new QMenu(tr("Program"), this);
  ProgramMenu->setObjectName("ProgramMenu");
  connect(Item(ProgramMenu, "ItemSituation", tr("Situation")), &QAction::triggered, this,
          [this] { windows_.ShowSituate(); });
  connect(Item(ProgramMenu, "ItemProgress", tr("My Progress")), &QAction::triggered, this,
          [this] { windows_.ShowProgress(); });
  // The limit is passed as a function, so each call asks for the screen the window is on at that
  // moment.
  AddTextSizeMenu(ProgramMenu, windows_.Dialogs(), [this] { return MDIForm1::LargestTextScaleFor(window()->screen()); });
  AddLanguageMenu(ProgramMenu, windows_.Dialogs());
  Dash(ProgramMenu, "SituationDash");
  connect(Item(ProgramMenu, "ExitItem", tr("Exit")), &QAction::triggered, this,
          [this] { windows_.ExitProgram(); });

  ProblemMenu = new QMenu(tr("Problem"), this);
  ProblemMenu->setObjectName("ProblemMenu");
  connect(Item(ProblemMenu, "MenSmartNext", tr("Smart Next")), &QAction::triggered, this,
          [this] { SmartNext(State(), Ports()); });
  Dash(ProblemMenu, "SmartNextDash");
  connect(Item(ProblemMenu, "NextProbItem", tr("Next Problem")), &QAction::triggered, this,
          [this] { NextProblem(State(), Ports()); });
  connect(Item(ProblemMenu, "PreviousProbItem", tr("Previous Problem")), &QAction::triggered, this,
          [this] { PreviousProblem(State(), Ports()); });
  Dash(ProblemMenu, "VariantDash");
  ItemVariant = Item(ProblemMenu, "ItemVariant", tr("Practice a Variant"));
  connect(ItemVariant, &QAction::triggered, this, [this] { PracticeVariant(State(), Ports()); });
  // A QMenu does not show its actions' tool tips by default, and the variant item gives its reason
  // in one.
  ProblemMenu->setToolTipsVisible(true);
  // The answer depends on the current problem, so it is worked out afresh each time the menu is
  // about to open.
  connect(ProblemMenu, &QMenu::aboutToShow, this, &Generic::UpdateVariantItem);
}

// The item is greyed, with a tip saying why, for a problem whose texts name no numbers or whose
// every draw is an extreme case.
void Generic::UpdateVariantItem() {
  const QString why = QString::fromStdString(NoVariantReason(State()));
  // An empty reason means that a variant can be made. The same text then serves as tool tip and
  // status tip, so it is also shown where tool tips are not.
  ItemVariant->setEnabled(why.isEmpty());
  ItemVariant->setToolTip(why.isEmpty() ? tr("The current problem with new numbers") : why);
  ItemVariant->setStatusTip(ItemVariant->toolTip());
}

void Generic::BuildEditMenu() {
  EditMenu = new QMenu(tr("Edit"), this);
  EditMenu->setObjectName("EditMenu");
  // Copy and Paste act on the value box last made current by ValueBoxClicked, not on whichever
  // widget has the focus. They do nothing until a box has been made current.
  connect(Item(EditMenu, "ItemCopy", tr("Copy")), &QAction::triggered, this, &Generic::CopyCurrentBox);
  connect(Item(EditMenu, "ItemPaste", tr("Paste")), &QAction::triggered, this,
          &Generic::PasteIntoCurrentBox);
  Dash(EditMenu, "PasteDash");
  ItemSolution = Item(EditMenu, "ItemSolution", tr("Solution"));
  connect(ItemSolution, &QAction::triggered, this, &Generic::ShowTutorSolution);
  Dash(EditMenu, "SolutionDash");
  connect(Item(EditMenu, "CleanWorkItem", tr("Clean All Cells")), &QAction::triggered, this,
          &Generic::CleanAllCells);
}

// The three submenus are filled from tables whose codes go unchanged to RunTutor. A table entry is
// enough to add an item, provided its code is one that RunTutorAction handles.
void Generic::BuildTutorMenu() {
  struct TutorItem {
    const char* Name;
    // QT_TR_NOOP only marks the text for translation; the table keeps the source text, and tr()
    // looks up the user's language when the menu is filled.
    const char* Caption;  // a text of this window, shown in the user's language
    int Code;
  };
  static constexpr std::array<TutorItem, 6> Instruction{{
      {"NDItem", QT_TR_NOOP("Normal Distribution"), 3},
      {"MeanItem", QT_TR_NOOP("Mean"), 1},
      {"SDItem", QT_TR_NOOP("Standard Deviation"), 2},
      {"ZSItem", QT_TR_NOOP("Z-Score"), 4},
      {"SSItem", QT_TR_NOOP("Standard Score"), 5},
      {"ItemPercentile", QT_TR_NOOP("Percentile"), 6},
  }};
  static constexpr std::array<TutorItem, 10> Computation{{
      {"ItemCM_Score", QT_TR_NOOP("Mean from Scores"), 12},
      {"ItemCM_Freq", QT_TR_NOOP("Mean from Frequency"), 13},
      {"ItemCM_Range", QT_TR_NOOP("Mean from Range"), 14},
      {"ItemCD_Value", QT_TR_NOOP("SD from Value"), 15},
      {"ItemCD_Range", QT_TR_NOOP("SD from Range"), 16},
      {"ItemCZ_Value", QT_TR_NOOP("Z-score from Value"), 17},
      {"ItemCS_ZtoS", QT_TR_NOOP("Z-score to T-score"), 18},
      {"ItemCP_ZtoA", QT_TR_NOOP("Z-score to Percentile"), 110},
      {"ItemCP_AtoZ", QT_TR_NOOP("Percentile to Z-score"), 111},
      {"ItemCP_Compare", QT_TR_NOOP("Compare Percentiles"), 112},
  }};
  // The six short exercises that probe what the student knows.
  static constexpr std::array<TutorItem, 6> Probing{{
      {"ItemProbe_1", QT_TR_NOOP("Mean"), FirstProbingTest + 0},
      {"ItemProbe_2", QT_TR_NOOP("Standard Deviation"), FirstProbingTest + 1},
      {"ItemProbe_3", QT_TR_NOOP("Z-Score"), FirstProbingTest + 2},
      {"ItemProbe_4", QT_TR_NOOP("Percent Below"), FirstProbingTest + 3},
      {"ItemProbe_5", QT_TR_NOOP("Score from Percent"), FirstProbingTest + 4},
      {"ItemProbe_6", QT_TR_NOOP("Percent Between"), FirstProbingTest + 5},
  }};
  TutorMenu = new QMenu(tr("Tutor"), this);
  TutorMenu->setObjectName("TutorMenu");
  ItemInstruction = SubMenu(TutorMenu, "ItemInstruction", tr("Instruction"));
  ItemCompute = SubMenu(TutorMenu, "ItemCompute", tr("Computation"));
  ItemProbing = SubMenu(TutorMenu, "ItemProbing", tr("Probing Exercises"));
  auto fill = [this](QMenu* menu, const auto& items) {
    for (const TutorItem& item : items) {
      // The code is copied into the action's function, which runs long after the loop over the
      // items has ended.
      const int code = item.Code;
      connect(Item(menu, item.Name, tr(item.Caption)), &QAction::triggered, this,
              [this, code] { RunTutor(code); });
    }
  };
  fill(ItemInstruction, Instruction);
  fill(ItemCompute, Computation);
  fill(ItemProbing, Probing);
}

void Generic::BuildToolsSystemAndHelpMenus() {
  ToolsMenu = new QMenu(tr("Tools"), this);
  ToolsMenu->setObjectName("ToolsMenu");
  connect(Item(ToolsMenu, "Spread1Item", tr("Spreadsheet")), &QAction::triggered, this,
          [this] { windows_.ShowSpread(); });
  connect(Item(ToolsMenu, "ZTableItem", tr("Z Table")), &QAction::triggered, this,
          [this] { windows_.ShowZTable(); });
  connect(Item(ToolsMenu, "CalculatorItem", tr("Calculator")), &QAction::triggered, this,
          [this] { windows_.ShowCalculator(); });

  MenuSystem = new QMenu(tr("System"), this);
  MenuSystem->setObjectName("MenuSystem");
  // The items kept in members are the ones Load greys for a student; System Show stays open to
  // everyone and needs no member.
  ItemPractice = Item(MenuSystem, "ItemPractice", tr("Users' Report"));
  connect(ItemPractice, &QAction::triggered, this, &Generic::ShowUsersReport);
  connect(Item(MenuSystem, "ItemSystem", tr("System Show")), &QAction::triggered, this,
          &Generic::ShowSystemInfo);
  ItemBank = Item(MenuSystem, "ItemBank", tr("Bank Modification"));
  connect(ItemBank, &QAction::triggered, this, &Generic::ShowBankModification);
  ItemClass = Item(MenuSystem, "ItemClass", tr("Class View"));
  connect(ItemClass, &QAction::triggered, this, &Generic::ShowClassView);
  ItemWorksheets = Item(MenuSystem, "ItemWorksheets", tr("Worksheets..."));
  connect(ItemWorksheets, &QAction::triggered, this, &Generic::ShowWorksheets);

  HelpMenu = new QMenu(tr("Help"), this);
  HelpMenu->setObjectName("HelpMenu");
  connect(Item(HelpMenu, "ItemUseTemplate", tr("How to Use Generic Template")), &QAction::triggered,
          this, [this] { windows_.ShowTutorial(0); });
  connect(Item(HelpMenu, "ItemUseSpread", tr("How to Use Working Spreadsheet")), &QAction::triggered,
          this, [this] { windows_.ShowTutorial(1); });
  connect(Item(HelpMenu, "ItemUseZTable", tr("How to Use On-line Z-table")), &QAction::triggered,
          this, [this] { windows_.ShowTutorial(2); });
  connect(Item(HelpMenu, "TermItem", tr("On-line Label Dictionary")), &QAction::triggered, this,
          [this] { windows_.ShowHelpTerm(); });
  Dash(HelpMenu, "AboutDash");
  connect(Item(HelpMenu, "AboutItem", tr("About")), &QAction::triggered, this,
          [this] { windows_.ShowInfo(); });
}

// Placing the window; the teacher items are greyed for a student.
void Generic::Load() {
  move(TwipsPoint(PlaceTwips.left(), PlaceTwips.top()));
  // Greying is only the visible part: the functions behind these items test for TeacherMode
  // themselves when they run.
  const bool teacherItems = State().UserMode != StudentMode;
  ItemSolution->setEnabled(teacherItems);
  ItemPractice->setEnabled(teacherItems);
  ItemBank->setEnabled(teacherItems);
  ItemClass->setEnabled(teacherItems);
  ItemWorksheets->setEnabled(teacherItems);
  InitNormalTable(State());
}

QList<QMenu*> Generic::Menus() const {
  return {ProgramMenu, ProblemMenu, EditMenu, TutorMenu, ToolsMenu, MenuSystem, HelpMenu};
}

QList<QWidget*> Generic::AnswerAndChecks() const { return {AnswerText, CueCmd, DoneCmd}; }

// AnswerAndChecks returns a new list each time, so the palette is appended to that copy only.
QList<QWidget*> Generic::WorkControls() const { return AnswerAndChecks() << Frame4; }

// Takes a snapshot of all rows and the goal without changing the window. ApplyWorkspace is its
// counterpart, and AddSubgoalTopics uses the two together to read, alter and write back.
WorkspaceBoxes Generic::Boxes() const {
  WorkspaceBoxes boxes;
  // The tutor reads topics by their identity and numbers with a point, whatever the language.
  boxes.FQLbl = FQLbl->WrittenTopic();
  boxes.AnswerText = TypedNumber(AnswerText->text());
  for (int i = 0; i < RowCount; ++i) {
    boxes.GivenLbl[i] = GivenLbl[i]->WrittenTopic();
    boxes.GivenText[i] = TypedNumber(GivenText[i]->text());
    boxes.SubgoalLbl[i] = SubgoalLbl[i]->WrittenTopic();
    boxes.SubgoalText[i] = TypedNumber(SubgoalText[i]->text());
  }
  return boxes;
}

// Overwrites every caption and box, so an empty entry in boxes empties its control. Captions go
// through SetCaption, which also fits the type and renews the accessible names; numbers are turned
// into the user's notation first.
void Generic::ApplyWorkspace(const WorkspaceBoxes& boxes) {
  SetCaption(FQLbl, Text(boxes.FQLbl));
  FillBox(AnswerText, LocalNumbers(boxes.AnswerText));
  for (int i = 0; i < RowCount; ++i) {
    SetCaption(GivenLbl[i], Text(boxes.GivenLbl[i]));
    FillBox(GivenText[i], LocalNumbers(boxes.GivenText[i]));
    SetCaption(SubgoalLbl[i], Text(boxes.SubgoalLbl[i]));
    FillBox(SubgoalText[i], LocalNumbers(boxes.SubgoalText[i]));
  }
}

// Puts each topic that is not yet a subgoal into the first empty row. With the rows "mean", empty,
// "sd" and the topics "sd" and "z-score", "sd" is passed over and "z-score" lands in the second
// row. A topic that finds no empty row is left out.
void Generic::AddSubgoalTopics(const std::vector<std::string>& topics) {
  WorkspaceBoxes boxes = Boxes();
  auto& rows = boxes.SubgoalLbl;
  for (const std::string& topic : topics) {
    const auto named = [&topic](const std::string& caption) { return Trim(caption) == topic; };
    // The rows are changed as the loop goes, so a topic listed twice is found here the second
    // time. Only the caption is trimmed, so the topics must come without outer blanks.
    if (std::any_of(rows.begin(), rows.end(), named)) continue;
    const auto empty = std::find_if(rows.begin(), rows.end(), [](const std::string& caption) { return Trim(caption).empty(); });
    if (empty != rows.end()) *empty = topic;
  }
  ApplyWorkspace(boxes);
}

// Rows count from 0, and one outside 0 to 8 is ignored.
void Generic::DropOnGiven(int row, const QString& caption) {
  if (row >= 0 && row < RowCount) DropOn(GivenLbl[row], caption);
}

void Generic::DropOnSubgoal(int row, const QString& caption) {
  if (row >= 0 && row < RowCount) DropOn(SubgoalLbl[row], caption);
}

void Generic::DropOnGoal(const QString& caption) { DropOn(FQLbl, caption); }

void Generic::DropOn(DragLabel* caption, const QString& text) { SetCaption(caption, text); }

// A row caption names a topic by its identity or by its name in any language, and shows its whole
// name in the user's language: a long one gets a smaller type.
void Generic::SetCaption(DragLabel* caption, const QString& text) {
  const std::string topic = Trim(TopicOfCaption(text));
  // The blanks before the text are kept for display: " sd2" gives one blank. An empty text gives
  // no lead and an empty topic, which is how a caption is emptied.
  const QString lead = text.left(std::max<qsizetype>(0, text.indexOf(text.trimmed())));
  const QString shown = lead + TopicCaption(topic);
  // Each fitting starts from the full caption font, so a short topic that follows a long one gets
  // its normal size back.
  QFont font = captionFont_;
  const int room = caption->contentsRect().width() - caption->indent() - 1;
  // The type shrinks by a quarter point until the name fits, and stops at 6.5 points even if it
  // does not. From 8.25 points that is at most seven steps.
  while (font.pointSizeF() > 6.5 && QFontMetrics(font).horizontalAdvance(shown) > room) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  caption->setFont(font);
  caption->ShowTopic(topic, lead);
  // This comes after ShowTopic because NameRow reads the text the caption now shows.
  NameRow(caption);
}

// Returning true ends the event here; returning false lets the widget handle it as usual. Only the
// captions and value boxes have this filter installed, and the type of the widget decides which
// handler gets the event.
bool Generic::eventFilter(QObject* watched, QEvent* event) {
  if (auto* box = qobject_cast<QLineEdit*>(watched)) return ValueBoxEvent(box, event);
  if (auto* caption = qobject_cast<DragLabel*>(watched)) return CaptionEvent(caption, event);
  return QWidget::eventFilter(watched, event);
}

// A real drop of a caption lands in the named drop method of its row; from the keyboard a
// focused caption takes a topic from the list of the palette's topics, or is emptied.
bool Generic::CaptionEvent(DragLabel* caption, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    ShowFocus(caption, event->type() == QEvent::FocusIn);
    // The label still has to see its focus events, so they are marked but not consumed.
    return false;
  }
  if (event->type() == QEvent::KeyPress)
    return CaptionKey(caption, *static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // The cast holds for both types, since QDragEnterEvent derives from QDragMoveEvent. A drag
    // without text is refused, and the cursor shows that.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (drag->mimeData()->hasText()) drag->acceptProposedAction();
    else drag->ignore();
    return true;
  }
  if (event->type() != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  // A drop without text changes nothing, but is still kept from the label's own handling.
  if (!drop->mimeData()->hasText()) return true;
  DropOnCaption(caption, DroppedTopic(*drop->mimeData()));
  drop->acceptProposedAction();
  return true;
}

// Returns whether the key was used. Any other key, Tab among them, goes on to the label and its
// normal handling.
bool Generic::CaptionKey(DragLabel* caption, const QKeyEvent& key) {
  if (OpensChoiceList(key)) {
    ChooseTopicFor(caption);
    return true;
  }
  if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) {
    SetCaption(caption, {});
    return true;
  }
  return false;
}

// The palette's topics as a list under the caption; the one chosen lands as a dropped one does.
void Generic::ChooseTopicFor(DragLabel* caption) {
  QStringList topics;
  // The names appear in palette order and in the user's language; SetCaption turns the chosen one
  // back into the topic's identity.
  for (const DragLabel* topic : palette_) topics << topic->text().trimmed();
  const int chosen = ChooseFromList(caption, topics, "TopicList", tr("Topics of the palette"));
  caption->setFocus(Qt::PopupFocusReason);  // Tab goes on from the caption
  // A negative result means that nothing was chosen, and the caption keeps its topic. The
  // untrimmed text is passed on, so a leading blank arrives just as it does from a drop.
  if (chosen >= 0) DropOnCaption(caption, palette_[static_cast<std::size_t>(chosen)]->text());
}

// Finds the row by comparing pointers and calls that row's drop method, so mouse and keyboard end
// on the same path.
void Generic::DropOnCaption(DragLabel* caption, const QString& text) {
  if (caption == FQLbl) DropOnGoal(text);
  for (int i = 0; i < RowCount; ++i) {
    if (caption == GivenLbl[i]) DropOnGiven(i, text);
    if (caption == SubgoalLbl[i]) DropOnSubgoal(i, text);
  }
}

// A click (or tabbing into the box) makes the box current; a double-click empties it.
bool Generic::ValueBoxEvent(QLineEdit* box, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      // Consuming the double-click keeps the line edit from selecting a word. The button's release
      // still follows, so ValueBoxClicked runs again and the tutor evaluates the template with
      // this box empty.
      box->clear();
      return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ValueBoxClicked(box);
      return false;
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Focus gained by a click is left out because the release already reports it; without this
      // test a click would evaluate the template twice. Focus that comes back with the window or
      // from a popup does not count either.
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) ValueBoxClicked(box);
      return false;
    }
    default:
      return false;
  }
}

// Has the tutor read and evaluate the template as it stands, then records the box for Copy and
// Paste. Both tutor calls get the same snapshot.
void Generic::ValueBoxClicked(QLineEdit* box) {
  const WorkspaceBoxes boxes = Boxes();
  ReadWorkspace(State(), boxes);
  EvaluateWorkspace(State(), boxes);
  if (box == AnswerText) {
    // CurrentBox is 1 for a given, 2 for a subgoal and 3 for the answer. CurrentRow has no meaning
    // for 3 and keeps its old value.
    CurrentBox = 3;
    return;
  }
  for (int i = 0; i < RowCount; ++i) {
    if (box == GivenText[i] || box == SubgoalText[i]) {
      CurrentBox = box == GivenText[i] ? 1 : 2;
      CurrentRow = i;
    }
  }
}

// Turns CurrentBox and CurrentRow back into a widget. Any other value of CurrentBox gives null,
// which the callers take as nothing to do.
QLineEdit* Generic::CurrentValueBox() const {
  switch (CurrentBox) {
    case 1: return GivenText[CurrentRow];
    case 2: return SubgoalText[CurrentRow];
    case 3: return AnswerText;
    default: return nullptr;
  }
}

// The qualified name picks the tutor's function; a plain CheckWork here would be this method
// itself.
void Generic::CheckWork() { lumetra::CheckWork(State(), Boxes(), Ports()); }

void Generic::CopyCurrentBox() {
  // Copies the whole text of the box, whatever part of it is selected.
  if (QLineEdit* box = CurrentValueBox()) QGuiApplication::clipboard()->setText(box->text());
}

void Generic::PasteIntoCurrentBox() {
  if (QLineEdit* box = CurrentValueBox()) FillBox(box, QGuiApplication::clipboard()->text());
}

void Generic::ShowTutorSolution() {
  // Unlike TeacherOnly, this refuses without a message.
  if (State().UserMode != TeacherMode) return;
  // The student's entries are cleared before ShowSolution is called, and its result then fills the
  // template.
  ApplyWorkspace(ClearWorkspace());
  ApplyWorkspace(ShowSolution(State()));
}

// Open to students too, so there is no test of the mode.
void Generic::CleanAllCells() { ApplyWorkspace(ClearWorkspace()); }

void Generic::RunTutor(int code) { windows_.RunTutorAction(code); }

// Teacher functions check the mode again when they run.
bool Generic::TeacherOnly() {
  if (State().UserMode == TeacherMode) return true;
  // The refusal is reported here, so the callers only have to skip their action when this returns
  // false.
  Ports().Dialogs.Inform(DialogIcon::Stop, "",
                         tr("Sorry, you are in STUDENT mode. Permission Denied.").toStdString());
  return false;
}

void Generic::ShowUsersReport() {
  if (TeacherOnly()) windows_.ShowReport();
}

void Generic::ShowSystemInfo() { windows_.ShowSystemInfo(); }

void Generic::ShowBankModification() {
  if (TeacherOnly()) windows_.ShowModify();
}

void Generic::ShowClassView() {
  if (TeacherOnly()) windows_.ShowClassView();
}

void Generic::ShowWorksheets() {
  if (TeacherOnly()) windows_.ShowWorksheets();
}

// Both are fetched through windows_ at each use and no copy is kept here, so windows_ must outlive
// this window.
TutorState& Generic::State() { return windows_.State(); }
TutorPorts& Generic::Ports() { return windows_.Ports(); }

}  // namespace lumetra
