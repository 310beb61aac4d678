// The lesson windows with the program speaking German: every state of every lesson, tutor,
// demonstration, exercise and tutorial shows German only, whole and at a readable size, at the
// smallest and the largest text size; and their numbers are shown and read with a decimal comma.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "lessons/computation/cd_range.h"
#include "lessons/computation/cd_score.h"
#include "lessons/computation/cm_freq.h"
#include "lessons/computation/cm_range.h"
#include "lessons/computation/cm_score.h"
#include "lessons/computation/cp_atoz.h"
#include "lessons/computation/cp_compare.h"
#include "lessons/computation/cp_ztoa.h"
#include "lessons/computation/cs_ztos.h"
#include "lessons/computation/cz_value.h"
#include "lessons/computation/drag_text_box.h"
#include "lessons/concept/exercise.h"
#include "lessons/concept/instruct.h"
#include "lessons/demos/t_nd1.h"
#include "lessons/demos/t_nd2.h"
#include "lessons/tutorials/tu_contents.h"
#include "lessons/tutorials/tu_spread.h"
#include "lessons/tutorials/tu_template.h"
#include "lessons/tutorials/tu_ztable.h"
#include "tests/support/animations.h"
#include "tests/support/fake_ports.h"
#include "tests/support/in_language.h"
#include "tutor/exercises.h"
#include "widgets/controls/language.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/twips.h"
#include "widgets/settings/text_size.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// Words of the English texts of these windows that no German text of them uses. A text that
// shows one is still English.
const QSet<QString> kEnglishWords = {
    "the",         "and",         "of",           "to",         "is",          "are",      "you",
    "your",        "click",       "button",       "next",       "back",        "score",    "scores",
    "mean",        "area",        "below",        "above",      "between",     "value",    "values",
    "with",        "for",         "from",         "this",       "that",        "what",     "table",
    "done",        "exit",        "cancel",       "total",      "number",      "students", "sum",
    "square",      "variance",    "deviation",    "percentile", "formula",     "example",  "tutorial",
    "guide",       "press",       "any",          "go",         "explanation", "picture",  "graph",
    "curve",       "normal",      "distribution", "lesson",     "exercise",    "coach",    "response",
    "step",        "heads",       "explore",      "update",     "features",    "contents", "welcome",
    "template",    "spreadsheet", "cells",        "given",      "query",       "final",    "answer",
    "workshop",    "blank",       "main",         "error",      "box",         "boxes",    "problem",
    "computation", "instruction", "basic",        "concept",    "scratch",     "paper",    "attributes",
    "people",      "age",         "freq",         "mid",        "grid",        "worked",   "panel",
    "icon",        "lines",       "page",         "right",      "wrong",
};

// Takes the text apart into runs of the letters A to Z, lowers them and looks each up, so the
// entries of the list must be lower case, and one hit is enough. An umlaut ends a run as a space
// does: "für" is looked up as "f" and "r". A new entry must therefore match no such piece of a
// German word either. The text comes in as a copy, so dropping its soft hyphens leaves the
// caller's string as it was.
bool SoundsEnglish(QString text) {
  static const QRegularExpression word("[A-Za-z]+");
  text.remove(QChar(0x00AD));  // a soft hyphen is no end of a word
  for (auto match = word.globalMatch(text); match.hasNext();) {
    if (kEnglishWords.contains(match.next().captured().toLower())) return true;
  }
  return false;
}

// Lays the text out again in the label's own font and compares the space it takes with the space
// inside the label's frame. Wrapped text can fail in both directions: too many lines make it too
// high, and one long word that cannot be broken makes it too wide.
bool ShowsAll(const QLabel& label) {
  const QRect room = label.contentsRect();
  const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  // Only the width is a real limit here. The height of 10000 leaves the text free to run on, so
  // that the result tells how high it would like to be.
  const QRect needed =
      label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, label.text());
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// A cell that was never filled has no item, so item() gives null for it; such cells and empty ones
// are left out. The grid still owns the items, and the pointers hold only as long as it keeps
// them.
std::vector<const QTableWidgetItem*> ItemsOf(const QTableWidget& grid) {
  std::vector<const QTableWidgetItem*> items;
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QTableWidgetItem* item = grid.item(row, column);
      if (item != nullptr && !item->text().isEmpty()) items.push_back(item);
    }
  }
  return items;
}

// What the student reads in the window now: what it shows and what a screen reader says.
QStringList ShownTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // Asks whether the control would show once the window does, so a control that is put away, or
    // sits in a parent that is, does not count in this state.
    if (!control->isVisibleTo(&window)) continue;
    texts << AccessibleNameOf(const_cast<QWidget*>(control))
          << AccessibleDescriptionOf(const_cast<QWidget*>(control)) << control->toolTip();
    if (auto* label = qobject_cast<const QLabel*>(control)) texts << label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) texts << button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) texts << group->title();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) texts << box->text();
    if (auto* page = qobject_cast<const QPlainTextEdit*>(control)) texts << page->toPlainText();
    // Cells are items, not widgets, so the search for child widgets does not find them and they
    // are read from the grid.
    if (auto* grid = qobject_cast<const QTableWidget*>(control)) {
      for (const QTableWidgetItem* item : ItemsOf(*grid)) texts << item->text();
    }
  }
  texts.removeAll(QString());
  return texts;
}

// What does not show whole or is too small to read: labels, captions, frame titles, grid cells.
QStringList Unreadable(const QWidget& window) {
  // Worked out at each call, because the walk below changes the text scale between its rounds. The
  // hundredth of a point keeps a size that comes back slightly rounded from being reported.
  const qreal smallest = ScaledPoints(8) - 0.01;
  QStringList found;
  // QFontInfo tells the size of the font really used, which can differ from the size asked for.
  auto tooSmall = [smallest](const QFont& font) { return QFontInfo(font).pointSizeF() < smallest; };
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    if (auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
      if (!ShowsAll(*label)) found << "cut: " + label->text();
      if (tooSmall(label->font())) found << "small: " + label->text();
    }
    if (auto* button = qobject_cast<const QPushButton*>(control); button && !button->text().isEmpty()) {
      // The caption needs some room beside it for the button's edges, so 60 twips are added to its
      // width. Buttons and frame titles are checked for width only, labels for room and size,
      // cells for size only.
      if (button->fontMetrics().horizontalAdvance(button->text()) + Twips(60) > button->width()) {
        found << "cut: " + button->text();
      }
    }
    if (auto* group = qobject_cast<const QGroupBox*>(control)) {
      if (group->fontMetrics().horizontalAdvance(group->title()) + Twips(120) > group->width()) {
        found << "cut: " + group->title();
      }
    }
    if (auto* grid = qobject_cast<const QTableWidget*>(control)) {
      for (const QTableWidgetItem* item : ItemsOf(*grid)) {
        // An item without a font of its own returns a default font from font(), not the grid's, so
        // the grid has to be asked in that case.
        const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
        if (tooSmall(font)) found << "small: " + item->text();
      }
    }
  }
  return found;
}

class GermanLessonsTest : public ::testing::Test {
 protected:
  // Declared first, so the language is set before the frame and the windows are built, and put
  // back only after they are gone.
  testing::InLanguage german{"de"};
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  // Built from the four members above, so it has to stay below them.
  WindowHub windows{state, frame, dialogs, response};
};

// Finds the button by its object name and clicks it as a mouse would, so a disabled button takes
// no notice. Animations are run to their end so that the next look sees the state at rest. A
// failed ASSERT leaves only this function: the calling test goes on.
void Press(QWidget& window, const char* name) {
  auto* button = window.findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(testing::FinishAnimations(window));
}

// A window and the presses that take it through its states; each state is looked at.
struct Walk {
  QString Name;
  // Makes a new window at each call, since each walk is run once for each text size.
  std::function<std::unique_ptr<QWidget>()> Open;
  // The window is looked at before the first step and after each one, so an empty list still gives
  // one look.
  std::vector<std::function<void(QWidget&)>> Steps;
};

// The returned function keeps the pointer, not a copy of the name, so pass a string literal.
std::function<void(QWidget&)> Pressing(const char* button) {
  return [button](QWidget& window) { Press(window, button); };
}

// Every answer box of a tutor clicked, so each shows its worked value.
void ClickEveryBox(QWidget& window) {
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->isVisible()) QTest::mouseClick(box, Qt::LeftButton);
  }
}

TEST_F(GermanLessonsTest, EveryStateOfEveryLessonWindowIsGermanWholeAndReadable) {
  std::vector<Walk> walks;
  for (int topic : {1, 2, 4, 5, 6}) {
    walks.push_back({QString("lesson %1").arg(topic),
                     [this, topic] {
                       // Set when the window is opened, not when the list is built: all walks
                       // share one state, which would otherwise hold the last topic, 6, for each
                       // lesson.
                       state.LessonTopic = topic;
                       return std::make_unique<Instruct>(windows);
                     },
                     {}});
    for (int page = 0; page < 6; ++page) walks.back().Steps.push_back(Pressing("NextCmd"));
    for (int step = 0; step < 3; ++step) walks.back().Steps.push_back(Pressing("AnimateCmd"));
  }
  for (int no = 1; no <= ExerciseCount; ++no) {
    walks.push_back({QString("exercise %1").arg(no),
                     [this, no] {
                       state.ExerciseNo = no;
                       return std::make_unique<Exercise>(windows);
                     },
                     {Pressing("CoachCmd")}});
  }
  // Adds a walk for a tutor: Next up to its last step, then a click in each box. With a last step
  // of 5 that makes six steps and seven looks.
  auto tutor = [&](const char* name, std::function<std::unique_ptr<ComputationTutor>()> open) {
    Walk walk{name, [open] { return std::unique_ptr<QWidget>(open().release()); }, {}};
    // A tutor is opened here just to ask for its last step and is gone again at the end of the
    // line.
    const int steps = open()->LastStep();
    for (int step = 0; step < steps; ++step) walk.Steps.push_back(Pressing("NextCmd"));
    walk.Steps.push_back(ClickEveryBox);
    walks.push_back(std::move(walk));
  };
  tutor("CM_Score", [this] { return std::make_unique<CM_Score>(windows); });
  tutor("CM_Freq", [this] { return std::make_unique<CM_Freq>(windows); });
  tutor("CM_Range", [this] { return std::make_unique<CM_Range>(windows); });
  tutor("CD_Score", [this] { return std::make_unique<CD_Score>(windows); });
  tutor("CD_Range", [this] { return std::make_unique<CD_Range>(windows); });
  tutor("CZ_Value", [this] { return std::make_unique<CZ_Value>(windows); });
  tutor("CS_ZtoS", [this] { return std::make_unique<CS_ZtoS>(windows); });
  tutor("CP_ZtoA", [this] { return std::make_unique<CP_ZtoA>(windows); });
  tutor("CP_AtoZ", [this] { return std::make_unique<CP_AtoZ>(windows); });
  tutor("CP_Compare", [this] { return std::make_unique<CP_Compare>(windows); });
  walks.push_back({"T_ND1", [this] { return std::make_unique<T_ND1>(windows); },
                   {Pressing("PileCmd"), Pressing("PileCmd"), Pressing("PileCmd"), Pressing("PileCmd")}});
  walks.push_back({"T_ND2", [this] { return std::make_unique<T_ND2>(windows); },
                   {Pressing("FeaturesCmd"), Pressing("FeaturesCmd"), Pressing("ChangeCmd"),
                    [](QWidget& window) {
                      // A mean above 4 is off the curve's scale, so 7 brings up the guide line
                      // that says so, a text the earlier steps do not show.
                      window.findChild<QScrollBar*>("NewMean")->setValue(7);
                      Press(window, "ChangeCmd");
                    }}});
  walks.push_back({"Tu_Contents", [this] { return std::make_unique<Tu_Contents>(windows); }, {}});
  walks.push_back({"Tu_Template", [this] { return std::make_unique<Tu_Template>(windows); },
                   {Pressing("ExampleCmd")}});
  walks.push_back({"Tu_Spread", [this] { return std::make_unique<Tu_Spread>(windows); },
                   {Pressing("ExampleCmd")}});
  walks.push_back({"Tu_ZTable", [this] { return std::make_unique<Tu_ZTable>(windows); }, {}});

  for (double size : {SmallestTextScale, LargestTextScale}) {
    SetTextScale(size);
    QStringList english;
    QStringList unreadable;
    for (const Walk& walk : walks) {
      const std::unique_ptr<QWidget> window = walk.Open();
      window->show();
      // Step 0 is the window as it opens; from then on step n looks at what the n-th press left.
      for (std::size_t step = 0; step <= walk.Steps.size(); ++step) {
        if (step > 0) walk.Steps[step - 1](*window);
        const QString where = QString("%1, step %2: ").arg(walk.Name).arg(step);
        for (const QString& text : ShownTexts(*window)) {
          if (SoundsEnglish(text)) english << where + text;
        }
        for (const QString& text : Unreadable(*window)) unreadable << where + text;
      }
    }
    // Put back before the checks, so that the tests that follow start at the normal size.
    SetTextScale(1.0);
    // Each entry begins with its walk and step, so only repeats within one state fall away; a text
    // that stays through several steps is listed for each.
    english.removeDuplicates();
    unreadable.removeDuplicates();
    EXPECT_TRUE(english.isEmpty()) << size << "\n" << english.join("\n").toStdString();
    EXPECT_TRUE(unreadable.isEmpty()) << size << "\n" << unreadable.join("\n").toStdString();
  }
}

// What the student sees and what the window reads, with a decimal comma: a tutor's worked values,
// a percentile typed "0,95" and a z-score "-2,5", an exercise's value "7,8", the template
// tutorial's names, the curve demonstration's strip width.
TEST_F(GermanLessonsTest, NumbersAreShownAndReadWithADecimalCommaAndTopicsByTheirGermanNames) {
  {
    CD_Score tutor(windows);
    QTest::mouseClick(tutor.VarText, Qt::LeftButton);
    QTest::mouseClick(tutor.SDText, Qt::LeftButton);
    EXPECT_EQ(tutor.VarText->text(), "8,25");
    // The square root of 8.25 is 2.872, shown with two decimals.
    EXPECT_EQ(tutor.SDText->text(), "2,87");
  }
  {
    CP_AtoZ tutor(windows);
    Press(tutor, "NextCmd");
    QTest::keyClicks(tutor.AreaText, "0,95");
    Press(tutor, "NextCmd");
    EXPECT_EQ(tutor.ZScoreText->text(), "1,64");
    EXPECT_TRUE(dialogs.shown.empty());
    tutor.ZTableList->setCurrentRow(0);
    // Choosing a row from code sends no itemClicked, so the signal is sent by hand.
    emit tutor.ZTableList->itemClicked(tutor.ZTableList->item(0));
    EXPECT_EQ(tutor.ZTableList->item(0)->text().left(4), "0,01");
    // The normal area below z = 0.01 is 0.5040.
    EXPECT_EQ(tutor.AreaText->text(), "0,5040");
  }
  {
    CP_ZtoA tutor(windows);
    for (int press = 0; press < 3; ++press) Press(tutor, "NextCmd");
    tutor.ZScoreText->setText("-2,5");
    Press(tutor, "NextCmd");
    EXPECT_EQ(tutor.AreaText->text(), "0,0062");
  }
  {
    state.ExerciseNo = 1;
    Exercise exercise(windows);
    for (int i = 0; i < 3; ++i) exercise.ValueText[i]->setText(QStringList{"78", "10", "7,8"}[i]);
    EXPECT_EQ(exercise.AttrLbl[2]->text(), QString::fromStdString(ShownExerciseName("Mean")));
    QTest::mouseClick(exercise.DoneCmd, Qt::LeftButton);
    // The dialogs are shared by all blocks of this test, so three means one for each value and
    // none from the tutors before. The check also guards the index below.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    // The verdict is built with a decimal point, so this holds only if the typed "7,8" was read as
    // 7.8, which is 78 / 10.
    EXPECT_EQ(dialogs.shown[2].Text, ExerciseVerdict("Mean", "7.8", "7.8"));
    QTest::mouseClick(exercise.CoachCmd, Qt::LeftButton);
    EXPECT_EQ(exercise.ValueText[2]->text(), "7,8");
  }
  {
    Tu_Template tutorial(windows);
    EXPECT_EQ(tutorial.PaletteLbl[0]->text(), TopicCaption("mean"));
    // Without this, a caption that merely handed back the internal name would pass the line above.
    EXPECT_NE(tutorial.PaletteLbl[0]->text(), "mean");
    tutorial.DropOnSlot(tutorial.GLbl[3], "variance");
    EXPECT_EQ(tutorial.GLbl[3]->text(), TopicCaption("variance"));
    QTest::mouseClick(tutorial.ExampleCmd, Qt::LeftButton);
    EXPECT_EQ(tutorial.AnswerText->text(), "0,1587");
  }
  {
    T_ND2 demonstration(windows);
    // The same label reads " .05" in English; German adds the zero and drops the leading space.
    EXPECT_EQ(demonstration.StepLable->text(), "0,05");
  }
}

}  // namespace
}  // namespace lumetra
