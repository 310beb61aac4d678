/*
 * Walks a student from a percentile back to a raw score. The percentile in AreaText becomes a
 * z-score in ZScoreText, either by clicking a table row or by the lookup at step 2; the student
 * drags it to ZscoreNewText, and the last step writes the worked score. The constructor builds the
 * controls and hands the steps to Load, after which the base class runs them on Next. Signals from
 * the boxes also change the explanation and guide between steps.
 */
#include "lessons/computation/cp_atoz.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>

#include "core/normal_table.h"
#include "core/text.h"
#include "core/user_dialogs.h"
#include "lessons/computation/drag_text_box.h"
#include "tool_engines/ztable_lookup.h"
#include "widgets/controls/box_text.h"
#include "widgets/controls/language.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

// Step n shows entry n of these arrays, and entry 0 stands there before the first press. Guide 3
// is also shown by the box signals in the constructor, so moving an entry means changing the
// indexes there as well.
const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
         "lumetra::CP_AtoZ",
         "The raw score is predicted through its z-score: find the z-score in the z-table from the "
         "given percentile, then use the formula on the right."),
     QT_TRANSLATE_NOOP(
         "lumetra::CP_AtoZ",
         "For percentiles above 0.50 the table can be used directly. Below 0.50, type the value into "
         "the box and the program converts it."),
     QT_TRANSLATE_NOOP("lumetra::CP_AtoZ", "The raw score comes from the z-score formula turned around."),
     QT_TRANSLATE_NOOP("lumetra::CP_AtoZ", "The z-table converts both ways.")},
    {QT_TRANSLATE_NOOP("lumetra::CP_AtoZ", "Click the text box 'Percentile' and then type '.95' in."),
     QT_TRANSLATE_NOOP("lumetra::CP_AtoZ", "Find .95 on the right column of the z-table and then click it."),
     QT_TRANSLATE_NOOP("lumetra::CP_AtoZ",
                       "Click the Z-score box, press down the button and drag it to empty z-score box."),
     NextGuide, PressAnyButtonGuide},
};

// X = X̄ + SD · z
FormulaTerm Formula() {
  // This is z = (X − mean) / SD solved for X.
  return Row({Sym("X"), Op("="), MeanTerm(), Op("+"), SDTerm(), Op("·"), Sym("z")});
}

// X = 6 + 1.6 (1.64) = 6 + 2.624 = 8.62
std::vector<FormulaTerm> Worked() {
  // Num takes one number by itself, so the product, which joins two numbers in one text, passes
  // each through LocalNumber. The exact sum is 8.624, shown with two decimals.
  return {Row({Sym("X"), Op("="), Txt("6"), Op("+"), Txt(LocalNumber("1.6") + " (" + LocalNumber("1.64") + ")")}),
          Row({Op("="), Txt("6"), Op("+"), Num("2.624")}), Row({Op("="), Num("8.62")})};
}

}  // namespace

CP_AtoZ::CP_AtoZ(ProgramWindows& windows) : ComputationTutor(windows, "CP_AtoZ") {
  SituationLbl = AddSituation(
      tr("In a reading test,  the average score is 6.0 and the SD is 1.6 . If a "
         "performance above 95% qualifies a student for an accelerated program, what "
         "score is required?"));
  DataLbl = AddDataLabels({tr("Percentile :  95%"), tr("Mean :  6"), tr("SD :  1.6")}, 3840, 780);
  // The table and the two pictures below use the same place: the table covers 780 to 3735 twips
  // from the top, the pictures 780 to 1800 and 1920 to 3480. The steps must therefore never show
  // both at once.
  const TableList table = AddTableList(120, 780, 2955);
  ZTLbl1 = table.ZTLbl1;
  ZTLbl2 = table.ZTLbl2;
  ZTableList = table.ZTableList;
  AreaText = AddBox("AreaText", tr("Percentile:"), 1815, 1140, 900, 900);
  // AddBox returns a QLineEdit pointer, so the box is stored first to keep its own type.
  ZScoreText = new DragTextBox;
  AddBox(ZScoreText, "ZScoreText", tr("Z-Score:"), 1815, 1500, 900, 900);
  ZscoreNewText = AddBox("ZscoreNewText", tr("Z-Score:"), 3840, 1740, 780, 900);
  ScoreText = AddBox("ScoreText", tr("Score:"), 3840, 2100, 780, 900);
  FormulaPic = AddFormulaPicture("FormulaPic", Formula(), tr("X = mean + SD * z"), {120, 780, 3480, 1020});
  DemoPic = AddWorkedPicture("DemoPic", Worked(), tr("X = 6 + 1.6 (1.64) = 6 + 2.624 = 8.62"),
                             {120, 1920, 3480, 1560});

  connect(ZTableList, &QListWidget::itemClicked, this, &CP_AtoZ::ListClicked);
  // textEdited reports typing only, so filling this box from the table does not trigger it.
  connect(AreaText, &QLineEdit::textEdited, this, [this] { ShowGuide(3); });
  // textChanged also reports text set by code, so a click in the table moves the explanation on
  // too. When step 2 fills the box, the step's own text and guide come afterwards and replace
  // these.
  connect(ZScoreText, &QLineEdit::textChanged, this, [this] {
    ShowText(3);
    ShowGuide(3);
  });
  ZscoreNewText->installEventFilter(this);

  // The table and the boxes beside it, which make room for the formula at step 3.
  const std::vector<QWidget*> lookUp{ZTLbl1,   ZTLbl2,   ZTableList, AreaText, CaptionOf(AreaText),
                                     ZScoreText, CaptionOf(ZScoreText)};
  // The steps copy the control pointers as they stand here, so every control must be created
  // before this call. Step 1 shows again what step 3 hid, which lets the walk be repeated.
  Load(kWords, {
      {.Text = 1, .Guide = 1, .Hide = {FormulaPic, DemoPic}, .Show = lookUp},
      {.Text = 2, .Guide = 2, .Also = [this] { LookUpZScore(); }},
      {.Text = 3, .Guide = 3, .Hide = lookUp, .Show = {FormulaPic}},
      {.Guide = 4, .Show = {DemoPic}, .Writes = {{ScoreText, LocalNumber("8.62")}}},
  });
}

void CP_AtoZ::ListClicked(QListWidgetItem* item) {
  if (item == nullptr) return;
  // The row is read from the item's user data, not from its displayed text.
  const ZTableRowTexts texts = SplitZTableRow(item->data(Qt::UserRole).toString().toStdString());
  FillBox(ZScoreText, LocalNumber(texts.ZScore));
  FillBox(AreaText, LocalNumber(texts.Area));
}

void CP_AtoZ::LookUpZScore() {
  const double area = Val(Trim(TypedNumber(AreaText->text())));
  // A percentile typed as 95 instead of .95 is refused, and ZScoreText keeps its text. The
  // function returns nothing, so the step that called it cannot tell that the lookup failed.
  if (!AreaPasses(area)) {
    windows_.Dialogs().Inform(DialogIcon::Exclamation, tr("Error").toStdString(),
                              tr("Add .95 to the Percentile box.").toStdString());
    return;
  }
  FillBox(ZScoreText, LocalNumber(Format(AreaToZ(windows_.State(), area, windows_.Dialogs()), "0.00")));
}

// The text arrives as the source box displayed it, so it is not converted to the user's number
// format again.
void CP_AtoZ::DropOnZscoreNew(const QString& text) { FillBox(ZscoreNewText, text); }

// The right z-score box takes a dragged text as a whole, in place of its own.
bool CP_AtoZ::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ZscoreNewText) {
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events. Returning true
    // keeps them from QLineEdit, whose own drop handling would insert the text at the cursor.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (drag->mimeData()->hasText()) drag->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      // A drop without text is consumed too, and the box stays unchanged.
      if (!drop->mimeData()->hasText()) return true;
      drop->acceptProposedAction();
      DropOnZscoreNew(drop->mimeData()->text());
      return true;
    }
  }
  return ComputationTutor::eventFilter(watched, event);
}

}  // namespace lumetra
