#include "widgets/controls/tips.h"

#include <QString>
#include <QWidget>

namespace lumetra {

namespace {

// A control is named exactly, or by the start of its name ("GivenLbl_" for every row caption),
// or by the control that holds it ("Frame4/" for every label of the topic palette).
struct Tip {
  const char* Window;  // a window, or a panel that the tools share with their tutorials
  const char* Control;
  const char* Text;
};

// A row caption also takes a topic from the keyboard, and the tip shows when it gets the focus.
constexpr const char* CaptionTip =
    "Drag a topic name here from the orange box, or press Space to choose one from a list. "
    "Double-click or Delete to clear.";

constexpr Tip Tips[] = {
    {"Generic", "GivenLbl_", CaptionTip},
    {"Generic", "SubgoalLbl_", CaptionTip},
    {"Generic", "FQLbl", CaptionTip},
    {"Generic", "GivenText_", "Type the value here. Percentages are proportions: .1587, not 15.87."},
    {"Generic", "SubgoalText_",
     "Type the value here. Percentages are proportions: .1587, not 15.87."},
    {"Generic", "AnswerText", "Type the value here. Percentages are proportions: .1587, not 15.87."},
    {"Generic", "Frame4/",
     "Drag onto a row's caption. From the keyboard: Tab to a caption and press Space"},
    {"Generic", "CueCmd", "Checks what you have so far and says what is missing"},
    {"Generic", "DoneCmd", "Checks your whole solution and says what is right or wrong"},
    {"SheetPanel", "TableGrid",
     "Type into a cell; Return or an arrow key goes on, Backspace corrects, Escape takes the typing "
     "back. Paste or drop a list of scores to fill a column from the selected cell down."},
    {"SheetPanel", "Op1Text", "The column that gets the results: a letter from A to G"},
    {"SheetPanel", "Op2Text", "The column of the first operand: a letter from A to G"},
    {"SheetPanel", "OperatorText", "The operation: + - * or /, typed or dragged from the red signs"},
    {"SheetPanel", "Op3Text", "The second operand: a column letter from A to G, or a number"},
    {"SheetPanel", "Text2", "Drag this sign into the operation box"},
    {"SheetPanel", "Text3", "Drag this sign into the operation box"},
    {"SheetPanel", "Text4", "Drag this sign into the operation box"},
    {"SheetPanel", "Text5", "Drag this sign into the operation box"},
    {"SheetPanel", "GoCmd", "Works the formula out for every filled row of column A"},
    {"ZTablePanel", "ZScoreText", "Type a z-score, then press Go to read the area below it"},
    {"ZTablePanel", "ZGoCmd", "Looks up the area below the z-score"},
    {"ZTablePanel", "AreaText", "Type an area between 0 and 1, then press Go to read its z-score"},
    {"ZTablePanel", "AGoCmd", "Looks up the z-score below which this area lies"},
};

bool Names(const Tip& tip, const QWidget& control) {
  const QString name(tip.Control);
  if (name.endsWith('/')) {
    const QWidget* holder = control.parentWidget();
    return holder != nullptr && holder->objectName() == name.chopped(1);
  }
  if (name.endsWith('_')) return control.objectName().startsWith(name);
  return control.objectName() == name;
}

}  // namespace

void ApplyTips(QWidget& window) {
  const QString windowName = window.objectName();
  for (const Tip& tip : Tips) {
    if (windowName != tip.Window) continue;
    for (QWidget* control : window.findChildren<QWidget*>()) {
      if (!Names(tip, *control)) continue;
      control->setToolTip(tip.Text);
      control->setStatusTip(tip.Text);
    }
  }
}

}  // namespace lumetra
