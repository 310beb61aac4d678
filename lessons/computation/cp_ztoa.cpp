/*
 * Shows how to find the share of people above a score: draw the area, read the area below z = 2,
 * then subtract it from 1. The constructor stacks the problem text, the curve and the z-table in
 * one place and leaves it to the steps which of them is visible. Step 3 puts the z-score in its
 * box, and step 4 reads that box back through LookUpArea, so a z-score the student changes in
 * between is the one looked up.
 */
#include "lessons/computation/cp_ztoa.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "lessons/computation/iq_example.h"
#include "lessons/computation/speech_bubble.h"
#include "tool_engines/ztable_lookup.h"
#include "widgets/controls/box_text.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

// Guide 3 is an empty slot that keeps guides 4 and 5 in place. Step 3 sets neither text nor guide,
// so those of step 2 stay while it runs.
const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
         "lumetra::CP_ZtoA",
         "To find the percentile of a score, convert the score to a z-score and read the percentile "
         "from a z-score table."),
     QT_TRANSLATE_NOOP(
         "lumetra::CP_ZtoA",
         "One way is to look the number up in the table directly: scroll with the arrow and put the "
         "number found into the text box."),
     QT_TRANSLATE_NOOP("lumetra::CP_ZtoA",
                       "Another way is to type the number into the z-score box and use the z-table."),
     QT_TRANSLATE_NOOP("lumetra::CP_ZtoA", "The z-table is available in the program from the Tools menu."),
     QT_TRANSLATE_NOOP(
         "lumetra::CP_ZtoA",
         "The question asks for the share above 130, the red portion. The area above z = 2 is 1 "
         "minus the area below it:\n1 - .9772 = .0228\nSo about 2.28% of people have IQs above 130.")},
    {QT_TRANSLATE_NOOP("lumetra::CP_ZtoA", "Click the Next button to see the red portion."),
     NextGuide,
     NextGuide,
     {},
     NextGuide,
     AnyButtonGuide},
};

// Area Above = 1 − .9772 = .0228
FormulaTerm AreaAboveWorked() {
  // The context is given explicitly because a free function has no tr(). The worked values are 1 −
  // .9772 = .0228, or 2.28%.
  return Row({Txt(QCoreApplication::translate("lumetra::CP_ZtoA", "Area Above")), Op("="), Txt("1"), Op("−"),
              Num(".9772"), Op("="), Num(".0228")});
}

}  // namespace

CP_ZtoA::CP_ZtoA(ProgramWindows& windows) : ComputationTutor(windows, "CP_ZtoA") {
  SituationLbl = AddSituation(
      tr("If IQs are normally distributed, what share of people have IQs above 130?"),
      {120, 120, 2760, 1500});
  // The table starts at the same corner as the problem text above and the graph caption below, so
  // these have to take turns.
  const TableList table = AddTableList(120, 120, 2640);
  ZTLbl1 = table.ZTLbl1;
  ZTLbl2 = table.ZTLbl2;
  ZTableList = table.ZTableList;
  // The frame is the parent, so it deletes the bubble, and the geometry is relative to it.
  GuidePic1 = new SpeechBubble(tr("Hold the left mouse button on the scroll bar until the number is found."),
                               SpeechBubble::Tail::Left, ExampleFrm);
  GuidePic1->setObjectName("GuidePic1");
  GuidePic1->setGeometry(TwipsRect(1740, 480, 1320, 1800));
  GuidePic2 = new SpeechBubble(tr("Double-click the number you found, then put it into the Area Below box."),
                               SpeechBubble::Tail::Up, ExampleFrm);
  GuidePic2->setObjectName("GuidePic2");
  GuidePic2->setGeometry(TwipsRect(120, 2820, 2820, 900));
  PicLbl = AddLabel("PicLbl", IQ130GraphCaption(), {120, 120, 2760, 435});
  ExplainPic = AddCurvePicture({120, 600, 2760, 3120});
  // With these hidden, the problem text has the upper left of the frame to itself until step 1
  // hides it.
  HideAtLoad({PicLbl, ExplainPic, ZTLbl1, ZTLbl2, ZTableList, GuidePic1, GuidePic2});
  DataLbl = AddDataLabels(IQ130Data(), 3120, 120);
  ZScoreText = AddBox("ZScoreText", tr("Z-Score:"), 3120, 1140, 1095, 1095);
  AreaText = AddBox("AreaText", tr("Area Below:"), 3120, 1500, 1095, 1095);
  AboveText = AddBox("AboveText", tr("Area Above:"), 3120, 1860, 1095, 1095);
  // This picture and the next one have the same rectangle, so step 5 hides this one as it shows
  // the other.
  DemoPic = AddWorkedPicture("DemoPic", {IQ130Worked()}, IQ130WorkedWords(), {3120, 2340, 2400, 900});
  AbovePic = AddWorkedPicture("AbovePic", {AreaAboveWorked()}, tr("Area Above = 1 - .9772 = .0228"),
                              {3120, 2340, 2400, 900});

  // Step 3 empties AreaText so that an area from an earlier walk does not stand there before step
  // 4 looks it up. Step 5 writes a fixed .0228, whatever z-score was typed.
  Load(kWords, {
      {.Text = 1, .Guide = 1, .Hide = {SituationLbl, ZTLbl1, ZTLbl2, ZTableList, GuidePic1, GuidePic2},
       .Show = {PicLbl, ExplainPic}, .Also = [this] { DrawIQ130Curve(*ExplainPic); }},
      {.Text = 2, .Guide = 2, .Hide = {PicLbl, ExplainPic}, .Show = {ZTLbl1, ZTLbl2, ZTableList, GuidePic1}},
      {.Show = {GuidePic2, DemoPic}, .Writes = {{ZScoreText, LocalNumber(" 2")}, {AreaText, ""}}},
      {.Text = 3, .Guide = 4, .Also = [this] { LookUpArea(); }},
      {.Text = 4, .Guide = 5, .Hide = {DemoPic}, .Show = {AbovePic}, .Writes = {{AboveText, LocalNumber(".0228")}}},
  });
}

void CP_ZtoA::LookUpArea() {
  // The qualified name is needed because the member function hides the free function with the same
  // name.
  const auto area =
      lumetra::LookUpArea(windows_.State(), TypedNumber(ZScoreText->text()), windows_.Dialogs());
  // Without a result the box keeps its present text.
  if (area) FillBox(AreaText, LocalNumber(*area));
}

}  // namespace lumetra
