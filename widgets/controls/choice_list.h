#pragma once

#include <QString>
#include <QStringList>

class QKeyEvent;
class QWidget;

namespace lumetra {

// A list of choices that opens under a control, as a combo box's list does: the first choice is
// highlighted, the arrow keys and type-ahead ("s" goes to the first choice that starts with s)
// move the highlight, Enter or a click chooses, Escape or a click elsewhere leaves. Every key
// typed once the list is open goes to it. The list lies over the anchor's window, as a child of
// it, with this objectName and accessible name, so assistive technology reads it and its choices
// while it is open. Returns the row chosen,
// or -1 when the student left without choosing (Escape, Tab, a click elsewhere).
int ChooseFromList(QWidget* anchor, const QStringList& choices, const QString& objectName,
                   const QString& accessibleName);

// The keys that open such a list on a focused control, as they open a list box: Space, Enter, F4
// and Alt+Down.
bool OpensChoiceList(const QKeyEvent& key);

}  // namespace lumetra
