// A student who uses only the keyboard reaches every control and never gets stuck: Tab leaves the
// spreadsheet's grid, the calculator's keys and the tutorials' pictures take the focus, Escape
// closes each tool.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/program_run.h"
#include "widgets/panels/sheet_grid.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

class KeyboardTest : public ::testing::Test, protected testing::ProgramRun {
 protected:
  KeyboardTest() {
    state.UserMode = StudentMode;
    Start();
    frame.show();
    frame.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
  }

  // The names of the controls that Tab visits from the focused one, count of them.
  QStringList TabWalk(int count) {
    QStringList walked;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(frame.windowHandle(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      walked << (focused != nullptr ? focused->objectName() : QString("nothing"));
    }
    return walked;
  }
  QStringList OpenChildren() {
    QStringList open;
    for (QMdiSubWindow* child : frame.Area()->subWindowList()) {
      if (child->isVisible()) open << child->widget()->objectName();
    }
    return open;
  }
};

// The arrow keys move between the cells; Tab goes on along the formula line, where Space on an
// operator sign puts it into the operation box, and on to the buttons.
TEST_F(KeyboardTest, TabLeavesTheSpreadsheetGridForTheFormulaLine) {
  windows->ShowSpread();
  auto* grid = frame.findChild<SheetGrid*>("TableGrid");
  ASSERT_NE(grid, nullptr);
  grid->setFocus(Qt::TabFocusReason);
  grid->SetCurrentCell(1, 0);
  QTest::keyClick(frame.windowHandle(), Qt::Key_Right);
  QTest::keyClick(frame.windowHandle(), Qt::Key_Down);
  EXPECT_EQ(grid->CurrentRow(), 2);
  EXPECT_EQ(grid->currentColumn(), 1);
  EXPECT_EQ(TabWalk(13), (QStringList{"Op1Text", "Op2Text", "OperatorText", "Op3Text", "Text2", "Text3", "Text4",
                                      "Text5", "GoCmd", "CopyCmd", "PasteCmd", "CleanCmd", "TableGrid"}));
  frame.findChild<QWidget*>("Text4")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(frame.windowHandle(), Qt::Key_Space);
  EXPECT_EQ(frame.findChild<QLineEdit*>("OperatorText")->text(), "*");
}

// Tab walks the calculator's keys row by row; Space presses the focused key, typed keys still
// work, and Escape closes the window.
TEST_F(KeyboardTest, TheCalculatorsKeysTakeTheFocus) {
  windows->ShowCalculator();
  QWidget* calculator = frame.findChild<QWidget*>("Calculator");
  ASSERT_NE(calculator, nullptr);
  calculator->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(TabWalk(5), (QStringList{"Number_7", "Number_8", "Number_9", "Cancel", "CancelEntry"}));
  frame.findChild<QWidget*>("Number_4")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(frame.windowHandle(), Qt::Key_Space);
  QTest::keyClick(frame.windowHandle(), Qt::Key_Plus);
  QTest::keyClick(frame.windowHandle(), Qt::Key_2);
  QTest::keyClick(frame.windowHandle(), Qt::Key_Return);
  EXPECT_EQ(frame.findChild<QLabel*>("Readout")->text(), "6");
}

// Escape closes each tool, wherever the focus is in it; the workspace stays.
TEST_F(KeyboardTest, EscapeClosesEachTool) {
  windows->OpenProblemWindows();
  const std::pair<void (WindowHub::*)(), const char*> tools[] = {
      {&WindowHub::ShowSpread, "Op3Text"}, {&WindowHub::ShowZTable, "ZTableList"}, {&WindowHub::ShowCalculator, "Number_5"}};
  for (const auto& [show, control] : tools) {
    SCOPED_TRACE(control);
    ((*windows).*show)();
    QWidget* focused = frame.findChild<QWidget*>(control);
    ASSERT_NE(focused, nullptr);
    focused->setFocus(Qt::TabFocusReason);
    const QString tool = focused->window() == &frame ? OpenChildren().last() : QString();
    QTest::keyClick(frame.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(OpenChildren().contains(tool)) << tool.toStdString();
    EXPECT_TRUE(OpenChildren().contains("Generic"));
  }
}

// In the spreadsheet's grid, Escape first takes back what is being typed into a cell; on a finished
// cell it closes the spreadsheet, as everywhere in a tool.
TEST_F(KeyboardTest, EscapeInTheGridTakesTheTypingBackBeforeItClosesTheSpreadsheet) {
  windows->OpenProblemWindows();
  windows->ShowSpread();
  auto* grid = frame.findChild<SheetGrid*>("TableGrid");
  ASSERT_NE(grid, nullptr);
  grid->SetCellText(1, 0, "9");
  grid->setFocus(Qt::TabFocusReason);
  grid->SetCurrentCell(1, 0);
  QTest::keyClick(frame.windowHandle(), Qt::Key_1);
  EXPECT_EQ(grid->CellText(1, 0), "1");
  QTest::keyClick(frame.windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(grid->CellText(1, 0), "9");
  EXPECT_TRUE(OpenChildren().contains("Spread"));
  QTest::keyClick(frame.windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(OpenChildren().contains("Spread"));
}

// The contents' pictures take the focus, and Enter or Space opens their tutorial.
TEST_F(KeyboardTest, TheTutorialPicturesOpenWithEnterOrSpace) {
  for (const auto& [key, picture, tutorial] : {std::tuple{Qt::Key_Return, "Image1", "Tu_Template"},
                                               std::tuple{Qt::Key_Space, "Image3", "Tu_ZTable"}}) {
    SCOPED_TRACE(tutorial);
    windows->ShowTutorialContents();
    auto* contents = frame.findChild<QWidget*>("Tu_Contents");
    ASSERT_NE(contents, nullptr);
    QWidget* image = contents->findChild<QLabel*>(picture);
    EXPECT_TRUE(image->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(image, key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* opened = frame.findChild<QWidget*>(tutorial);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    opened->close();
  }
}

}  // namespace
}  // namespace lumetra
