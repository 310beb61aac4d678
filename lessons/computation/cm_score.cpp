/*
 * Builds a tutor that defines the mean and lets the student fill in the totals for eight scores.
 * It has no grid: the scores are two multi-line labels, and Load leaves out the grid columns. The
 * three steps change only the explanation and the guide line, while the numbers come from clicks
 * on the boxes.
 */
#include "lessons/computation/cm_score.h"

#include <QLabel>
#include <QLineEdit>

namespace lumetra {

namespace {

const TutorWords kWords{
    {QT_TRANSLATE_NOOP("lumetra::CM_Score",
                       "The mean is the sum of the observations divided by the number of observations."),
     QT_TRANSLATE_NOOP("lumetra::CM_Score", "Its definition is the equation on the right."),
     QT_TRANSLATE_NOOP(
         "lumetra::CM_Score",
         "Here X1 = 10, X2 = 13, X3 = 14, ..., X8 = 20. With the equation the mean is computed.")},
    {NextGuide, NextGuide, EmptyBoxesGuide, AnyButtonGuide},
};

// X̄ = ΣX / N = (X1 + X2 + ... + Xn) / N
FormulaTerm Formula() {
  // Puts an index below X for the first scores; the last one takes the symbol n instead of a
  // number.
  auto score = [](const char* index) { return Sub(Sym("X"), Txt(index)); };
  const FormulaTerm sum = Row({score("1"), Op("+"), score("2"), Op("+"), Txt("..."), Op("+"),
                               Sub(Sym("X"), Sym("n"))});
  return Row({MeanTerm(), Op("="), Frac(Row({Txt("Σ"), Sym("X")}), Sym("N")), Op("="),
              Frac(sum, Sym("N"))});
}

}  // namespace

CM_Score::CM_Score(ProgramWindows& windows) : ComputationTutor(windows, "CM_Score") {
  SituationLbl = AddSituation(
      tr("The Following are the scores of a group of eight high school seniors on a "
         "short skills test. Find the mean for the data."));
  NoHeadLbl = AddLabel("NoHeadLbl", tr("No."), {240, 840, 600, 255});
  ScoresHeadLbl = AddLabel("ScoresHeadLbl", tr("Scores"), {960, 840, 840, 255});
  // The two labels form a table only because they share top, height and number of lines. A score
  // added to one needs a line in the other.
  NoLbl = AddLabel("NoLbl", "1\n2\n3\n4\n5\n6\n7\n8", {240, 1140, 600, 1920});
  ScoresLbl = AddLabel("ScoresLbl", "10\n13\n14\n16\n17\n18\n18\n20", {960, 1140, 840, 1920});
  NoTotalText = AddBox("NoTotalText", {}, 120, 3180, 0, 720);
  // A box without a caption gets no accessible name from AddBox. It is set here because the name
  // is spoken together with the value when the box is filled.
  NoTotalText->setAccessibleName(tr("Total of No."));
  ScoresTotalText = AddBox("ScoresTotalText", {}, 900, 3180, 0, 840);
  ScoresTotalText->setAccessibleName(tr("Total of Scores"));
  FormulaPic = AddFormulaPicture(
      "FormulaPic", Formula(), tr("mean = sum of X / N = (X1 + X2 + ... + Xn) / N"), {2160, 840, 3360, 1080});
  FormulaPic->show();
  TSText = AddBox("TSText", tr("Total Scores:"), 2880, 2280);
  NOSText = AddBox("NOSText", tr("No. of Students:"), 2880, 2640);
  MText = AddBox("MText", tr("Mean:"), 2880, 3000);
  FillOnClick(NoTotalText, "8");
  FillOnClick(ScoresTotalText, "126");
  FillOnClick(TSText, "126");
  FillOnClick(NOSText, "8");
  // The mean is 126 / 8 = 15.75. The explanation stays, and guide 3 appears just as it does after
  // the last step.
  FillOnClick(MText, "15.75", -1, 3);

  Load(kWords, {
      {.Text = 1, .Guide = 1},
      {.Text = 2, .Guide = 2},
      {.Guide = 3},
  });
}

}  // namespace lumetra
