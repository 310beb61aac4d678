#pragma once

#include <QString>

class QMenu;
class QMenuBar;

namespace lumetra {

// Marks one letter of every menu title and menu item as its mnemonic (Alt+P opens Program, then S
// chooses Situation), so each menu works from the keyboard. The texts stay as they are: a letter
// is only marked, preferring the first letter of a word and one that no sibling uses yet. Items
// marked already keep their letter; marking again changes nothing.
void MarkMnemonics(QMenuBar* bar);
void MarkMnemonics(QMenu* menu);

// The text as it is shown: the marks taken out ("&&" shows one "&").
QString WithoutMnemonic(const QString& text);

}  // namespace lumetra
