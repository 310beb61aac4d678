/*
 * Drives the chain of feedback dialogs, Response, Explain2 and Illustrate, by pressing their
 * buttons, and checks what they show and which window follows. ShowResponse returns only after the
 * dialogs have closed, so the Student that answers them has to exist before the call. Its
 * callbacks run while a window is open and copy texts and visibility into locals, which the
 * expectations read afterwards. Two builders supply the verdicts, one with an illustration and one
 * without, and several tests alter a copy of them. One test gets its verdict from CheckWork
 * instead, and the last one looks at windows that were never opened.
 */
#include "app/feedback_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/modal_student.h"
#include "tests/support/named_controls.h"
#include "tests/support/workspace_boxes.h"
#include "tutor/calculation.h"
#include "tutor/diagnosis.h"
#include "widgets/drawing/formula_drawing.h"
#include "workspace/explain2.h"
#include "workspace/illustrate.h"
#include "workspace/response.h"

namespace lumetra {
namespace {

using testing::Student;

// Copies the texts, so the lines can still be compared after the window and its items are gone.
QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

// The indexes of the shown formula pictures, in ascending order. isHidden asks for the picture's
// own state, so the answer does not depend on whether the window around it is on screen.
std::vector<int> VisiblePictures(const Illustrate& window) {
  std::vector<int> visible;
  for (int i = 0; i < Illustrate::FormulaCount; ++i) {
    if (!window.FormulaPic[i]->isHidden()) visible.push_back(i);
  }
  return visible;
}

// A verdict with an illustration: MoreVisible lets the student go on from the explanation. Picture
// begins with the index of the formula picture, then the text for QueryLbl and the text for
// KnownLbl, so this one should show picture 4 with "z-score." as its query.
Feedback SubgoalValueMissing() {
  Feedback feedback;
  feedback.Headline = "The subgoal value is missing.";
  feedback.ExplainList = {" ", "The subgoal topic, z-score, is right.", " "};
  feedback.MoreVisible = true;
  feedback.Picture = {4, "z-score.", "mean, sd, percent-above, ", "score", "percent-below, z-score,"};
  return feedback;
}

// A verdict without an illustration: MoreVisible and Picture keep their defaults, and the tests
// expect More to stay hidden.
Feedback GivenMissing() {
  Feedback feedback;
  feedback.Headline = "Given information is missing";
  feedback.ExplainList = {"You have to collect all the given information first.",
                          "The variable, number, is missing. Please add it on.", " "};
  return feedback;
}

// Seen lists the windows in the order they were answered, so a lone "Response" proves that OK did
// not lead on to Explain2.
TEST(FeedbackWindows, OkClosesTheResponseAndOpensNothingElse) {
  FeedbackWindows windows(nullptr);
  QString headline;
  Student student({{"Response", "OkCmd", [&](QWidget& response) {
                      headline = response.findChild<QLabel*>("MsgLbl")->text();
                      EXPECT_EQ(response.windowTitle(), "Response");
                    }}});
  windows.ShowResponse(GivenMissing());
  EXPECT_EQ(student.Seen(), QStringList{"Response"});
  EXPECT_EQ(headline, "Given information is missing");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(FeedbackWindows, WhyShowsTheExplanationWithoutMoreWhenNothingIsIllustrated) {
  FeedbackWindows windows(nullptr);
  QStringList lines;
  // The flags start at the value the expectations reject. If the callback never runs, the test
  // fails instead of passing on untouched locals.
  bool moreShown = true;
  bool responseShown = true;
  bool listHasFocus = false;
  QString current;
  Student student({{"Response", "WhyCmd"},
                   {"Explain2", "OKCmd", [&](QWidget& explain) {
                      auto* list = explain.findChild<QListWidget*>("ExplainList");
                      lines = Items(*list);
                      moreShown = explain.findChild<QPushButton*>("MoreCmd")->isVisible();
                      // The window's own focusWidget names the child that holds its focus even
                      // when the window is not the active one, so this does not depend on the
                      // window system's activation.
                      listHasFocus = explain.focusWidget() == list;
                      current = list->currentItem() != nullptr ? list->currentItem()->text() : QString();
                      // Response must still exist here as a hidden top-level window: if the search
                      // did not find it, responseShown would stay true and the test would fail.
                      for (QWidget* top : QApplication::topLevelWidgets()) {
                        if (top->objectName() == "Response") responseShown = top->isVisible();
                      }
                    }}});
  windows.ShowResponse(GivenMissing());
  EXPECT_EQ(student.Seen(), (QStringList{"Response", "Explain2"}));
  EXPECT_EQ(lines, (QStringList{"You have to collect all the given information first.",
                                "The variable, number, is missing. Please add it on.", " "}));
  EXPECT_FALSE(moreShown);
  EXPECT_FALSE(responseShown);
  // The explanation is read from its first line as the window opens.
  EXPECT_TRUE(listHasFocus);
  EXPECT_EQ(current, "You have to collect all the given information first.");
}

// Follows the longest path, Why and then More, and checks that the texts and the picture index in
// Feedback arrive in the third window.
TEST(FeedbackWindows, MoreClosesTheExplanationAndShowsThePreparedIllustration) {
  FeedbackWindows windows(nullptr);
  std::vector<int> pictures;
  QString query;
  QString known;
  bool explainShown = true;
  Student student({{"Response", "WhyCmd"},
                   {"Explain2", "MoreCmd",
                    [&](QWidget& explain) {
                      EXPECT_TRUE(explain.findChild<QPushButton*>("MoreCmd")->isVisible());
                    }},
                   {"Illustrate", "CloseCmd", [&](QWidget& illustrate) {
                      // The step is matched by the name "Illustrate", which is what justifies the
                      // cast; the cast gives access to the window's members.
                      auto& window = static_cast<Illustrate&>(illustrate);
                      pictures = VisiblePictures(window);
                      query = window.QueryLbl->text();
                      known = window.KnownLbl->text();
                      for (QWidget* top : QApplication::topLevelWidgets()) {
                        if (top->objectName() == "Explain2") explainShown = top->isVisible();
                      }
                    }}});
  windows.ShowResponse(SubgoalValueMissing());
  EXPECT_EQ(student.Seen(), (QStringList{"Response", "Explain2", "Illustrate"}));
  EXPECT_EQ(pictures, std::vector<int>{4});
  EXPECT_EQ(query, "z-score.");
  EXPECT_EQ(known, "mean, sd, percent-above, ");
  EXPECT_FALSE(explainShown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Would you like to add these steps as subgoals?" is answered with Yes or No, and More still
// shows the formula; Yes hands the offered subgoals on.
TEST(FeedbackWindows, TheQuestionInTheExplanationIsAnsweredWithYesOrNo) {
  Feedback asked = SubgoalValueMissing();
  asked.Headline = "Congratulation, your final solution is right.";
  // A non-empty OfferedSubgoals is what turns the explanation into a question; MoreVisible is
  // still true from the copied verdict.
  asked.OfferedSubgoals = {"total-squares", "variance"};
  for (const char* answer : {"YesCmd", "NoCmd"}) {
    SCOPED_TRACE(answer);
    FeedbackWindows windows(nullptr);
    std::vector<std::string> added;
    windows.OnSubgoalsAccepted([&added](const std::vector<std::string>& topics) { added = topics; });
    QStringList shown;
    Student student({{"Response", "WhyCmd"}, {"Explain2", answer, [&](QWidget& explain) {
                       // The names are tried in this fixed order, so shown can be compared as a
                       // list; OKCmd is tried last and must be missing from it.
                       for (const char* button : {"MoreCmd", "YesCmd", "NoCmd", "OKCmd"}) {
                         if (explain.findChild<QPushButton*>(button)->isVisible()) shown << button;
                       }
                     }}});
    windows.ShowResponse(asked);
    EXPECT_EQ(shown, (QStringList{"MoreCmd", "YesCmd", "NoCmd"}));
    // QString makes this a comparison of text; two plain char pointers would be compared by
    // address. For "YesCmd" both topics are expected, for "NoCmd" an empty list.
    EXPECT_EQ(added, QString(answer) == "YesCmd" ? asked.OfferedSubgoals : std::vector<std::string>{});
  }
  // A verdict that asks nothing has OK again.
  FeedbackWindows windows(nullptr);
  bool okShown = false;
  Student student({{"Response", "WhyCmd"}, {"Explain2", "OKCmd", [&](QWidget& explain) {
                     okShown = explain.findChild<QPushButton*>("OKCmd")->isVisible() &&
                               !explain.findChild<QPushButton*>("YesCmd")->isVisible();
                   }}});
  windows.ShowResponse(GivenMissing());
  EXPECT_TRUE(okShown);
}

// The illustration window is unloaded when closed: the next one starts from the designed state.
TEST(FeedbackWindows, EachVerdictReplacesTheLastOne) {
  // Both verdicts go through the same object, because anything left over from the first could only
  // show up there.
  FeedbackWindows windows(nullptr);
  {
    // The inner scope ends the first Student before the second one, with its own steps, takes
    // over.
    Student student({{"Response", "WhyCmd"}, {"Explain2", "MoreCmd"}, {"Illustrate", "CloseCmd"}});
    windows.ShowResponse(SubgoalValueMissing());
  }

  Feedback noQuery = SubgoalValueMissing();
  noQuery.Headline = "Find out the final solution now.";
  noQuery.ExplainList = {" ", "All your subgoals are right.", " "};
  // No picture and no query are given, but MoreVisible is still true from the copy, so Illustrate
  // opens and must show neither picture 4 nor "z-score." from the round before.
  noQuery.Picture = {std::nullopt, std::nullopt, "", "which-larger", ""};
  QString headline;
  QStringList lines;
  // The result expected below is empty, so the locals start with values that are not: a callback
  // that never ran cannot pass.
  std::vector<int> pictures{-1};
  QString query = "unset";
  Student student({{"Response", "WhyCmd",
                    [&](QWidget& response) { headline = response.findChild<QLabel*>("MsgLbl")->text(); }},
                   {"Explain2", "MoreCmd",
                    [&](QWidget& explain) { lines = Items(*explain.findChild<QListWidget*>("ExplainList")); }},
                   {"Illustrate", "CloseCmd", [&](QWidget& illustrate) {
                      pictures = VisiblePictures(static_cast<Illustrate&>(illustrate));
                      query = static_cast<Illustrate&>(illustrate).QueryLbl->text();
                    }}});
  windows.ShowResponse(noQuery);
  EXPECT_EQ(headline, "Find out the final solution now.");
  EXPECT_EQ(lines, (QStringList{" ", "All your subgoals are right.", " "}));
  EXPECT_TRUE(pictures.empty());
  EXPECT_EQ(query, "");
}

// An illustration prepared but never looked at leaves nothing behind: the next one shows its
// own task, or none.
TEST(FeedbackWindows, AnIllustrationNotShownLeavesNothingForTheNext) {
  FeedbackWindows windows(nullptr);
  Feedback first = SubgoalValueMissing();
  first.Picture.QueryLbl = "percent-above.";
  {
    // OK ends the first round at the response, so its picture 4 and "percent-above." are handed
    // over but never displayed.
    Student student(std::vector<Student::Step>{{"Response", "OkCmd"}});
    windows.ShowResponse(first);
  }
  Feedback second = SubgoalValueMissing();
  // Picture 1 comes without a query. A leftover from the first round would show as
  // "percent-above." in the label or as a 4 among the pictures.
  second.Picture = {1, std::nullopt, "mean, number, ", "sd", "variance,"};
  QString query = "unset";
  std::vector<int> pictures;
  Student student({{"Response", "WhyCmd"}, {"Explain2", "MoreCmd"},
                   {"Illustrate", "CloseCmd", [&](QWidget& illustrate) {
                      query = static_cast<Illustrate&>(illustrate).QueryLbl->text();
                      pictures = VisiblePictures(static_cast<Illustrate&>(illustrate));
                    }}});
  windows.ShowResponse(second);
  EXPECT_EQ(query, "");
  EXPECT_EQ(pictures, std::vector<int>{1});
}

// The explanation opens at its top, with the headline and the hint in sight, however far the
// student scrolled the last one.
TEST(FeedbackWindows, TheExplanationOpensAtItsTop) {
  FeedbackWindows windows(nullptr);
  Feedback longOne = GivenMissing();
  // Forty lines on top of the three already there make 43, meant to be more than the list can show
  // at once.
  for (int i = 0; i < 40; ++i) longOne.ExplainList.push_back("A line of the workspace summary, " + std::to_string(i));
  std::vector<int> opened;
  for (int time = 0; time < 2; ++time) {
    Student student({{"Response", "WhyCmd"}, {"Explain2", "OKCmd", [&](QWidget& explain) {
                       auto* list = explain.findChild<QListWidget*>("ExplainList");
                       // Lets pending layout and scroll events run, so that the value read next is
                       // the settled one.
                       QApplication::processEvents();
                       opened.push_back(list->verticalScrollBar()->value());
                       // Without a scroll range the value would be 0 in any case and prove
                       // nothing. Inside the callback a failed ASSERT leaves only the callback,
                       // not the test.
                       ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
                       // Leaves the first explanation at its end, so the second opening would
                       // report a value above 0 if the position were kept.
                       list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
                     }}});
    windows.ShowResponse(longOne);
  }
  EXPECT_EQ(opened, (std::vector<int>{0, 0}));
}

TEST(FeedbackWindows, ClosingTheResponseWithEscapeEndsTheFeedback) {
  FeedbackWindows windows(nullptr);
  bool escaped = false;
  // Queued before ShowResponse blocks, the timer fires inside the dialog's own event loop. A
  // Student only presses buttons, so the key is sent from here.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // With no dialog open, escaped stays false and the test fails below.
    if (modal == nullptr) return;
    escaped = modal->objectName() == "Response";
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  windows.ShowResponse(SubgoalValueMissing());
  EXPECT_TRUE(escaped);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The tutor's hint reaches the student: on problem 17 the answer .8413 is the area below the
// score, and the explanation says so after the case's lines.
TEST(FeedbackWindows, TheExplanationNamesTheLikelySlipOfAWrongAnswer) {
  TutorState state;
  // The order matters: the bank and the normal table are filled before problem 17 is chosen and
  // solved, and CheckWork then judges the answer against that solution.
  InitProblemBank(state);
  InitNormalTable(state);
  testing::RecordingDialogs dialogs;
  state.CurProblem = 17;
  ResetSolution(state);
  SolveProblem(state, 17, dialogs);
  testing::FakeSituationView situation;
  testing::FakeTutorWindows tutorWindows;
  FeedbackWindows windows(nullptr);
  // The real FeedbackWindows stands among fakes, so CheckWork itself opens the dialogs and returns
  // once the student has closed them.
  TutorPorts ports{dialogs, situation, windows, tutorWindows};

  QString headline;
  QStringList lines;
  Student student({{"Response", "WhyCmd",
                    [&](QWidget& response) {
                      headline = response.findChild<QLabel*>("MsgLbl")->text();
                    }},
                   {"Explain2", "OKCmd", [&](QWidget& explain) {
                      lines = Items(*explain.findChild<QListWidget*>("ExplainList"));
                    }}});
  // With mean 50, sd 10 and score 60 the z-score is (60 - 50) / 10 = 1. The area below it is .8413
  // and the area above is 1 - .8413 = .1587, so the answer given is the wrong side of the score.
  const WorkspaceBoxes answer = testing::Boxes(
      "percent-above", ".8413", {{"mean", "50"}, {"sd", "10"}, {"score", "60"}});
  CheckWork(state, answer, ports);
  EXPECT_EQ(student.Seen(), (QStringList{"Response", "Explain2"}));
  EXPECT_EQ(headline, "One of the subgoal topics is missing.");
  // Stops the test before lines[6] is read from a shorter list. The hint belongs between the last
  // line of the case, index 4, and the closing blank line, index 6.
  ASSERT_GT(lines.size(), 6);
  EXPECT_EQ(lines[4], "  to reach the final goal.");
  EXPECT_EQ(lines[5], "Hint: your percent-above is the area below, not above.");
  EXPECT_EQ(lines[6], " ");
}

TEST(FeedbackWindows, ControlsWithoutTextHaveAccessibleNames) {
  Response response;
  Explain2 explain;
  Illustrate illustrate;
  // The element type is spelled out because three pointers to different classes give the compiler
  // no common type to deduce.
  for (const QWidget* window : std::initializer_list<const QWidget*>{&response, &explain, &illustrate}) {
    EXPECT_EQ(testing::UnnamedControls(*window).join(" ").toStdString(), "")
        << window->objectName().toStdString();
  }
}

}  // namespace
}  // namespace lumetra
