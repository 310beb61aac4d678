/*
 * Opens the tutorial windows through a real WindowHub, works their controls with simulated mouse,
 * key and drop events, and checks the texts, windows and connector lines that result. The fixture
 * owns the shared state, the frame and the hub; tests ask the hub for a tutorial by number (0
 * template, 1 spreadsheet, 2 z-table) or for the contents, then look windows and controls up by
 * object name. Closed windows linger until Qt delivers their deferred deletion, so the code
 * delivers it explicitly before it counts windows or searches again. The guide-line test adds
 * geometry helpers that compare lines and texts in window coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "lessons/tutorials/tu_contents.h"
#include "lessons/tutorials/tu_spread.h"
#include "lessons/tutorials/tu_template.h"
#include "lessons/tutorials/tu_ztable.h"
#include "lessons/tutorials/tutorial_parts.h"
#include "tests/support/drop_events.h"
#include "tests/support/fake_ports.h"
#include "tests/support/in_language.h"
#include "tests/support/named_controls.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/text_colours.h"
#include "widgets/panels/sheet_grid.h"
#include "widgets/settings/text_size.h"
#include "workspace/generic.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::Drop;

// The tutorials opened through the program's windows, as the Help menus and the contents open them.
class TutorialsTest : public ::testing::Test {
 protected:
  TutorialsTest() {
    state.UserMode = StudentMode;
    frame.show();
  }

  // The tutorial windows still open, once closed ones are gone.
  QStringList OpenTutorials() {
    // Qt holds a deferred deletion back until control returns to the event loop. Delivering it
    // here keeps later searches by name from finding a closed window that merely awaits deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // The prefix covers the contents window as well as the topics, so Tu_Contents counts as an
      // open tutorial.
      if (window->isVisible() && window->objectName().startsWith("Tu_")) open << window->objectName();
    }
    return open;
  }
  template <typename Window>
  Window* Open(const char* name) {
    // Tutorials are top-level windows and yet children of the frame, which is why a search below
    // the frame finds them. The result is null when nothing matches, and the frame keeps
    // ownership.
    return frame.findChild<Window*>(name);
  }
  // Tests that the window exists, not that it is visible.
  bool ProblemWindowsOpen() const { return frame.findChild<QWidget*>("Generic") != nullptr; }
  // Defined further down because it uses the geometry helpers that follow the fixture.
  void ExpectGuideLinesOverNoText(double scale);

  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  // Stays last: the hub is built from the four members above it, and C++ destroys members in
  // reverse order, so they outlive it.
  WindowHub windows{state, frame, dialogs, response};
};

// However the student moves between them, one tutorial window at most is open.
TEST_F(TutorialsTest, NavigationLeavesOneTutorialOpen) {
  windows.ShowTutorialContents();
  EXPECT_EQ(OpenTutorials(), QStringList{"Tu_Contents"});

  const struct {
    const char* Picture;
    const char* Topic;
  } topics[] = {{"Image1", "Tu_Template"}, {"Image2", "Tu_Spread"}, {"Image3", "Tu_ZTable"}};
  for (const auto& topic : topics) {
    SCOPED_TRACE(topic.Topic);
    // The picture is clicked on the contents window, so each round has to come back there through
    // MainCmd before the next one starts.
    QTest::mouseClick(Open<QLabel>(topic.Picture), Qt::LeftButton);
    EXPECT_EQ(OpenTutorials(), QStringList{topic.Topic});
    QTest::mouseClick(Open<QWidget>(topic.Topic)->findChild<QPushButton*>("MainCmd"), Qt::LeftButton);
    EXPECT_EQ(OpenTutorials(), QStringList{"Tu_Contents"});
  }
  // A Help menu's tutorial replaces the one open.
  windows.ShowTutorial(1);
  windows.ShowTutorial(2);
  EXPECT_EQ(OpenTutorials(), QStringList{"Tu_ZTable"});
  // Replacing a tutorial closes a window too, but must not count as leaving the tutorials; the
  // problem windows come only with the Done click below.
  EXPECT_FALSE(ProblemWindowsOpen());

  QTest::mouseClick(Open<Tu_ZTable>("Tu_ZTable")->DoneCmd, Qt::LeftButton);
  EXPECT_TRUE(OpenTutorials().isEmpty());
  ASSERT_TRUE(ProblemWindowsOpen());
  EXPECT_EQ(frame.Area()->activeSubWindow()->widget()->objectName(), "Generic");
}

TEST_F(TutorialsTest, ContentsCancelAndTheCloseBoxLeadToTheProblemWindows) {
  windows.ShowTutorialContents();
  QTest::mouseClick(Open<Tu_Contents>("Tu_Contents")->CancelCmd, Qt::LeftButton);
  EXPECT_TRUE(OpenTutorials().isEmpty());
  EXPECT_TRUE(ProblemWindowsOpen());
}

TEST_F(TutorialsTest, ClosingTheOnlyWindowOpensTheProblemWindows) {
  windows.ShowTutorial(0);
  // No other tutorial takes the place of this one, unlike in a replacement, so its closing has to
  // bring the problem windows.
  Open<QWidget>("Tu_Template")->close();
  EXPECT_TRUE(OpenTutorials().isEmpty());
  EXPECT_TRUE(ProblemWindowsOpen());
}

TEST_F(TutorialsTest, TemplateSlotsTakeDropsAndDoubleClicksEmptyThem) {
  windows.ShowTutorial(0);
  auto* tutorial = Open<Tu_Template>("Tu_Template");
  EXPECT_TRUE(testing::UnnamedControls(*tutorial).isEmpty()) << testing::UnnamedControls(*tutorial).join(", ").toStdString();
  Drop(tutorial->GLbl[3], "variance");
  EXPECT_EQ(tutorial->GLbl[3]->text(), "variance");
  QTest::mouseDClick(tutorial->GLbl[3], Qt::LeftButton);
  EXPECT_EQ(tutorial->GLbl[3]->text(), "");

  QTest::keyClicks(tutorial->QText[1], "1.5");
  // A plain QLineEdit would only select the word under a double click; here the typed 1.5 must be
  // gone.
  QTest::mouseDClick(tutorial->QText[1], Qt::LeftButton);
  EXPECT_EQ(tutorial->QText[1]->text(), "");
  Drop(tutorial->GText[0], "mean");  // the value boxes take no names
  EXPECT_EQ(tutorial->GText[0]->text(), "");
}

// From the keyboard: Tab reaches a slot, Space opens the names as a list, typing and Enter choose
// one, Delete erases it; Escape closes the tutorial.
TEST_F(TutorialsTest, TemplateSlotsTakeNamesFromTheKeyboard) {
  windows.ShowTutorial(0);
  auto* tutorial = Open<Tu_Template>("Tu_Template");
  QLabel* slot = tutorial->GLbl[0];
  EXPECT_TRUE(slot->focusPolicy() & Qt::TabFocus);
  // Keyboard focus takes effect only in the active window, so the test activates the window and
  // waits before it gives the slot focus.
  QApplication::setActiveWindow(tutorial);
  ASSERT_TRUE(QTest::qWaitForWindowActive(tutorial));
  slot->setFocus(Qt::TabFocusReason);
  // Armed before Space is pressed, because that key press returns only once a name is chosen: the
  // lambda runs in the event loop that spins while the list is open. A failed ASSERT_NE leaves the
  // lambda, not the test.
  QTimer::singleShot(0, [tutorial] {
    auto* names = tutorial->findChild<QListWidget*>("TopicList");
    ASSERT_NE(names, nullptr);
    // Item views search by typed letters, so "sd" moves to the entry that begins with it and
    // Return takes it.
    QTest::keyClicks(names, "sd");
    QTest::keyClick(names, Qt::Key_Return);
  });
  QTest::keyClick(slot, Qt::Key_Space);
  EXPECT_EQ(slot->text(), "sd");
  // The spoken name follows the content and counts slots from 1, so index 0 is "Given 1".
  EXPECT_EQ(slot->accessibleName(), "Given 1 variable: sd");
  QTest::keyClick(slot, Qt::Key_Delete);
  EXPECT_EQ(slot->text(), "");
  EXPECT_EQ(slot->accessibleName(), "Given 1 variable: empty");
  QTest::keyClick(slot, Qt::Key_Escape);
  EXPECT_EQ(OpenTutorials(), QStringList());
}

// Example empties and fills the template and hides the explanation until the next opening.
TEST_F(TutorialsTest, TemplateExampleHidesTheExplanationUntilTheNextLoad) {
  windows.ShowTutorial(0);
  auto* tutorial = Open<Tu_Template>("Tu_Template");
  EXPECT_TRUE(tutorial->ExplainLbl->isVisible());
  EXPECT_FALSE(tutorial->ExLbl2->isVisible());
  // The example fills only slots 0 to 2, so a name in slot 5 shows whether it empties the template
  // first or just overwrites what it needs.
  Drop(tutorial->GLbl[5], "act");
  QTest::mouseClick(tutorial->ExampleCmd, Qt::LeftButton);
  EXPECT_FALSE(tutorial->ExplainLbl->isVisible());
  EXPECT_TRUE(tutorial->ExLbl1->isVisible());
  EXPECT_EQ(tutorial->GLbl[5]->text(), "");
  // Each name is followed by its value: three givens, two intermediate results, then the final
  // question and its answer.
  const QStringList filled = {tutorial->GLbl[0]->text(), tutorial->GText[0]->text(), tutorial->GLbl[1]->text(),
                              tutorial->GText[1]->text(), tutorial->GLbl[2]->text(), tutorial->GText[2]->text(),
                              tutorial->QLbl[0]->text(), tutorial->QText[0]->text(), tutorial->QLbl[1]->text(),
                              tutorial->QText[1]->text(), tutorial->FQLbl->text(), tutorial->AnswerText->text()};
  EXPECT_EQ(filled, QStringList({"mean", "100", "sd", "15", "score", "115", "z-score", "1", "percent-below",
                                 ".8413", "percent-above", ".1587"}));
  // An IQ above 115 is the right tail beyond z = (115 - 100) / 15 = 1: 1 - .8413 = .1587.
  const double above = 0.5 * std::erfc((115.0 - 100.0) / 15.0 / std::sqrt(2.0));
  // Half of erfc(z / sqrt(2)) is the normal curve's area above z; for z = 1 that is half of .3173.
  // QString::number writes a leading zero, which the template's own ".1587" lacks.
  EXPECT_EQ(QString::number(above, 'f', 4), "0.1587");
  EXPECT_EQ(QString::number(1 - above, 'f', 4), "0.8413");

  windows.ShowTutorial(0);
  tutorial = Open<Tu_Template>("Tu_Template");
  // The replaced template may hang below the frame until this runs. Afterwards exactly one must
  // remain, and the checks look it up anew instead of using a pointer taken before the deletion.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(frame.findChildren<Tu_Template*>().size(), 1);
  EXPECT_TRUE(frame.findChild<Tu_Template*>()->ExplainLbl->isVisible());
  EXPECT_EQ(frame.findChild<Tu_Template*>()->GLbl[0]->text(), "");
}

// The mock template teaches the template's own words: the topic names of its palette and the
// captions of its frames.
TEST_F(TutorialsTest, TemplateTutorialUsesTheTemplatesOwnNames) {
  windows.ShowTutorial(0);
  auto* tutorial = Open<Tu_Template>("Tu_Template");
  Generic generic(windows);
  auto captions = [](const QWidget& frame) {
    QStringList names;
    for (const DragLabel* label : frame.findChildren<DragLabel*>()) {
      if (!label->text().trimmed().isEmpty()) names << label->text();
    }
    // Sorted because the two windows may create their labels in different orders; duplicates stay,
    // so a name missing from one side still shows.
    names.sort();
    return names;
  };
  // The two windows name matching frames differently: the palette is Frame4 here, the query frame
  // Frame3 and the final frame Frame5.
  auto frameOf = [&](const char* name) { return generic.findChild<QGroupBox*>(name); };
  EXPECT_EQ(captions(*tutorial->PaletteFrm), captions(*frameOf("Frame4")));
  // Without a fixed count, two empty lists would also compare equal.
  EXPECT_EQ(captions(*tutorial->PaletteFrm).size(), 18);
  EXPECT_EQ(tutorial->GivenFrm->title(), frameOf("GivenFrm")->title());
  EXPECT_EQ(tutorial->QueryFrm->title(), frameOf("Frame3")->title());
  EXPECT_EQ(tutorial->FinalFrm->title(), frameOf("Frame5")->title());
  EXPECT_EQ(tutorial->AnswerLbl->text(), generic.findChild<QLabel*>("Label2")->text());
  for (const DragLabel* label : tutorial->PaletteFrm->findChildren<DragLabel*>()) {
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
}

class SpreadTutorialTest : public TutorialsTest {
 protected:
  void SetUp() override {
    windows.ShowTutorial(1);
    tutorial = Open<Tu_Spread>("Tu_Spread");
    // A fatal failure in SetUp skips the test body, which uses both pointers unchecked.
    ASSERT_NE(tutorial, nullptr);
    grid = tutorial->TableGrid;
  }
  // Rows count from 1 and columns from 0, as in CellText, while items count both from 0:
  // ClickCell(8, 2) means C8 and clicks item (7, 2). Scrolling comes first because the rectangle
  // of an item out of view lies outside the viewport, where a click would miss it.
  void ClickCell(int row, int column) {
    grid->scrollToItem(grid->item(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row - 1, column)).center());
  }
  void Type(const char* box, const QString& text) {
    auto* edit = tutorial->findChild<QLineEdit*>(box);
    // Typed keys go in at the cursor, so old text would otherwise stay in front of or behind the
    // new.
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  Tu_Spread* tutorial = nullptr;
  SheetGrid* grid = nullptr;
};

TEST_F(SpreadTutorialTest, ExampleWalksThroughTheColumnOfProducts) {
  const QString start = tutorial->GuideLbl->text();
  ClickCell(8, 2);
  EXPECT_EQ(tutorial->GuideLbl->text(), start) << "C8 before Example leaves the guide alone";

  QTest::mouseClick(tutorial->ExampleCmd, Qt::LeftButton);
  EXPECT_EQ(tutorial->GuideLbl->text(), "Now click the last row of the first two cloumns.");
  EXPECT_EQ(tutorial->GuideLbl->palette().color(QPalette::WindowText), ReadableRed);
  ClickCell(8, 0);
  EXPECT_EQ(grid->CellText(8, 0), " 7");
  ClickCell(8, 1);
  EXPECT_EQ(grid->CellText(8, 1), " 27");
  EXPECT_EQ(tutorial->GuideLbl->text(), "Now fill the formula as 'C = A * B'; then click 'GO'.");

  Type("Op1Text", "C");
  Type("Op2Text", "A");
  tutorial->findChild<QLineEdit*>("OperatorText")->setText("*");
  Type("Op3Text", "B");
  QTest::mouseClick(tutorial->findChild<QPushButton*>("GoCmd"), Qt::LeftButton);
  // Computed cells carry a leading blank, which the comparisons include. This is the third product
  // in the sum for C8.
  EXPECT_EQ(grid->CellText(3, 2), " 124");
  ClickCell(8, 2);
  EXPECT_EQ(grid->CellText(8, 2), " 1183");  // 23 + 75 + 124 + 368 + 312 + 165 + 116
  EXPECT_EQ(tutorial->GuideLbl->text(), "Congratulation. Play round by yourself.");
}

// Results keep every digit; a division by zero leaves its cell empty; drops on the grid do nothing.
TEST_F(SpreadTutorialTest, ResultsAreNotRoundedAndTheGridTakesNoDrops) {
  grid->SetCellText(1, 0, "2");
  grid->SetCellText(2, 0, "0");
  Type("Op1Text", "B");
  Type("Op2Text", "A");
  tutorial->findChild<QLineEdit*>("OperatorText")->setText("/");
  Type("Op3Text", "A");
  QTest::mouseClick(tutorial->findChild<QPushButton*>("GoCmd"), Qt::LeftButton);
  // B = A / A gives 2 / 2 = 1 in the first row; the second row would be 0 / 0 and stays empty.
  EXPECT_EQ(grid->CellText(1, 1), " 1");
  EXPECT_EQ(grid->CellText(2, 1), "");
  // No click on A8 came before: the total 2 + 0 is already there.
  EXPECT_EQ(grid->CellText(8, 0), " 2");
  Type("Op3Text", "3");
  QTest::mouseClick(tutorial->findChild<QPushButton*>("GoCmd"), Qt::LeftButton);
  // Only the third operand changed, so this is 2 / 3. Six characters are the blank, the point and
  // four digits; rounding to four places would have given .6667.
  EXPECT_EQ(grid->CellText(1, 1).left(6), " .6666");

  grid->SetCurrentCell(4, 3);
  testing::DropThroughWindow(grid->viewport(), "45");
  EXPECT_EQ(grid->CellText(4, 3), "");
}

// The z-table copy looks up as the tool does; its Done unloads the tool and keeps the tutorial.
TEST_F(TutorialsTest, ZTableCopyLooksUpAndItsDoneUnloadsTheTool) {
  // The tool is opened first so that the tutorial's Done has something to unload.
  windows.ShowZTable();
  windows.ShowTutorial(2);
  auto* tutorial = Open<Tu_ZTable>("Tu_ZTable");
  auto* list = tutorial->findChild<QListWidget*>("ZTableList");
  ASSERT_EQ(list->count(), 300);
  auto* area = tutorial->findChild<QLineEdit*>("AreaText");
  auto* z = tutorial->findChild<QLineEdit*>("ZScoreText");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(z->text(), "0.03");
  // An area under the curve is a proportion between 0 and 1, so 1.5 has to be refused.
  area->setText("1.5");
  QTest::mouseClick(tutorial->findChild<QPushButton*>("AGoCmd"), Qt::LeftButton);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().Text, "The input number is not valid.");

  QTest::mouseClick(tutorial->findChild<QPushButton*>("OKCmd"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame.findChild<QWidget*>("ZTable"), nullptr);
  EXPECT_EQ(OpenTutorials(), QStringList{"Tu_ZTable"});
  QTest::mouseClick(tutorial->findChild<QPushButton*>("OKCmd"), Qt::LeftButton);  // no tool open
  EXPECT_EQ(OpenTutorials(), QStringList{"Tu_ZTable"});
}

// Where a label's text stands in its window, as the label lays it out.
QRect TextPlace(const QLabel* label, const QWidget* window) {
  // With the label's own alignment and wrapping, the rectangle covers just the text: 50 pixels of
  // right-aligned text in a 200 pixel label start at 150, and a line may cross the blank part. The
  // window must be an ancestor of the label for mapTo to work.
  const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
  return text.translated(label->mapTo(window, QPoint()));
}

QRect Place(const QWidget* control, const QWidget* window) {
  return {control->mapTo(window, QPoint()), control->size()};
}

// How far a point lies outside a rectangle (0 on or inside it).
int Distance(const QRect& rect, const QPoint& point) {
  // Takes the larger of the horizontal and vertical gaps, not the diagonal. For a rectangle
  // spanning 10 to 20 both ways, the point (25, 23) has gaps 5 and 3, so the distance is 5.
  const int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
  const int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
  return std::max(dx, dy);
}

// Each red line of the spreadsheet and z-table tutorials starts beside its text and ends beside
// the control that text explains, and no point of it lies on any text of the window (labels,
// buttons, boxes, the grid's headings and cells) or on the z-table's numbers: in English and in
// German, at the smallest and the largest text size.
TEST_F(TutorialsTest, GuideLinesRunFromTheirTextsToBesideTheirTargetsOverNoText) {
  for (const char* code : {"en", "de"}) {
    const testing::InLanguage language(code);
    for (const double scale : {1.0, 2.0}) {
      SCOPED_TRACE(std::string(code) + " at " + std::to_string(scale));
      SetTextScale(scale);
      ExpectGuideLinesOverNoText(scale);
      // Reached even after a failed assertion in the helper, since ASSERT macros return only from
      // the function they stand in; the doubled size does not leak into later tests.
      SetTextScale(1.0);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

void TutorialsTest::ExpectGuideLinesOverNoText(double scale) {
  struct Guide {
    const char* from;
    const char* to;
  };
  // The order matters: guide i is compared with line i of the window's ConnectorLines. A text that
  // explains two controls, such as Label4, has one entry for each.
  const struct {
    int tutorial;
    const char* window;
    std::vector<Guide> guides;
  } tutorials[] = {
      {1, "Tu_Spread", {{"Label2", "TableGrid"}, {"Label5", "CopyCmd"}, {"Label6", "PasteCmd"},
                        {"Label7", "CleanCmd"}, {"Label3", "TableGrid"}, {"Label8", "GoCmd"},
                        {"Label9", "Op2Text"}, {"Label12", "Op3Text"}, {"Label10", "Text4"},
                        {"Label11", "GoCmd"}}},
      {2, "Tu_ZTable", {{"Label2", "ZTableList"}, {"Label3", "ZTableList"}, {"Label4", "ZGoCmd"},
                        {"Label4", "AreaText"}, {"Label6", "Label3_1"}}},
  };
  for (const auto& t : tutorials) {
    SCOPED_TRACE(t.window);
    windows.ShowTutorial(t.tutorial);
    auto* window = Open<QWidget>(t.window);
    ASSERT_NE(window, nullptr);
    auto* connectors = window->findChild<ConnectorLines*>("ConnectorLines");
    ASSERT_NE(connectors, nullptr);
    // The loop below indexes the guides by line number, so the counts must agree first.
    ASSERT_EQ(connectors->Lines().size(), static_cast<qsizetype>(t.guides.size()));
    // Everything a line must not cross.
    std::vector<std::pair<QString, QRect>> texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty()) texts.emplace_back(label->text(), TextPlace(label, window));
    }
    for (const QWidget* control : window->findChildren<QWidget*>()) {
      // Buttons, boxes and item views count with their whole area, not just their text, so a line
      // that ends inside its target fails as a crossing.
      const bool shows = qobject_cast<const QPushButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
                         qobject_cast<const QAbstractItemView*>(control);
      if (shows && control->isVisible()) texts.emplace_back(control->objectName(), Place(control, window));
    }
    for (qsizetype i = 0; i < connectors->Lines().size(); ++i) {
      const QLine line = connectors->Lines()[i];
      const Guide& guide = t.guides[static_cast<std::size_t>(i)];
      SCOPED_TRACE(guide.from);
      const auto* from = window->findChild<QLabel*>(guide.from);
      const auto* to = window->findChild<QWidget*>(guide.to);
      ASSERT_NE(from, nullptr);
      ASSERT_NE(to, nullptr) << guide.to;
      // The allowed gaps grow with the text: 8 pixels at the start and 3 at the end become 16 and
      // 6 at double size.
      EXPECT_LE(Distance(TextPlace(from, window), line.p1()), 8 * scale);
      EXPECT_LE(Distance(Place(to, window), line.p2()), 3 * scale) << guide.to;
      // Two samples for each pixel of the longer extent, so no pixel along the line is skipped: dx
      // = 30 and dy = -12 give 60 steps.
      const int steps = 2 * std::max(std::abs(line.dx()), std::abs(line.dy()));
      for (int k = 0; k <= steps; ++k) {
        // Multiplies before dividing because QPoint holds integers and rounds each result;
        // dividing first would turn a step of 30 / 60 into a whole pixel.
        const QPoint point = line.p1() + (line.p2() - line.p1()) * k / steps;
        for (const auto& [what, place] : texts) {
          // Shrinking by one pixel on each side lets a line touch a text's outermost pixels
          // without counting as a crossing.
          EXPECT_FALSE(place.adjusted(1, 1, -1, -1).contains(point))
              << "crosses " << what.toStdString() << " at " << point.x() << "," << point.y();
        }
      }
    }
    window->close();
  }
}

}  // namespace
}  // namespace lumetra
