/*
 * Checks the arithmetic of window placement and text scale without opening a window: rectangles,
 * sizes and remembered choices go in, a place or a scale comes out. Workspace() gives both tool
 * tests the same layout, so moving a rectangle there changes the worked numbers of each.
 */
#include "widgets/controls/window_places.h"

#include <gtest/gtest.h>

#include "widgets/settings/text_size.h"

namespace lumetra {
namespace {

// Screens as their available areas: a small one, the usual one and a large one beside it.
const QRect Small(0, 0, 1024, 740);
const QRect Usual(0, 0, 1600, 1170);
const QRect Wide(1600, 0, 2560, 1410);

TEST(WindowPlacesTest, TheFrameOpensWhereItWasLeftWhileThatIsOnAScreen) {
  struct Case {
    const char* Name;
    std::optional<QRect> Remembered;
    QList<QRect> Screens;
    QRect Expected;
  };
  const QSize wanted(1100, 800);
  // Centring halves the spare room: (1600 - 1100) / 2 = 250 and (1170 - 800) / 2 = 185. A frame
  // hanging over the right edge is only moved in, to 1600 - 800 = 800, while one whose top is at
  // -500 is centred afresh.
  const Case cases[] = {
      {"nothing remembered: centred", std::nullopt, {Usual}, QRect(250, 185, 1100, 800)},
      {"too large for the small screen", std::nullopt, {Small}, QRect(0, 0, 1024, 740)},
      {"remembered on the first screen", QRect(40, 60, 900, 700), {Usual}, QRect(40, 60, 900, 700)},
      {"remembered on the second screen", QRect(2000, 100, 1200, 900), {Usual, Wide},
       QRect(2000, 100, 1200, 900)},
      {"its screen is gone: centred on the main one", QRect(2000, 100, 1200, 900), {Usual},
       QRect(250, 185, 1100, 800)},
      {"only its bottom on a screen", QRect(100, -500, 800, 600), {Usual}, QRect(250, 185, 1100, 800)},
      {"title half off the right edge stays", QRect(1400, 100, 800, 600), {Usual},
       QRect(800, 100, 800, 600)},
      {"larger than its screen now", QRect(0, 0, 2400, 1400), {Small}, QRect(0, 0, 1024, 740)},
  };
  for (const Case& test : cases) {
    // The first screen listed counts as the main one, so a row needs at least one screen and that
    // one in front.
    const QRect primary = test.Screens.constFirst();
    EXPECT_EQ(ChooseFrameRect(test.Remembered, test.Screens, primary, wanted), test.Expected)
        << test.Name;
  }
}

// The workspace of a frame with room to its right, and its Guide, Done and answer box.
WorkInView Workspace() {
  WorkInView work;
  work.Template = QRect(94, 207, 545, 220);
  work.KeepClear = {QRect(566, 240, 57, 25), QRect(566, 272, 57, 25), QRect(460, 280, 57, 19)};
  work.Others = {QRect(3, 3, 441, 185)};
  return work;
}

TEST(WindowPlacesTest, AToolGoesBesideTheTemplateOrWhereItHidesNeitherGuideNorDone) {
  const WorkInView work = Workspace();
  struct Case {
    const char* Name;
    QRect Area;
    QSize Tool;
  };
  const Case cases[] = {
      {"room beside", QRect(0, 0, 1100, 700), QSize(300, 180)},
      {"room beside, shifted up to fit", QRect(0, 0, 1100, 430), QSize(300, 380)},
      {"no room beside", QRect(0, 0, 660, 700), QSize(430, 280)},
      {"room only over the situation", QRect(0, 0, 660, 440), QSize(300, 180)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const QRect place(PlaceTool(test.Area, test.Tool, work), test.Tool);
    EXPECT_TRUE(test.Area.contains(place)) << "inside the client area";
    for (const QRect& keep : work.KeepClear) EXPECT_FALSE(place.intersects(keep));
  }
  const QPoint beside = PlaceTool(QRect(0, 0, 1100, 700), QSize(300, 180), work);
  // QRect::right() is the last column inside, 94 + 545 - 1 = 638, so the tool starts at 643.
  EXPECT_EQ(beside, QPoint(work.Template.right() + 5, work.Template.top()));
  // The template ends at row 426, which leaves 273 rows of 700 below it: enough for a height of
  // 250, not for the 280 in the table.
  const QRect below(PlaceTool(QRect(0, 0, 660, 700), QSize(430, 250), work), QSize(430, 250));
  EXPECT_FALSE(below.intersects(work.Template)) << "below the template, where there is room";
}

TEST(WindowPlacesTest, WithNoFreePlaceAToolCoversTheLeastOfGuideAndDone) {
  WorkInView work = Workspace();
  const QRect area(0, 0, 640, 440);
  // As wide as the area, the tool can only move up or down. At the top it covers rows 0 to 249,
  // ten rows of the first box to keep clear; lower down it would cover more.
  const QRect place(PlaceTool(area, QSize(640, 250), work), QSize(640, 250));
  EXPECT_TRUE(area.contains(place));
  EXPECT_TRUE(place.top() == 0) << "the top, where only the situation and the template's top are";
}

TEST(WindowPlacesTest, ADialogIsCentredOverItsOwnerWithinTheScreen) {
  EXPECT_EQ(CentredOver(QSize(200, 100), QRect(100, 100, 600, 400), Usual), QPoint(300, 250));
  // Centring alone gives (-500, 800); x is raised to 0 and y lowered to 1170 - 400 = 770.
  EXPECT_EQ(CentredOver(QSize(600, 400), QRect(-300, 900, 200, 200), Usual), QPoint(0, 770))
      << "an owner partly off the screen: the dialog stays on it";
}

TEST(WindowPlacesTest, TheTextSizeFollowsTheScreenAndTheStudentsChoice) {
  const QSize windows(640, 470);
  struct Case {
    QSize Available;
    double Expected;
  };
  // Width alone does not raise the scale: 1920 x 1050 is wider than 1600 x 1170 but lower, and
  // both get 1.5.
  const Case cases[] = {{{800, 570}, 1.0}, {{1024, 740}, 1.0}, {{1280, 990}, 1.25},
                        {{1600, 1170}, 1.5}, {{1920, 1050}, 1.5}, {{2560, 1410}, 2.0}};
  for (const Case& test : cases) {
    EXPECT_EQ(DefaultTextScale(test.Available, windows), test.Expected)
        << test.Available.width() << "x" << test.Available.height();
  }
  EXPECT_EQ(StartTextScale(1.25, 2.0, 1.5), 1.25) << "the command line for this run";
  EXPECT_EQ(StartTextScale(std::nullopt, 2.0, 1.5), 2.0) << "the student's choice";
  EXPECT_EQ(StartTextScale(std::nullopt, std::nullopt, 1.5), 1.5) << "the screen's";
}

}  // namespace
}  // namespace lumetra
