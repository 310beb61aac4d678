/*
 * Drives the calculator window through its buttons and the keyboard and reads the result from its
 * display label. Most checks use a calculator built on its own; the last test opens one from the
 * frame's menu to check its place among the windows and its layout. Buttons are found by object
 * name, which stays the same when the language changes the text on them.
 */
#include "tools/calculator.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/in_language.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// Each test gets a new calculator, but within a test its state carries over from one group of
// clicks to the next.
class CalculatorTest : public ::testing::Test {
 protected:
  QString Readout() { return calculator.findChild<QLabel*>("Readout")->text(); }
  // A name that is not found ends this call at that key; the calling test still runs on.
  void Click(std::initializer_list<const char*> keys) {
    for (const char* name : keys) {
      auto* key = calculator.findChild<QPushButton*>(name);
      ASSERT_NE(key, nullptr) << name;
      QTest::mouseClick(key, Qt::LeftButton);
    }
  }

  // Members are built in this order and destroyed in reverse, so the hub must follow the four
  // objects it is given, and the calculator must follow the hub.
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  Calculator calculator{windows};
};

TEST_F(CalculatorTest, KeysWorkTheDisplay) {
  EXPECT_EQ(Readout(), "0.");
  Click({"Number_1", "Number_2"});
  EXPECT_EQ(Readout(), "12.");
  Click({"Operator_1", "Number_3", "Operator_4"});
  EXPECT_EQ(Readout(), "15");
  Click({"Cancel", "Decimal", "Number_5", "Operator_2", "Number_4", "Operator_4"});
  EXPECT_EQ(Readout(), "2");
  // No Cancel is needed after "=": the 7 starts a new number. CancelEntry drops only the 9, which
  // leaves 7 + 1.
  Click({"Number_7", "Operator_1", "Number_9", "CancelEntry", "Number_1", "Operator_4"});
  EXPECT_EQ(Readout(), "8");
  // Percent is the square root key, and the root multiplies whatever is pending: 2 * 3 is 6, not 2
  // + 3.
  Click({"Cancel", "Number_2", "Operator_1", "Number_9", "Percent", "Operator_4"});
  EXPECT_EQ(Readout(), "6");
  EXPECT_TRUE(dialogs.shown.empty());

  Click({"Cancel", "Number_8", "Operator_0", "Number_0", "Operator_4"});
  EXPECT_EQ(Readout(), "8.");
  Click({"Cancel", "Operator_3", "Number_4", "Percent"});
  EXPECT_EQ(Readout(), "-4.");
  // The recorder keeps messages for the whole test, so this also fixes their order.
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"Can't divide by zero", "Invalid input for square root"}));
}

TEST_F(CalculatorTest, TheKeyboardPressesTheKeys) {
  QTest::keyClicks(&calculator, "12+3");
  QTest::keyClick(&calculator, Qt::Key_Return);
  EXPECT_EQ(Readout(), "15");
  QTest::keyClick(&calculator, Qt::Key_C);
  EXPECT_EQ(Readout(), "0.");
  QTest::keyClicks(&calculator, "-5*2=");
  EXPECT_EQ(Readout(), "-10");
  QTest::keyClicks(&calculator, "7/2");
  // Delete clears just the entry: 2 gives way to 4, and 7 / 4 is 1.75.
  QTest::keyClick(&calculator, Qt::Key_Delete);
  QTest::keyClicks(&calculator, "4=");
  EXPECT_EQ(Readout(), "1.75");
}

// In German the decimal key shows the comma and the display writes one; the keys work as in English.
TEST(CalculatorInGerman, ShowsAndTypesTheDecimalComma) {
  // Declared first, so that German applies while the window is built and the object outlives it.
  testing::InLanguage german("de");
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  Calculator calculator{windows};
  const auto* readout = calculator.findChild<QLabel*>("Readout");
  EXPECT_EQ(readout->text(), "0,");
  EXPECT_EQ(calculator.findChild<QPushButton*>("Decimal")->text(), ",");
  EXPECT_EQ(calculator.findChild<QPushButton*>("Percent")->text(), "√");
  QTest::keyClicks(&calculator, "7,5/2=");
  EXPECT_EQ(readout->text(), "3,75");
  QTest::keyClicks(&calculator, "9");
  QTest::mouseClick(calculator.findChild<QPushButton*>("Percent"), Qt::LeftButton);
  EXPECT_EQ(readout->text(), "3");
}

TEST(CalculatorInFrame, OpensOnceFromTheToolsMenuWithItsLayout) {
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  windows.ShowGeneric();
  QAction* calculatorItem = frame.findChild<QAction*>("CalculatorItem");
  ASSERT_NE(calculatorItem, nullptr);
  calculatorItem->trigger();
  // The second trigger must bring no further calculator, hence two windows below and not three.
  calculatorItem->trigger();
  ASSERT_EQ(frame.Area()->subWindowList().size(), 2);
  QMdiSubWindow* window = frame.Area()->activeSubWindow();
  auto* calculator = qobject_cast<Calculator*>(window->widget());
  ASSERT_NE(calculator, nullptr);
  EXPECT_EQ(window->windowTitle(), "Calculator");
  EXPECT_EQ(calculator->minimumSize(), calculator->maximumSize());  // fixed size
  // Keys of 480 twips (32 pixels), the 0 key 1080 wide, the display 2640 x 375.
  EXPECT_EQ(calculator->findChild<QPushButton*>("Number_7")->geometry(), QRect(8, 40, 32, 32));
  // At 15 twips to the pixel, 1080 gives 72 and 480 gives 32.
  EXPECT_EQ(calculator->findChild<QPushButton*>("Number_0")->geometry(), QRect(8, 160, 72, 32));
  EXPECT_EQ(calculator->findChild<QPushButton*>("Percent")->text(), "sqrt");
  const QFont keyFont = calculator->findChild<QPushButton*>("Number_7")->font();
  EXPECT_DOUBLE_EQ(keyFont.pointSizeF(), 8.25);  // the bold small type of the windows
  EXPECT_TRUE(keyFont.bold());
  EXPECT_EQ(calculator->findChild<QLabel*>("Readout")->geometry(), QRect(32, 7, 176, 25));
}

}  // namespace
}  // namespace lumetra
