/*
 * Drives the z-score table window through its real Qt controls, first alone and then as a child of
 * the workspace frame. The fixture builds a hub from a state, a frame and two recording fakes, and
 * hands that hub to the table. Tests put text in a box or click a list row, press a button, and
 * then read the other box, the list's current row and the recorded message boxes. The two boxes,
 * the list and the clipboard keep their contents within a test, so later steps often rest on what
 * earlier ones left. The last test builds its own frame and checks opening, menus, switching and
 * unloading.
 */
#include "tools/ztable.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/window_places.h"
#include "widgets/controls/mnemonics.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

class ZTableTest : public ::testing::Test {
 protected:
  // Controls are found by Qt object name and type, so the strings used in the tests must match the
  // names the window gives its controls. The name is added to the failure text because many
  // look-ups share this one line.
  template <typename Control>
  Control* Find(const char* name) {
    auto* control = table.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QLineEdit* ZScoreText() { return Find<QLineEdit>("ZScoreText"); }
  QLineEdit* AreaText() { return Find<QLineEdit>("AreaText"); }
  QListWidget* List() { return Find<QListWidget>("ZTableList"); }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // The row is scrolled into view first, because visualItemRect gives viewport coordinates and a
  // click outside the visible part would miss the row. The click goes to the viewport, the widget
  // that receives a list's mouse events.
  void ClickRow(int row) {
    QListWidgetItem* item = List()->item(row);
    List()->scrollToItem(item);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
  }
  void Trigger(const char* item) { Find<QAction>(item)->trigger(); }

  // Declaration order matters here: members are built from top to bottom, so the state, frame,
  // dialogs and response exist before the hub that takes them, and the hub before the table.
  // Destruction runs the other way, so the table goes first.
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  ZTable table{windows};
};

// Rows step by one hundredth from 0.01, so row r holds z = (r + 1) / 100: row 195 is 1.96 and row
// 299 is 3.00. Zero has no line of its own. Both boxes open with a single blank, not with empty
// text.
TEST_F(ZTableTest, ListsTheUpperHalfOfTheTable) {
  ASSERT_EQ(List()->count(), 300);
  EXPECT_EQ(List()->item(0)->text(), "0.01    .5040");
  EXPECT_EQ(List()->item(99)->text(), "1.00    .8413");
  EXPECT_EQ(List()->item(195)->text(), "1.96    .9750");
  EXPECT_EQ(List()->item(299)->text(), "3.00    .9987");
  EXPECT_EQ(ZScoreText()->text(), " ");
  EXPECT_EQ(AreaText()->text(), " ");
  EXPECT_EQ(table.windowTitle(), "Z-Score Table");
  // The window's own small type; the two headings in 12-point serif.
  EXPECT_DOUBLE_EQ(ZScoreText()->font().pointSizeF(), 8.25);
  EXPECT_DOUBLE_EQ(Find<QLabel>("Label4")->font().pointSizeF(), 8.25);
  EXPECT_DOUBLE_EQ(Find<QLabel>("Label3_0")->font().pointSizeF(), 12);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZTableTest, ARowClickedFillsBothBoxesAndTheAreaLooksBack) {
  ClickRow(195);
  EXPECT_EQ(ZScoreText()->text(), "1.96");
  EXPECT_EQ(AreaText()->text(), " .9750");
  // Overwrites the z-score so that the 1.96 expected next can come only from the area look-up, not
  // from the earlier click. The area still has its leading blank, which the look-up must accept.
  ZScoreText()->setText("0");
  Click("AGoCmd");
  EXPECT_EQ(ZScoreText()->text(), "1.96");
  ClickRow(299);
  EXPECT_EQ(ZScoreText()->text(), "3.00");
  EXPECT_EQ(AreaText()->text(), " .9987");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ZTableTest, AreaLookUpGivesTheLowerTabledZ) {
  // An area between two lines takes the smaller z: .95 lies between 1.64 (.9495) and 1.65 (.9505)
  // and gives 1.64. Below one half the symmetry of the curve is used: .025 becomes 1 - .025 =
  // .975, which is 1.96, and the sign is turned to give -1.96.
  const struct {
    const char* area;
    const char* z;
  } cases[] = {
      {".95", "1.64"}, {".975", "1.96"}, {" .9750", "1.96"}, {".025", "-1.96"}, {"0.5", "0.00"},
      {".9", "1.28"},  {".9991", "3.10"}, {".99999", "4.00"}, {"0.1587", "-1.00"},
  };
  for (const auto& c : cases) {
    AreaText()->setText(c.area);
    Click("AGoCmd");
    EXPECT_EQ(ZScoreText()->text(), c.z) << c.area;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// After a look-up the list shows the line of the z-score in the box: a negative z-score by its
// absolute value; a z-score the list does not hold leaves the list where it was.
TEST_F(ZTableTest, TheListFollowsALookUp) {
  // The order of the cases matters, since they share one list. The area .025 gives -1.96 and
  // leaves the list on row 195; 3.5 lies past the last line and 0 before the first, so both must
  // still find row 195.
  const struct {
    const char* box;
    const char* text;
    const char* go;
    int row;
  } cases[] = {
      {"ZScoreText", "1.00", "ZGoCmd", 99},  {"ZScoreText", "-1.5", "ZGoCmd", 149},
      {"AreaText", ".95", "AGoCmd", 163},    {"AreaText", ".025", "AGoCmd", 195},
      {"ZScoreText", "3.5", "ZGoCmd", 195},  {"ZScoreText", "0", "ZGoCmd", 195},
  };
  for (const auto& c : cases) {
    Find<QLineEdit>(c.box)->setText(c.text);
    Click(c.go);
    EXPECT_EQ(List()->currentRow(), c.row) << c.text;
  }
  EXPECT_EQ(ZScoreText()->text(), "0");  // the list never writes back into the boxes
}

TEST_F(ZTableTest, AreaOutsideTheOpenIntervalIsRefusedAndNothingChanges) {
  // Both ends are excluded, so 0 and 1 are refused like values further out. Blank and unreadable
  // text is refused with the same message, and the text typed stays in the box to be corrected.
  for (const char* area : {"1.5", "-0.2", "0", "1", "1.0000", "", " ", "abc", "-", "1e9999"}) {
    dialogs.shown.clear();
    ZScoreText()->setText("0.42");
    AreaText()->setText(area);
    Click("AGoCmd");
    // Must be fatal, because the lines below index the first recorded box. The list is cleared on
    // each pass, so the count belongs to this area alone.
    ASSERT_EQ(dialogs.shown.size(), 1u) << area;
    EXPECT_EQ(dialogs.shown[0].Text, "The input number is not valid.");
    EXPECT_EQ(dialogs.shown[0].Title, "Error");
    EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Exclamation);
    EXPECT_EQ(ZScoreText()->text(), "0.42") << area;
    EXPECT_EQ(AreaText()->text(), area);
  }
}

TEST_F(ZTableTest, ZLookUpTestsOneDigit) {
  // The digit check looks at a single leading digit, after a minus if the text starts with one. So
  // 4.5 is refused at once, while 12 passes on its 1 and is caught later by the range check of the
  // table. The first refusal leaves the area alone; the second also writes .0000.
  const struct {
    // A std::string rather than a literal, because one case is built at run time from a 1 and four
    // hundred zeros.
    std::string z;
    const char* area;
    const char* message;  // shown instead, or nullptr
  } cases[] = {
      {" ", ".5000", nullptr},  // a blank box reads as 0
      {"1", ".8413", nullptr},
      {"-1", ".1587", nullptr},
      {"-2.5", ".0062", nullptr},
      {"  1.96", ".9750", nullptr},
      {".5", ".6915", nullptr},
      {"3", ".9987", nullptr},
      {"3.5", ".9997", nullptr},  // a first digit 3 is converted
      {"abc", ".5000", nullptr},
      {"4.5", nullptr, "The Z number is too big."},
      {"-4.5", nullptr, "The Z number is too big."},
      {"9", nullptr, "The Z number is too big."},
      // Past the digit check, the table's own range check speaks and the area reads .0000.
      {"12", ".0000", "The Z-score is Out of Range."},
      {"39", ".0000", "The Z-score is Out of Range."},
      {" -5", ".0000", "The Z-score is Out of Range."},  // the minus is the tested character
      // Beyond the double range a z-score reads as the largest double, which the check sees.
      {"1e999", ".0000", "The Z-score is Out of Range."},
      {"-1e999", ".0000", "The Z-score is Out of Range."},
      {"1" + std::string(400, '0'), ".0000", "The Z-score is Out of Range."},
  };
  for (const auto& c : cases) {
    dialogs.shown.clear();
    // A marker no look-up can produce: if it is still there afterwards, the area box was not
    // written at all, which tells the early refusal from the .0000 of the range check.
    AreaText()->setText("kept");
    ZScoreText()->setText(QString::fromStdString(c.z));
    Click("ZGoCmd");
    EXPECT_EQ(AreaText()->text(), c.area != nullptr ? c.area : "kept") << c.z;
    if (c.message == nullptr) {
      EXPECT_TRUE(dialogs.shown.empty()) << c.z;
    } else {
      ASSERT_EQ(dialogs.shown.size(), 1u) << c.z;
      EXPECT_EQ(dialogs.shown[0].Text, c.message);
      EXPECT_EQ(dialogs.shown[0].Title, "Error");
      EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Exclamation);
    }
  }
}

// Return and the keypad's Enter are different keys in Qt, so one box is tried with each.
TEST_F(ZTableTest, EnterInABoxRunsItsGo) {
  QTest::keyClicks(ZScoreText(), "1");
  QTest::keyClick(ZScoreText(), Qt::Key_Return);
  EXPECT_EQ(AreaText()->text(), ".8413");
  // The first look-up left .8413 here, and typed keys would be added to that text instead of
  // replacing it.
  AreaText()->clear();
  QTest::keyClicks(AreaText(), ".95");
  QTest::keyClick(AreaText(), Qt::Key_Enter);
  EXPECT_EQ(ZScoreText()->text(), "1.64");
}

TEST_F(ZTableTest, CopyAndPasteActOnTheBoxClickedLast) {
  ZScoreText()->setText("1.00");
  AreaText()->setText(" .8413");
  // Before either box is clicked, the z-score box.
  Trigger("CopyItem");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.00");

  QTest::mouseClick(AreaText(), Qt::LeftButton);
  EXPECT_EQ(table.ActiveBox(), ZTable::AreaBox);
  Trigger("CopyItem");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), " .8413");
  // Row 4 is z 0.05 with area .5199. The click rewrites both boxes, yet the copy below must still
  // take the area.
  ClickRow(4);  // a list click leaves the active box
  Trigger("CopyItem");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), " .5199");

  QGuiApplication::clipboard()->setText(".95");
  Trigger("PasteItem");
  EXPECT_EQ(AreaText()->text(), ".95");
  // Pasting replaces the text of the active box but starts no look-up: the z-score is still the
  // 0.05 of the clicked row, although the area is now .95.
  EXPECT_EQ(ZScoreText()->text(), "0.05");

  QTest::mouseClick(ZScoreText(), Qt::LeftButton);
  QGuiApplication::clipboard()->setText("-1.5");
  Trigger("PasteItem");
  EXPECT_EQ(ZScoreText()->text(), "-1.5");
  EXPECT_EQ(AreaText()->text(), ".95");
}

TEST_F(ZTableTest, HelpExplainsTheTwoWays) {
  Click("HelpCmd");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Title, "Help");
  EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Exclamation);
  EXPECT_EQ(dialogs.shown[0].Text,
            "Click the right number in the table; Or type in a number in an appropriate box and then click 'Go'");
}

// In the running program: the Tools menu of the workspace opens the z-table once as a child of
// the frame, with its own menus; "Template" brings the workspace back; "Done" unloads the table,
// so the next opening starts afresh.
TEST(ZTableInFrame, OpensFromTheToolsMenuAndDoneUnloadsIt) {
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  frame.show();
  windows.ShowGeneric();
  // The workspace is the one child window at this point, so the active one can be remembered for
  // the comparisons below.
  QMdiSubWindow* workspace = frame.Area()->activeSubWindow();
  QAction* zTableItem = frame.findChild<QAction*>("ZTableItem");
  ASSERT_NE(zTableItem, nullptr);

  // Triggered twice on purpose: the second time must bring up the open table instead of adding a
  // third child window.
  zTableItem->trigger();
  zTableItem->trigger();
  ASSERT_EQ(frame.Area()->subWindowList().size(), 2);
  QMdiSubWindow* window = frame.Area()->activeSubWindow();
  auto* table = qobject_cast<ZTable*>(window->widget());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(window->windowTitle(), "Z-Score Table");
  for (const char* name : {"CueCmd", "DoneCmd", "AnswerText"}) {
    const QWidget* control = workspace->findChild<QWidget*>(name);
    // The table must open beside these controls, so that the student can still read and use them.
    // Both rectangles are compared in the coordinates of the frame's client area.
    EXPECT_FALSE(window->geometry().intersects(InClientArea(*control, *frame.Area()))) << name;
  }
  QStringList menus;
  for (QAction* menu : frame.menuBar()->actions()) menus << WithoutMnemonic(menu->text());
  EXPECT_EQ(menus, (QStringList{"Program", "Edit", "Help"}));

  table->findChild<QAction*>("ItemTemplate")->trigger();
  EXPECT_EQ(frame.Area()->activeSubWindow(), workspace);

  // Leaves a trace in the box: if the old window were merely hidden and shown again, .95 would
  // turn up after reopening instead of the opening blank.
  table->findChild<QLineEdit*>("AreaText")->setText(".95");
  QTest::mouseClick(table->findChild<QPushButton*>("OKCmd"), Qt::LeftButton);
  EXPECT_EQ(frame.Area()->subWindowList(), QList<QMdiSubWindow*>{workspace});
  // Deferred deletions wait for an event loop, which this test does not run, so they are delivered
  // by hand. The old table is then really gone before the next one opens.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  zTableItem->trigger();
  ASSERT_EQ(frame.Area()->subWindowList().size(), 2);
  auto* reopened = qobject_cast<ZTable*>(frame.Area()->activeSubWindow()->widget());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->findChild<QLineEdit*>("AreaText")->text(), " ");
  EXPECT_EQ(reopened->findChild<QListWidget*>("ZTableList")->count(), 300);
}

}  // namespace
}  // namespace lumetra
