/*
 * Matches a window's controls against a table of names and gives each match its translated tip.
 * ApplyTips picks the rows whose window equals the object name of the widget it is given, Names
 * tests each descendant against a row, and the text is translated as it is set. The controls must
 * therefore exist and have their object names before the call; one added later gets no tip from
 * it.
 */
#include "widgets/controls/tips.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

namespace lumetra {

namespace {

// A control is named exactly, or by the start of its name ("GivenLbl_" for every row caption),
// or by the control that holds it ("Frame4/" for every label of the topic palette).
struct Tip {
  // Compared whole with the object name of the widget passed to ApplyTips, so a panel's rows take
  // effect only when the panel itself is passed.
  const char* Window;  // a window, or a panel that the tools share with their tutorials
  const char* Control;
  // Source text, which QT_TRANSLATE_NOOP only marks for extraction; ApplyTips looks it up later in
  // the same context, so the two context names must stay equal.
  const char* Text;    // in the user's language as "Tips"
};

// A row caption also takes a topic from the keyboard, and the tip shows when it gets the focus.
constexpr const char* CaptionTip =
    QT_TRANSLATE_NOOP("Tips",
                      "Drag a topic name here from the orange box, or press Space to choose one "
                      "from a list. Double-click or Delete to clear.");
constexpr const char* ValueTip =
    QT_TRANSLATE_NOOP("Tips",
                      "Type the value here. Percentages are proportions: .1587, not 15.87.");

// Rows apply in order, so where two match one control, the later row's text stands. A row whose
// name matches no control is passed over without notice, so renaming a control means changing its
// row too.
constexpr Tip Tips[] = {
    {"Generic", "GivenLbl_", CaptionTip},
    {"Generic", "SubgoalLbl_", CaptionTip},
    {"Generic", "FQLbl", CaptionTip},
    {"Generic", "GivenText_", ValueTip},
    {"Generic", "SubgoalText_", ValueTip},
    {"Generic", "AnswerText", ValueTip},
    {"Generic", "Frame4/",
     QT_TRANSLATE_NOOP("Tips",
                       "Drag onto a row's caption. From the keyboard: Tab to a caption and press "
                       "Space")},
    {"Generic", "CueCmd", QT_TRANSLATE_NOOP("Tips",
                                            "Checks what you have so far and says what is missing")},
    {"Generic", "DoneCmd", QT_TRANSLATE_NOOP("Tips",
                                             "Checks your whole solution and says what is right "
                                             "or wrong")},
    {"SheetPanel", "TableGrid",
     QT_TRANSLATE_NOOP("Tips",
                       "Type into a cell; Return or an arrow key goes on, Backspace corrects, "
                       "Escape takes the typing back. Paste or drop a list of scores to fill a "
                       "column from the selected cell down.")},
    {"SheetPanel", "Op1Text", QT_TRANSLATE_NOOP("Tips",
                                                "The column that gets the results: a letter from "
                                                "A to G")},
    {"SheetPanel", "Op2Text", QT_TRANSLATE_NOOP("Tips",
                                                "The column of the first operand: a letter from A "
                                                "to G")},
    {"SheetPanel", "OperatorText", QT_TRANSLATE_NOOP("Tips",
                                                     "The operation: + - * or /, typed or dragged "
                                                     "from the red signs")},
    {"SheetPanel", "Op3Text", QT_TRANSLATE_NOOP("Tips",
                                                "The second operand: a column letter from A to G, "
                                                "or a number")},
    {"SheetPanel", "Text2", QT_TRANSLATE_NOOP("Tips", "Drag this sign into the operation box")},
    {"SheetPanel", "Text3", QT_TRANSLATE_NOOP("Tips", "Drag this sign into the operation box")},
    {"SheetPanel", "Text4", QT_TRANSLATE_NOOP("Tips", "Drag this sign into the operation box")},
    {"SheetPanel", "Text5", QT_TRANSLATE_NOOP("Tips", "Drag this sign into the operation box")},
    {"SheetPanel", "GoCmd", QT_TRANSLATE_NOOP("Tips",
                                              "Works the formula out for every filled row of "
                                              "column A")},
    {"ZTablePanel", "ZScoreText", QT_TRANSLATE_NOOP("Tips",
                                                    "Type a z-score, then press Go to read the "
                                                    "area below it")},
    {"ZTablePanel", "ZGoCmd", QT_TRANSLATE_NOOP("Tips", "Looks up the area below the z-score")},
    {"ZTablePanel", "AreaText", QT_TRANSLATE_NOOP("Tips",
                                                  "Type an area between 0 and 1, then press Go to "
                                                  "read its z-score")},
    {"ZTablePanel", "AGoCmd", QT_TRANSLATE_NOOP("Tips",
                                                "Looks up the z-score below which this area lies")},
};

// The last character of the row's name picks the kind of match, so a final slash or underscore has
// a special meaning in the table.
bool Names(const Tip& tip, const QWidget& control) {
  const QString name(tip.Control);
  if (name.endsWith('/')) {
    // "Frame4/" loses its slash and is compared with the name of the direct parent; a control
    // nested deeper inside Frame4 does not match.
    const QWidget* holder = control.parentWidget();
    return holder != nullptr && holder->objectName() == name.chopped(1);
  }
  // "GivenLbl_" matches "GivenLbl_0" and "GivenLbl_12", but not "GivenLbl".
  if (name.endsWith('_')) return control.objectName().startsWith(name);
  return control.objectName() == name;
}

}  // namespace

void ApplyTips(QWidget& window) {
  const QString windowName = window.objectName();
  for (const Tip& tip : Tips) {
    if (windowName != tip.Window) continue;
    // The search is recursive, so controls inside nested frames are found too; the window itself
    // is not among them.
    for (QWidget* control : window.findChildren<QWidget*>()) {
      if (!Names(tip, *control)) continue;
      // Translated here because the table is a compile-time constant, fixed before a translator
      // can be installed. After a change of language, another call replaces the old texts.
      const QString text = QCoreApplication::translate("Tips", tip.Text);
      control->setToolTip(text);
      control->setStatusTip(text);
    }
  }
}

}  // namespace lumetra
