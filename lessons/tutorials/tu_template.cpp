/*
 * Builds a tutorial window that explains how to fill a problem template and offers a mock template
 * to practise on. The constructor lays out texts, workshop and palette in that order, because the
 * palette is a child of the workshop frame. The variable slots and value boxes register themselves
 * in two lists and send their events through one event filter, which recognises them by those
 * lists. Drops and keyboard choices meet in DropOnSlot, and each change of a slot's text goes
 * through SetSlot, so the spoken name stays in step with the visible one. The Example button
 * clears the workshop and fills in a solved problem.
 */
#include "lessons/tutorials/tu_template.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/fixed_text.h"
#include "lessons/tutorials/tutorial_parts.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/box_text.h"
#include "widgets/controls/choice_list.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/focus_mark.h"
#include "widgets/controls/language.h"
#include "widgets/controls/text_drag.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

// Sizes and places here are in twips. A row is 240 high and the next starts 270 lower, which
// leaves 30 between rows.
constexpr int RowHeight = 240;
constexpr int RowStep = 270;
constexpr int WorkshopLeft = 4440;
constexpr int WorkshopTop = 960;

// The palette: the eighteen topic names of the problem template itself, with its captions, so
// what the student practises here is what the template takes (one label of the last row is
// blank). Row by row: the means, the standard deviations and the z-scores, the areas and the
// totals.
constexpr const char* Palette[4][5] = {
    {"mean", "sd", "z-score", "percent-below", "total-scores"},
    {"mean2", " sd2", "z-score2", "percent-below2", "total-squares"},
    {"score", "number", "t-score", "percent-above", "sum-squares"},
    {"score2", "variance", "", "percent-between", nullptr},
};

// The fourth and fifth columns hold the longest names. Names longer in the user's language than
// these widths allow make the columns as wide as their names, sharing what room the frame has left.
constexpr int PaletteWidth[5] = {660, 840, 840, 1500, 1380};
constexpr int PaletteFirstLeft = 120;
// The palette frame is 5640 wide, so two margins of 120 and four gaps of 60 leave 5160 for the
// five columns.
constexpr int PaletteGap = 60;

// The place is relative to the parent, so frames inside the workshop are positioned from its
// corner and not from the window's.
QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setGeometry(place);
  return frame;
}

}  // namespace

Tu_Template::Tu_Template(ProgramWindows& windows)
    : QWidget(windows.FrameWidget(), Qt::Window), windows_(windows) {
  SetUpWindow(*this, "Tu_Template", tr("Tutorial:  How to Use Generic Template for Problem Solving"),
              TwipsSize(10560, 6480));
  // The size just set becomes the minimum and the maximum is lifted: the window may grow, but
  // cannot shrink below the fixed positions of its controls.
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  WhiteGround(*this);
  BuildTexts();
  BuildWorkshop();
  BuildPalette();
  // Buttons are 1095 wide and start 1215 apart, at 6960, 8175 and 9390, so this one stands in line
  // with the two that AddTopicNavigation places.
  ExampleCmd = TutorialButton(this, "ExampleCmd", tr("Example"), 6960, 5880);
  connect(ExampleCmd, &QPushButton::clicked, this, &Tu_Template::Example);
  const TopicNavigation navigation = AddTopicNavigation(this, windows_, 8175, 5880);
  MainCmd = navigation.MainCmd;
  DoneCmd = navigation.DoneCmd;
  CloseOnEscape(*this);
  // Runs last, since it hides labels that BuildTexts has created and then places the finished
  // window.
  Load();
}

void Tu_Template::BuildTexts() {
  ExplainLbl =
      ExplainText(this, "ExplainLbl",
                  tr("To solve a problem, you need to find out the given information from the problem "
                     "context, the  intermediate results and your final answer; and store each of them "
                     "in slots of the template."),
                  240, 120, 10080, 720);
  // The same bold font is used for the explanation and the sample problem, which share the strip
  // at the top of the window. They overlap, so one must be hidden while the other shows.
  QFont bold = ExplainLbl->font();
  bold.setPointSizeF(ScaledPoints(9.75));
  bold.setBold(true);
  ExplainLbl->setFont(bold);
  ExLbl1 = ExplainText(this, "ExLbl1", tr("Problem 1:"), 240, 120, 1080, 300);
  ExLbl2 = ExplainText(this, "ExLbl2",
                       tr("An IQ score above 115 is obtained by what proportion of the population (normally "
                          "distributed, mean = 100, standard  deviation = 15) ?"),
                       1320, 120, 9000, 600);
  ExLbl1->setFont(bold);
  ExLbl2->setFont(bold);
  // Fitting follows the font change because bold letters take more room; measured earlier, the
  // text would be fitted for the wrong type.
  for (QLabel* example : {ExLbl1, ExLbl2}) FitLabel(example, example->size());

  ExplainText(this, "Label1", tr("Each piece of information consists of two parts:"), 240, 960, 4080, 285);
  ExplainText(this, "Label2", tr("Variable "), 480, 1260, 840, 285);
  QLabel* variable = ExplainText(this, "Label3", TopicCaption("mean"), 1320, 1260, 960, 240);
  ExplainText(this, "Label4", tr("Value"), 2520, 1260, 600, 285);
  QLabel* value = ExplainText(this, "Label5", "50", 3120, 1260, 840, 240);
  // The same sunken panel as the real slots have, so the two samples look like what they describe.
  for (QLabel* sample : {variable, value}) sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  ExplainText(this, "Label6",
              tr("Variable names are fixed and availabe in the right bottom of the template. You can copy "
              "them to the designated slots by dragging them:"),
              240, 1680, 4080, 720);
  ExplainText(this, "Label7", tr("1. Move the mouse onto a variable name"), 480, 2400, 3840, 285);
  ExplainText(this, "Label8", tr("2. Press the left button down "), 480, 2670, 3840, 285);
  ExplainText(this, "Label9", tr("3. Drag the mouse to the designated slot and release it."), 480, 2940, 3840,
              480);
  ExplainText(this, "Label10", tr("Values have to be typed in by yourself. "), 240, 3420, 4080, 285);
  ExplainText(this, "Label11", tr("1. Click on a corresponding slot,"), 480, 3690, 3840, 285);
  ExplainText(this, "Label12", tr("2. Entry a value from the keyboard."), 480, 3960, 3840, 285);
  ExplainText(this, "Label13", tr("Erase a variable or a value:"), 240, 4440, 4080, 285);
  ExplainText(this, "Label14", tr("Double click the slots."), 480, 4710, 3840, 285);
  ExplainText(this, "Label15", tr("predefined variables"), 2400, 5280, 1800, 285);
  QLabel* keyboard = ExplainText(this, "KeyboardLbl",
                                 tr("By keyboard: Tab to a slot, press Space, choose a name with the "
                                    "arrows and Enter; Delete erases it."),
                                 240, 5040, 2040, 840);
  // It may grow down to the window's foot (nothing lies below it there) before its type gets smaller.
  FitLabel(keyboard, TwipsSize(2100, 1200), ScaledPoints(8));
}

namespace {

// Free functions have no tr(), so the class's translation context is named by hand. It must stay
// the same as the context in the QT_TRANSLATE_NOOP marks below, or the lookup finds nothing.
QString Words(const char* text) { return QCoreApplication::translate("lumetra::Tu_Template", text); }

// What a slot or box of the mock template is read as: its frame and row ("Given 2").
QString SlotWords(const QString& name) {
  // Object names carry a row counted from 0 and the words count from 1: "GLbl_1" gives "1", then
  // 2, hence "Given 2". A name without an underscore yields row 1, which the final query does not
  // use.
  const int underscore = name.lastIndexOf('_');
  const int row = name.mid(underscore + 1).toInt() + 1;
  if (name.startsWith("G")) return Words(QT_TRANSLATE_NOOP("lumetra::Tu_Template", "Given %1")).arg(row);
  // Two letters are tested so that the names match the query rows' "QLbl_" and "QText_". "FQLbl"
  // and "AnswerText" match neither test and fall through to the final query. Renaming a control
  // therefore changes what is read aloud.
  if (name.startsWith("QL") || name.startsWith("QT")) {
    return Words(QT_TRANSLATE_NOOP("lumetra::Tu_Template", "Query %1")).arg(row);
  }
  return Words(QT_TRANSLATE_NOOP("lumetra::Tu_Template", "Final query"));
}

}  // namespace

// Creates a variable slot and enters it in slots_, the list that makes the event filter and
// DropOnSlot treat a label as a slot. The frame owns the label; the list just refers to it.
QLabel* Tu_Template::Slot(QWidget* frame, const QString& name, int left, int top, int width) {
  auto* slot = new QLabel(frame);
  slot->setObjectName(name);
  // Dropped text is shown literally, even if it looks like markup.
  slot->setTextFormat(Qt::PlainText);
  // A label takes no focus by default. Without this, Tab could not reach the slot and SlotKey
  // would get no keys.
  slot->setFocusPolicy(Qt::StrongFocus);
  ShowFocusOf(slot);
  slot->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  slot->setIndent(2);
  slot->setGeometry(TwipsRect(left, top, width, RowHeight));
  slot->setAcceptDrops(true);
  slot->installEventFilter(this);
  slots_ << slot;
  // An empty slot needs its spoken name too. The object name must be set by now, because SetSlot
  // derives the place from it.
  SetSlot(slot, {});
  return slot;
}

void Tu_Template::SetSlot(QLabel* slot, const QString& caption) {
  slot->setText(caption);
  // Blank captions are read as "empty", whether the slot was erased or took the blank palette
  // name. A slot GLbl_0 holding "mean" is read as "Given 1 variable: mean".
  const QString variable = caption.trimmed().isEmpty() ? tr("empty") : caption.trimmed();
  // Both arguments go into one arg() call, so a percent sign and digit inside the caption are not
  // taken for a placeholder.
  NameControl(slot, tr("%1 variable: %2").arg(SlotWords(slot->objectName()), variable));
}

// A focused slot takes a name from the palette's list (Space, Enter, F4, Alt+Down), as the
// template's rows do; Delete or Backspace erases it.
bool Tu_Template::SlotKey(QLabel* slot, const QKeyEvent& key) {
  // Returns true when the key has been used, even if the list was closed without a choice. False
  // lets the key go on to the label, so Tab still moves the focus.
  if (OpensChoiceList(key)) {
    QStringList names;
    for (const DragLabel* name : PaletteLbl) {
      // The blank palette name is left out of the list; Delete does its work from the keyboard.
      if (!name->text().trimmed().isEmpty()) names << name->text().trimmed();
    }
    const int chosen = ChooseFromList(slot, names, "TopicList", "Variable names");
    slot->setFocus(Qt::PopupFocusReason);
    // A negative result means nothing was chosen, and the slot keeps what it had.
    if (chosen >= 0) DropOnSlot(slot, names[chosen]);
    return true;
  }
  if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) {
    SetSlot(slot, {});
    return true;
  }
  return false;
}

QLineEdit* Tu_Template::ValueBox(QWidget* frame, const QString& name, int left, int top, int width) {
  auto* box = new QLineEdit(frame);
  box->setObjectName(name);
  box->setAccessibleName(tr("%1 value").arg(SlotWords(name)));
  box->setGeometry(TwipsRect(left, top, width, RowHeight));
  box->setAcceptDrops(false);  // names go onto the variable slots only
  // The filter is needed for the double-click that clears the box; typing passes through it
  // untouched.
  box->installEventFilter(this);
  boxes_ << box;
  return box;
}

// Slot and value box are created in pairs, row by row. Qt's default Tab order follows creation, so
// the focus goes from a variable to its value and then to the next row. A slot starts at 120 and
// is 1320 wide, so values at 1500 leave a gap of 60.
void Tu_Template::BuildWorkshop() {
  Workshop = Frame(this, "Workshop", tr("Workshop"), TwipsRect(WorkshopLeft, WorkshopTop, 5880, 4200));
  GivenFrm = Frame(Workshop, "GivenFrm", tr("Given:"), TwipsRect(120, 240, 2760, 2280));
  for (int i = 0; i < GivenRows; ++i) {
    // The index in the object name is what SlotWords turns into the spoken row. With seven rows
    // the last starts at 300 + 6 * 270 = 1920 and ends at 2160, inside the frame's 2280.
    GLbl[i] = Slot(GivenFrm, QString("GLbl_%1").arg(i), 120, 300 + RowStep * i, 1320);
    GText[i] = ValueBox(GivenFrm, QString("GText_%1").arg(i), 1500, 300 + RowStep * i, 1140);
  }
  QueryFrm = Frame(Workshop, "QueryFrm", tr("Subgoals:"), TwipsRect(3000, 240, 2760, 1440));
  for (int i = 0; i < QueryRows; ++i) {
    QLbl[i] = Slot(QueryFrm, QString("QLbl_%1").arg(i), 120, 300 + RowStep * i, 1320);
    QText[i] = ValueBox(QueryFrm, QString("QText_%1").arg(i), 1500, 300 + RowStep * i, 1140);
  }
  FinalFrm = Frame(Workshop, "FinalFrm", tr("Final Goal:"), TwipsRect(3000, 1680, 2760, 840));
  FQLbl = Slot(FinalFrm, "FQLbl", 120, 270, 1320);
  AnswerLbl = ExplainText(FinalFrm, "AnswerLbl", tr("Answer:"), 1500, 270, 1140, 240);
  // The answer box stands one row step below its label, 540 against 270, and not beside it.
  AnswerText = ValueBox(FinalFrm, "AnswerText", 1500, 540, 1140);
}

// Works in two passes: the names are created without a width, then the columns are measured and
// laid out, because a column's width depends on the longest caption in it.
void Tu_Template::BuildPalette() {
  PaletteFrm = Frame(Workshop, "PaletteFrm", QString(), TwipsRect(120, 2640, 5640, 1320));
  PaletteFrm->setAccessibleName(tr("Variable names"));
  QPalette orange = PaletteFrm->palette();
  orange.setColor(QPalette::Window, QColor("orange"));
  PaletteFrm->setPalette(orange);
  // A child widget does not paint its Window colour unless this is on.
  PaletteFrm->setAutoFillBackground(true);
  std::array<std::vector<DragLabel*>, 5> columns;
  for (int row = 0; row < 4; ++row) {
    // The null entry ends the last row early, while the empty string still makes a label. That
    // gives 19 labels, one of them blank.
    for (int column = 0; column < 5 && Palette[row][column] != nullptr; ++column) {
      // Each name shows its topic in the user's language and drags its identity.
      auto* name = new DragLabel(QString(), PaletteFrm);
      const QString written(Palette[row][column]);
      // Splits the entry into topic and leading blanks: " sd2" becomes the topic "sd2" and the
      // prefix " ". An entry without leading blanks gets an empty prefix.
      name->ShowTopic(written.trimmed().toStdString(), written.left(written.indexOf(written.trimmed())));
      // The number is the list's size before this name is added, so names count from 0 row by row:
      // "mean" is 0 and "mean2" is 5.
      name->setObjectName(QString("PaletteLbl_%1").arg(PaletteLbl.size()));
      name->setAccessibleName(written.trimmed().isEmpty() ? tr("Blank name") : name->text().trimmed());
      // Row and height are final here; left edge and width stay 0 until the columns have been
      // measured.
      name->setGeometry(0, Twips(120 + RowStep * row), 0, Twips(RowHeight));
      columns[column].push_back(name);
      PaletteLbl << name;
    }
  }
  std::array<int, 5> needed{};
  std::array<int, 5> widths{};
  for (int column = 0; column < 5; ++column) {
    // Measured after ShowTopic has set the caption, so the width needed is that of the text in the
    // user's language.
    for (const DragLabel* name : columns[column]) needed[column] = std::max(needed[column], name->sizeHint().width());
    widths[column] = std::max(needed[column], Twips(PaletteWidth[column]));
  }
  const int room = PaletteFrm->width() - 2 * Twips(PaletteFirstLeft) - 4 * Twips(PaletteGap);
  auto sum = [](const std::array<int, 5>& values) { return std::accumulate(values.begin(), values.end(), 0); };
  // If the columns do not fit, the preset widths are dropped: each column gets what its names need
  // plus a fifth of the room left over. The presets alone add up to 5220 against 5160, so this
  // also happens with short names. If the names need more than the room, the share is 0 and the
  // columns keep their needed widths.
  if (sum(widths) > room) {
    const int share = std::max(0, room - sum(needed)) / 5;
    for (int column = 0; column < 5; ++column) widths[column] = needed[column] + share;
  }
  int left = Twips(PaletteFirstLeft);
  for (int column = 0; column < 5; ++column) {
    for (DragLabel* name : columns[column]) name->setGeometry(left, name->y(), widths[column], name->height());
    left += widths[column] + Twips(PaletteGap);
  }
  // From "predefined variables" to the palette.
  new ConnectorLines(this, {{QPoint(4200, 5400), QPoint(WorkshopLeft + 120, WorkshopTop + 3300)}});
}

// The general explanation shows; the example's texts wait for the Example button.
void Tu_Template::Load() {
  ExplainLbl->show();
  ExLbl1->hide();
  ExLbl2->hide();
  PlaceTopicWindow(*this);
}

// Slots are emptied through SetSlot and not by clear(), so that their spoken names change to
// "empty" as well.
void Tu_Template::EmptySlots() {
  for (QLabel* slot : slots_) SetSlot(slot, {});
  for (QLineEdit* box : boxes_) box->clear();
}

void Tu_Template::DropOnSlot(QLabel* slot, const QString& caption) {
  // Labels that are not slots are ignored. The caption is turned into its topic and back, so the
  // slot shows the topic's standard caption without the blanks a palette name may carry.
  if (slots_.contains(slot)) SetSlot(slot, TopicCaption(Trim(TopicOfCaption(caption))));
}

// The sample problem and its template filled as the tutor solves it: the share above 115 is
// 1 minus the area below z = 1, 1 - .8413 = .1587. The explanation gives way to it.
void Tu_Template::Example() {
  // Clears first because the example leaves given rows 4 to 7 and subgoals 3 and 4 unfilled; what
  // the student had put there would otherwise mix with the solution.
  EmptySlots();
  ExplainLbl->hide();
  ExLbl1->show();
  ExLbl2->show();
  const struct {
    QLabel* Slot;
    QLineEdit* Box;
    const char* Name;
    const char* Value;
  } filled[] = {
      {GLbl[0], GText[0], "mean", "100"},        {GLbl[1], GText[1], "sd", "15"},
      {GLbl[2], GText[2], "score", "115"},       {QLbl[0], QText[0], "z-score", "1"},
      {QLbl[1], QText[1], "percent-below", ".8413"},
      {FQLbl, AnswerText, "percent-above", ".1587"},
  };
  for (const auto& row : filled) {
    // These are topic names already, so they are turned into captions here and do not need
    // DropOnSlot's way back from a caption.
    SetSlot(row.Slot, TopicCaption(row.Name));
    FillBox(row.Box, LocalNumber(row.Value));
  }
}

// Slots take dropped names and are emptied by a double-click; so are the value boxes.
bool Tu_Template::eventFilter(QObject* watched, QEvent* event) {
  auto* slot = qobject_cast<QLabel*>(watched);
  // Value boxes pass through this filter too. The cast gives null for them, and the list keeps out
  // labels that are not slots.
  const bool isSlot = slot != nullptr && slots_.contains(slot);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      if (!isSlot) break;
      // Enter and move events both derive from QDropEvent, so one cast serves both. Qt delivers no
      // drop to a widget that has not accepted the drag; a drag without text is left unaccepted.
      if (static_cast<QDropEvent*>(event)->mimeData()->hasText()) {
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
      }
      break;
    case QEvent::Drop:
      if (!isSlot) break;
      DropOnSlot(slot, DroppedTopic(*static_cast<QDropEvent*>(event)->mimeData()));
      static_cast<QDropEvent*>(event)->acceptProposedAction();
      return true;
    case QEvent::KeyPress:
      // SlotKey's answer is the filter's answer: true stops the key here, false lets the slot
      // handle it as usual.
      if (isSlot) return SlotKey(slot, *static_cast<QKeyEvent*>(event));
      break;
    case QEvent::MouseButtonDblClick:
      if (isSlot) {
        SetSlot(slot, {});
        return true;
      }
      if (auto* box = qobject_cast<QLineEdit*>(watched); box && boxes_.contains(box)) {
        // Returning true keeps the double-click from the line edit, which would otherwise select a
        // word.
        box->clear();
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace lumetra
