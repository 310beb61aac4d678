// The template with the program speaking German: the palette and the rows show the topics' German
// names, the tutor reads their identities and numbers typed with a decimal comma (or a point),
// and its feedback speaks German.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/drop_events.h"
#include "tests/support/fake_ports.h"
#include "tests/support/in_language.h"
#include "tests/support/template_run.h"
#include "tutor/evaluation.h"
#include "widgets/controls/language.h"
#include "workspace/generic.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::Drop;

// The language is set before the frame is made, so every window speaks German from the start.
struct SpeakingGerman {
  testing::InLanguage german{"de"};
};

class GermanGenericTest : public SpeakingGerman, public testing::TemplateRun {
 protected:
  // Drops each topic of the tutor's solution under its German name and types its value as a
  // German student writes it: with a decimal comma, the answer as given.
  void EnterTheSolution(const QString& answer) {
    const WorkspaceBoxes solution = ShowSolution(state);
    auto enter = [this](const QString& caption, const QString& box, const std::string& topic,
                        const QString& value) {
      if (topic.empty()) return;
      Drop(Caption(caption), TopicCaption(Trim(topic)));
      Type(box, value);
    };
    for (int i = 0; i < 9; ++i) {
      const QString row = QString::number(i);
      enter("GivenLbl_" + row, "GivenText_" + row, solution.GivenLbl[i], LocalNumber(solution.GivenText[i]));
      enter("SubgoalLbl_" + row, "SubgoalText_" + row, solution.SubgoalLbl[i],
            LocalNumber(solution.SubgoalText[i]));
    }
    enter("FQLbl", "AnswerText", solution.FQLbl, answer);
  }
};

TEST_F(GermanGenericTest, ThePaletteAndTheRowsShowGermanNamesAndTheTutorReadsIdentities) {
  Open();
  EXPECT_EQ(Caption("Label9")->text(), "Mittelwert");
  EXPECT_EQ(Caption("Label3")->text(), "Anteil-über");
  EXPECT_EQ(Caption("SD2Lbl")->text(), " SD2");
  Drop(Caption("FQLbl"), Caption("Label3")->text());
  Drop(Caption("GivenLbl_0"), "mean");
  Drop(Caption("GivenLbl_1"), "Median");
  EXPECT_EQ(Caption("FQLbl")->text(), "Anteil-über");
  EXPECT_EQ(Caption("GivenLbl_0")->text(), "Mittelwert");
  const WorkspaceBoxes boxes = generic->Boxes();
  EXPECT_EQ(boxes.FQLbl, "percent-above");
  EXPECT_EQ(boxes.GivenLbl[0], "mean");
  EXPECT_EQ(boxes.GivenLbl[1], "Median");  // not a topic: the tutor finds it wrong
}

// Problem 17 as a German student solves it, "0,1587" in the answer box; a point reads too.
TEST_F(GermanGenericTest, SolvingProblemSeventeenWithADecimalComma) {
  Open();
  for (const QString answer : {"0,1587", "0.1587"}) {
    SCOPED_TRACE(answer.toStdString());
    GoToProblem(17);
    EnterTheSolution(answer);
    dialogs.answers = {DialogAnswer::Cancel};
    Click("DoneCmd");
    EXPECT_TRUE(response.shown.empty()) << (response.shown.empty() ? "" : response.Last().Headline);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].Text, "Glückwunsch! Möchten Sie eine weitere Aufgabe lösen?");
    EXPECT_EQ(state.Workspace[0].Value, .1587f);
    dialogs.shown.clear();
  }
}

// The teacher's Solution writes German numbers into the boxes, and Done reads them back right.
TEST_F(GermanGenericTest, EveryProblemsOwnSolutionIsRightInGerman) {
  Open(TeacherMode);
  for (int n = 1; n <= state.ProblemCount; ++n) {
    SCOPED_TRACE("problem " + std::to_string(n));
    GoToProblem(n);
    Control<QAction>("ItemSolution")->trigger();
    EXPECT_FALSE(Control<QLineEdit>("AnswerText")->text().contains('.'));
    response.shown.clear();
    dialogs.shown.clear();
    dialogs.answers = {DialogAnswer::Cancel};
    Click("DoneCmd");
    EXPECT_TRUE(response.shown.empty()) << (response.shown.empty() ? "" : response.Last().Headline);
    EXPECT_EQ(dialogs.shown.size(), 1u);
  }
}

TEST_F(GermanGenericTest, TheFeedbackSpeaksGermanWithTheTopicsGermanNames) {
  Open();
  GoToProblem(1);
  Click("DoneCmd");
  ASSERT_EQ(response.shown.size(), 1u);
  EXPECT_EQ(response.Last().Headline, "Eine gegebene Information fehlt");
  EXPECT_EQ(response.Last().ExplainList.at(1), "Die Größe Anzahl fehlt. Bitte fügen Sie sie hinzu.");

  // Problem 17 with the area below the score: the hint names the slip in German.
  response.shown.clear();
  GoToProblem(17);
  EnterTheSolution("0,8413");
  Click("DoneCmd");
  ASSERT_EQ(response.shown.size(), 1u);
  EXPECT_EQ(response.Last().Headline, "Die Endlösung ist falsch.");
  const std::vector<std::string>& list = response.Last().ExplainList;
  EXPECT_NE(std::find(list.begin(), list.end(),
                      "Hinweis: Ihr Anteil-über ist die Fläche darunter, nicht darüber."),
            list.end());
  EXPECT_NE(std::find(list.begin(), list.end(), "Ihre Endlösung ist 0,8413"), list.end());
}

// The situation window shows a built-in problem in German, its numbers with a decimal comma.
TEST_F(GermanGenericTest, TheSituationShowsTheProblemInGerman) {
  Open();
  GoToProblem(21);
  auto* situation = frame.findChild<QLabel*>("SituationLbl");
  auto* question = frame.findChild<QLabel*>("QuestionLbl");
  ASSERT_NE(situation, nullptr);
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(situation->text().startsWith("28 Lernende einer Mittelschule")) << situation->text().toStdString();
  EXPECT_TRUE(situation->text().contains("Mittelwert = 72,18 und SD = 11,84")) << situation->text().toStdString();
  EXPECT_TRUE(question->text().contains("Prozentr")) << question->text().toStdString();
  EXPECT_EQ(state.ProblemBank[21].Situation.rfind("28 students", 0), 0u) << "the bank keeps its English";
}

}  // namespace
}  // namespace lumetra
