#include "lessons/demos/t_nd1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "lessons/demos/t_nd2.h"
#include "tests/support/animations.h"
#include "tests/support/curve_tops.h"
#include "tests/support/fake_ports.h"
#include "tests/support/named_controls.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/animation.h"
#include "widgets/drawing/drawing_surface.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

const QColor kRed(192, 0, 0);  // the picture
const QColor kWhite(255, 255, 255);

class T_ND1Test : public ::testing::Test {
 protected:
  void Press(int times = 1) {
    for (int i = 0; i < times; ++i) {
      coins.PileCmd->click();
      ASSERT_TRUE(testing::FinishAnimations(coins));
    }
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) coins.CoinTick();
  }
  QColor At(double x, double y) { return coins.DisplayPic->ColourAt(x, y); }
  QString Heads() { return coins.HeadNumText->text(); }

  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  T_ND1 coins{windows};
  const double unitX = 5535.0 / 10;
  const double unitY = 3855.0 / 6;
};

TEST_F(T_ND1Test, OpensWithTheCurveAndTheHeadsListPutAway) {
  EXPECT_EQ(coins.windowTitle(), "Instruction:  Normal Distribution  (Concepts)");
  EXPECT_EQ(coins.GuideLbl->text(), "Click the Animation button.");
  EXPECT_TRUE(coins.ExplainLbl->text().startsWith("The normal distribution is"));
  EXPECT_TRUE(coins.HeadNumText->isHidden());
  EXPECT_TRUE(coins.HeadTextLbl->isHidden());
  EXPECT_EQ(Heads(), "3, 5, 6, 5");
  EXPECT_FALSE(coins.Timer1->isActive());
  EXPECT_EQ(coins.Timer1->interval(), 50);
  EXPECT_EQ(state.AnimStep, 0);
  EXPECT_EQ(At(5 * unitX + 10, 5 * unitY - 500), kWhite);  // the curve near its top
  EXPECT_EQ(At(8 * unitX, 2 * unitY), kRed);
  EXPECT_TRUE(testing::UnnamedControls(coins).isEmpty());
}

// Coins, pile, histogram, curve; the fifth and sixth presses change nothing.
TEST_F(T_ND1Test, SixPressesRunTheFourStagesOnce) {
  Press();
  EXPECT_TRUE(coins.Timer1->isActive());
  EXPECT_FALSE(coins.HeadNumText->isHidden());
  EXPECT_TRUE(coins.ExplainLbl->text().startsWith("A coin is tossed 10 times"));
  EXPECT_EQ(At(5 * unitX + 10, 5 * unitY - 500), kRed);  // cleared for the coins

  Press();
  EXPECT_FALSE(coins.Timer1->isActive());
  EXPECT_EQ(Heads(), "5");  // 3, 5 and 6 went onto the scale
  const double landed = 200 + 4 * unitY;
  const double lefts[] = {2.5, 4.5, 5.5};
  for (int i = 3; i <= 5; ++i) {
    EXPECT_FALSE(coins.HeadNumLbl[i]->isHidden()) << i;
    EXPECT_NEAR(coins.HeadNumLbl[i]->x(), lefts[i - 3] * unitX / TwipsPerPixel, 1) << i;
    EXPECT_NEAR(coins.HeadNumLbl[i]->y(), landed / TwipsPerPixel, 1) << i;
  }
  EXPECT_TRUE(coins.ExplainLbl->text().startsWith("The collected numbers"));

  Press();
  for (int i = 3; i <= 5; ++i) EXPECT_TRUE(coins.HeadNumLbl[i]->isHidden());
  EXPECT_TRUE(coins.HeadNumText->isHidden());
  // Five heads was counted 7 times: seven boxes stand over it, none above them.
  EXPECT_NE(At(5 * unitX, (5.25 - 0.5 * 7) * unitY), kRed);
  EXPECT_EQ(At(5 * unitX, (5.25 - 0.5 * 8) * unitY), kRed);
  EXPECT_NE(At(2 * unitX, 4.75 * unitY), kRed);
  EXPECT_EQ(At(2 * unitX, 4.25 * unitY), kRed);
  EXPECT_TRUE(coins.ExplainLbl->text().startsWith("The empirical distribution"));

  Press();
  EXPECT_EQ(coins.GuideLbl->text(), "Click the Explore button");
  EXPECT_TRUE(coins.ExplainLbl->text().startsWith("Finally"));
  EXPECT_EQ(At(5 * unitX + 10, 5 * unitY - 500), kWhite);
  const QImage curve = coins.DisplayPic->Image().copy();

  Press(2);
  EXPECT_EQ(state.AnimStep, 5);
  EXPECT_EQ(coins.DisplayPic->Image(), curve);
  EXPECT_FALSE(coins.Timer1->isActive());
}

// The final curve is the standard normal density on the picture's own axis: its top at the .4
// tick, symmetric about 5 heads.
TEST_F(T_ND1Test, TheFinalCurvePeaksAtPointFourOverFiveHeads) {
  Press(4);
  const double axis = 5 * unitY;
  const int peak = testing::CurveTop(*coins.DisplayPic, 5 * unitX, kWhite, axis - 30);
  const int tickOfPointFour = static_cast<int>(unitY / TwipsPerPixel);
  EXPECT_NEAR(peak, tickOfPointFour, 1);
  for (double offset : {0.2, 0.5, 1.0, 1.5, 2.0, 2.5}) {
    EXPECT_EQ(testing::CurveTop(*coins.DisplayPic, (5 - offset) * unitX, kWhite, axis - 30),
              testing::CurveTop(*coins.DisplayPic, (5 + offset) * unitX, kWhite, axis - 30))
        << offset;
  }
}

// The pile stage, watched: the screen shows each number wherever it is on its way, and a press
// while the numbers move is not counted.
TEST_F(T_ND1Test, ThePileNumbersAreSeenMoving) {
  testing::RealPace pace;
  coins.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&coins));
  Press();
  coins.PileCmd->click();
  ASSERT_TRUE(coins.Motion().Running());
  coins.PileCmd->click();
  EXPECT_EQ(state.AnimStep, 2);
  auto cyan = [](QColor c) { return c.red() > 64 && c.green() > 200 && c.blue() > 200; };
  std::array<int, 6> seenMoving{};
  std::array<QPoint, 6> last{};
  while (coins.Motion().Running()) {
    testing::RunFor(40);
    const QImage screen = testing::OnScreen(coins);
    for (int i = 3; i <= 5; ++i) {
      QLabel* number = coins.HeadNumLbl[i];
      if (!number->isVisible() || number->pos() == last[i]) continue;
      last[i] = number->pos();
      ++seenMoving[i];
      EXPECT_GT(testing::PixelsSeen(screen, coins, *number, cyan), 10)
          << "number " << i << " not seen at " << number->x() << ", " << number->y();
    }
  }
  for (int i = 3; i <= 5; ++i) EXPECT_GE(seenMoving[i], 5) << i;
  EXPECT_EQ(state.AnimStep, 2);
}

// Exit in the middle of a stage closes the window at once, and nothing of the stage runs on.
TEST_F(T_ND1Test, ExitDuringAStageClosesAtOnce) {
  frame.show();
  struct Case {
    int Presses;  // the stage running when the window is closed
    bool CloseBox;
  };
  for (const Case& c : {Case{2, false}, Case{3, false}, Case{4, false}, Case{2, true}}) {
    QElapsedTimer clock;
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<T_ND1*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      for (int i = 1; i < c.Presses; ++i) {  // the stages before, at once
        window->PileCmd->click();
        ASSERT_TRUE(testing::FinishAnimations(*window));
      }
      testing::RealPace pace;
      window->PileCmd->click();
      testing::RunFor(100);
      ASSERT_TRUE(window->Motion().Running()) << c.Presses;
      clock.start();
      if (c.CloseBox) {
        window->close();
      } else {
        window->ExitCmd->click();
      }
    });
    windows.RunTutorAction(3);
    EXPECT_LT(clock.elapsed(), 50) << c.Presses << (c.CloseBox ? " close box" : " Exit");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// A set takes 100 ticks: every falling coin is erased again, the landed ones stay, and the
// count of heads joins the list.
TEST_F(T_ND1Test, ASetOfTenCoinsAddsItsHeadsToTheList) {
  struct Case {
    int (*Coin)();
    const char* Appended;
  };
  for (const Case& c : {Case{[] { return 1; }, ", 0"}, Case{[] { return 0; }, ", 10"}}) {
    T_ND1 window(windows);
    window.SetCoinSource(c.Coin);
    window.PileCmd->click();
    const QImage before = window.DisplayPic->Image().copy();
    for (int i = 0; i < 100; ++i) window.CoinTick();
    EXPECT_EQ(window.HeadNumText->text(), QString("3, 5, 6, 5") + c.Appended);
    const QImage after = window.DisplayPic->Image();
    EXPECT_EQ(after.copy(0, 0, after.width(), 2600 / TwipsPerPixel),
              before.copy(0, 0, before.width(), 2600 / TwipsPerPixel))
        << "a falling coin was left behind";
    const bool heads = c.Coin() == 0;
    for (int coin = 1; coin <= 10; ++coin) {
      EXPECT_EQ(window.DisplayPic->ColourAt(500 * coin, 3000) != kRed, heads) << coin;
      EXPECT_NE(window.DisplayPic->ColourAt(500 * coin, 3000 - 250), kRed) << coin;  // its rim
    }
  }
}

TEST_F(T_ND1Test, TheNextSetStartsOnACleanPicture) {
  coins.SetCoinSource([] { return 0; });
  Press();
  Ticks(100);
  EXPECT_NE(At(500, 3000), kRed);
  Ticks(1);
  EXPECT_EQ(coins.TickNo(), 1);
  EXPECT_EQ(At(500, 3000), kRed);
  EXPECT_EQ(At(500, 3000 - 250), kRed);
  EXPECT_NE(At(500, 300), kRed);  // the first coin of the new set is falling
}

// The run's own coins land both ways, about equally often.
TEST_F(T_ND1Test, TheRunsCoinsAreFair) {
  Press();
  Ticks(100 * 40);
  const QStringList counts = Heads().split(",").mid(4);
  ASSERT_EQ(counts.size(), 40);
  int heads = 0;
  for (const QString& count : counts) heads += count.trimmed().toInt();
  EXPECT_GT(heads, 140);  // of 400 coins; the chance of fewer is below one in a million
  EXPECT_LT(heads, 260);
}

// The tutor's normal-distribution action opens the coins; Explore closes them before the curve
// opens, and closing the curve returns to the workspace.
// The falling coins can be stopped and set going again; the button has nothing to stop before the
// coins start and once they have piled up.
TEST_F(T_ND1Test, StopHaltsTheFallingCoinsAndGoOnRestartsThem) {
  EXPECT_FALSE(coins.StopCmd->isEnabled());
  Press();
  ASSERT_TRUE(coins.Timer1->isActive());
  coins.StopCmd->click();
  EXPECT_FALSE(coins.Timer1->isActive());
  EXPECT_EQ(coins.StopCmd->text(), "Go on");
  coins.StopCmd->click();
  EXPECT_TRUE(coins.Timer1->isActive());
  EXPECT_EQ(coins.StopCmd->text(), "Stop");
  Press();
  EXPECT_FALSE(coins.Timer1->isActive());
  EXPECT_FALSE(coins.StopCmd->isEnabled());
}

TEST_F(T_ND1Test, ExploreGoesOnToTheCurveWindow) {
  frame.show();
  QStringList opened;
  bool coinsOpenUnderCurve = true;
  QTimer::singleShot(0, [&] {
    auto* first = qobject_cast<T_ND1*>(QApplication::activeModalWidget());
    ASSERT_NE(first, nullptr);
    opened << first->objectName();
    QTimer::singleShot(0, [&, first] {
      auto* second = qobject_cast<T_ND2*>(QApplication::activeModalWidget());
      ASSERT_NE(second, nullptr);
      opened << second->objectName();
      coinsOpenUnderCurve = first->isVisible();
      second->OKCmd->click();
    });
    first->ExploreCmd->click();
  });
  windows.RunTutorAction(3);
  EXPECT_EQ(opened, QStringList({"T_ND1", "T_ND2"}));
  EXPECT_FALSE(coinsOpenUnderCurve);
  const ActivityEntry& logged = state.ActivityLog[state.ActivityCount];
  EXPECT_EQ(logged.Category.Trimmed(), "Explain");
  EXPECT_EQ(logged.Lesson.Trimmed(), "ND");

  // Exit returns to the workspace: a curve window opened after it would be recorded and closed.
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      opened << window->objectName();
      window->close();
    }
  });
  QTimer::singleShot(0, [&] {
    auto* first = qobject_cast<T_ND1*>(QApplication::activeModalWidget());
    ASSERT_NE(first, nullptr);
    closer.start(0);
    first->ExitCmd->click();
  });
  windows.RunTutorAction(3);
  EXPECT_EQ(opened.size(), 2) << "Exit opened another window";
}

}  // namespace
}  // namespace lumetra
