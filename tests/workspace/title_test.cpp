/*
 * Checks the title window's texts and looks, and the two ways out of it. A click or Enter emits
 * clicked, while closing the window by other means emits closedWithoutClick; signal spies count
 * both.
 */
#include "workspace/title.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace lumetra {
namespace {

TEST(Title, ShowsNameVersionAndCredits) {
  Title title;
  EXPECT_EQ(title.windowTitle(), "Lumetra: an Intelligent Tutoring System for Statistics");
  // The position is set by the constructor, as the window has not been shown yet.
  EXPECT_EQ(title.pos(), QPoint(53, 58));
  EXPECT_EQ(title.Label1->objectName(), "Label1_1");
  EXPECT_EQ(title.Label1->text(), "Lumetra");
  EXPECT_EQ(title.Label1->font().pointSize(), 24);
  EXPECT_TRUE(title.Label1->font().bold());
  EXPECT_EQ(title.Label1->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_EQ(title.Label2->text(), "Version 1.0");
  EXPECT_EQ(title.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  for (QLabel* credit : title.Label3) {
    EXPECT_FALSE(credit->text().isEmpty());
    EXPECT_DOUBLE_EQ(credit->font().pointSizeF(), 8.25);
  }
  EXPECT_TRUE(title.Label3[0]->text().contains("Lumetra project"));
  EXPECT_EQ(title.BeginLbl->text(), "Click to begin");
}

// A click on the window, its picture or any label closes it and asks for the greeting once.
TEST(Title, AnyClickGoesOnToTheGreeting) {
  // The pointers belong to one Title, so the list is made afresh for each window.
  const auto targets = [](Title& title) {
    return std::vector<QWidget*>{&title,           title.Image1,    title.Label1, title.Label2,
                                 title.Label3[0], title.Label3[2]};
  };
  // Each target needs its own window because the click closes it. The 6 is the length of the list
  // above, and the two must change together.
  for (std::size_t i = 0; i < 6; ++i) {
    Title title;
    QSignalSpy clicked(&title, &Title::clicked);
    QSignalSpy closed(&title, &Title::closedWithoutClick);
    title.show();
    QTest::mouseClick(targets(title)[i], Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1) << i;
    EXPECT_EQ(closed.count(), 0) << i;
    EXPECT_FALSE(title.isVisible()) << i;
  }
}

TEST(Title, EnterGoesOnAndTheCloseBoxEndsTheRun) {
  Title title;
  QSignalSpy clicked(&title, &Title::clicked);
  title.show();
  QTest::keyClick(&title, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 1);

  // A second window, since the first has already been left with Enter.
  Title closedOne;
  QSignalSpy closed(&closedOne, &Title::closedWithoutClick);
  closedOne.show();
  closedOne.close();
  EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace lumetra
