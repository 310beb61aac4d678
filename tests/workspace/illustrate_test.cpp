/*
 * Exercises the window that illustrates a formula. Prepare takes one record with a picture index,
 * the query, the known topics, the goal and the subgoals, and shows at most one picture for it.
 * The first test gets that record from a solved problem, while the others write it by hand.
 * Several tests call Prepare again on the same window to see what the new record replaces and what
 * it leaves standing.
 */
#include "workspace/illustrate.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/recording_dialogs.h"
#include "tutor/calculation.h"
#include "tutor/diagnosis.h"
#include "widgets/drawing/formula_drawing.h"

namespace lumetra {
namespace {

// Asks isHidden() rather than isVisible(), because a child of a window that was not shown yet is
// not visible even when it is meant to appear. That lets tests use this without calling show().
std::vector<int> VisiblePictures(const Illustrate& window) {
  std::vector<int> visible;
  for (int i = 0; i < Illustrate::FormulaCount; ++i) {
    if (!window.FormulaPic[i]->isHidden()) visible.push_back(i);
  }
  return visible;
}

// Counts the pixels in the darker half of the grey scale, as a sign that something was drawn: a
// grey of 127 counts, 128 does not.
int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  return dark;
}

// Problem T1 needs formula 5 for its z-score: score from the area above 10 %.
TEST(Illustrate, FormulaFiveShowsOnlyItsPictureAndTheZScoreQuery) {
  TutorState state;
  testing::RecordingDialogs dialogs;
  InitProblemBank(state);
  InitNormalTable(state);
  int t1 = 1;
  while (state.ProblemBank[t1].ProbType.Trimmed() != "T1") ++t1;
  ResetSolution(state);
  SolveProblem(state, t1, dialogs);

  Illustrate window;
  window.Prepare(PrepareIllustration(state, 5));
  // Formula 5 appears as picture 4: formulas are numbered from one here, the pictures from zero.
  EXPECT_EQ(VisiblePictures(window), std::vector<int>{4});
  EXPECT_EQ(window.FormulaPic[4]->objectName(), "FormulaPic_4");
  EXPECT_EQ(window.QueryLbl->text(), "z-score.");
  EXPECT_EQ(window.GoalLbl->text(), "score");
  EXPECT_EQ(window.SubgoalLbl->text(), "percent-below, z-score,");
}

TEST(Illustrate, EachFormulaIsDrawnInsideItsPicture) {
  Illustrate window;
  window.show();
  for (int i = 0; i < Illustrate::FormulaCount; ++i) {
    SCOPED_TRACE(i);
    window.Prepare({i, "query", "", "", ""});
    EXPECT_EQ(VisiblePictures(window), std::vector<int>{i});
    FormulaPicture* picture = window.FormulaPic[i];
    // Drawn whole inside the picture, in a readable size.
    const QFont font = picture->FittingFont();
    const QSizeF size = FormulaSize(picture->Formula(), font);
    EXPECT_GE(font.pointSizeF(), 10);
    EXPECT_LT(size.width(), picture->width());
    EXPECT_LT(size.height(), picture->height());
    // The size checks above would also pass for a picture that paints nothing, so the grabbed
    // image must hold some dark pixels.
    EXPECT_GT(DarkPixels(picture->grab().toImage()), 50);
    EXPECT_FALSE(picture->accessibleName().isEmpty());
  }
}

TEST(Illustrate, PreparingAgainShowsOnlyTheNewPicture) {
  Illustrate window;
  window.Prepare({6, "s-score.", "mean, sd, ", "t-score", "z-score,"});
  window.Prepare({11, "percent-between", "", "percent-between", ""});
  EXPECT_EQ(VisiblePictures(window), std::vector<int>{11});
  EXPECT_EQ(window.QueryLbl->text(), "percent-between");
  EXPECT_EQ(window.KnownLbl->text(), "");

  // A formula without a picture (the goal "which-larger") shows none and keeps the query.
  window.Prepare({std::nullopt, std::nullopt, "", "which-larger", ""});
  // An empty optional query leaves the label as it was, unlike an empty string, which clears a
  // label as KnownLbl showed above.
  EXPECT_TRUE(VisiblePictures(window).empty());
  EXPECT_EQ(window.QueryLbl->text(), "percent-between");
  EXPECT_EQ(window.GoalLbl->text(), "which-larger");

  // One index lies just past picture 11 and the other below zero; neither may bring up a picture.
  window.Prepare({12, "x", "", "", ""});
  window.Prepare({-1, "y", "", "", ""});
  EXPECT_TRUE(VisiblePictures(window).empty());
}

// A topic read off the data has no picture: its formula shows in words in the pictures' place,
// whole, until a formula with a picture comes.
TEST(Illustrate, ATotalOfTheDataShowsItsFormulaInWords) {
  Illustrate window;
  window.show();
  Illustration total{std::nullopt, "total-squares", "number, ", "sd", "total-scores, total-squares,"};
  total.FormulaWords = "total-squares = the sum of each range's midpoint squared, times its frequency.";
  window.Prepare(total);
  EXPECT_TRUE(VisiblePictures(window).empty());
  EXPECT_EQ(window.QueryLbl->text(), "total-squares");
  // isVisible() is true only while the window itself is shown, hence the show() at the start of
  // this test.
  ASSERT_TRUE(window.FormulaWordsLbl->isVisible());
  EXPECT_EQ(window.FormulaWordsLbl->text().toStdString(), total.FormulaWords);
  EXPECT_EQ(window.FormulaWordsLbl->geometry(), window.FormulaPic[0]->geometry());
  // The height the wrapped text needs at the label's width must not exceed the height it has, or
  // its last lines would be cut off.
  EXPECT_LE(window.FormulaWordsLbl->heightForWidth(window.FormulaWordsLbl->width()),
            window.FormulaWordsLbl->height());
  window.Prepare({3, "squares", "", "sd", ""});
  EXPECT_FALSE(window.FormulaWordsLbl->isVisible());
  EXPECT_EQ(VisiblePictures(window), std::vector<int>{3});
}

// Headings and topic lists are never cut off and never run into the next heading.
TEST(Illustrate, EveryTextFitsItsPlace) {
  Illustrate window;
  const std::string many =
      "number, total-scores, total-squares, mean, sum-squares, variance, sd, score, z-score, "
      "percent-below, percent-above, ";
  window.Prepare({0, "percent-between", many, "percent-between", many});
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->wordWrap()) continue;
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->objectName().toStdString();
  }
  EXPECT_LE(window.KnownLbl->geometry().bottom(), window.TextLbl[1]->y());
  EXPECT_LE(window.SubgoalLbl->geometry().bottom(), window.Shape1->geometry().bottom());
  for (const QLabel* heading : window.TextLbl) {
    EXPECT_LE(heading->geometry().right(), window.Shape1->geometry().right());
    // Headings that start left of the dividing line must also end before it; those on the other
    // side are bound by the frame alone.
    if (heading->x() < window.Line1->x()) {
      EXPECT_LT(heading->geometry().right(), window.Line1->x());
    }
  }
}

TEST(Illustrate, CloseButtonClosesTheWindow) {
  Illustrate window;
  window.show();
  window.CloseCmd->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace lumetra
