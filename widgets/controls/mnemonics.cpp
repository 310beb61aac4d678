/*
 * Gives menu entries their mnemonics by inserting an ampersand into the text. MarkActions works on
 * one menu at a time: it gathers the letters already marked, marks the entries that have none, and
 * enters submenus through MarkMnemonics, where a fresh set of letters starts.
 */
#include "widgets/controls/mnemonics.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace lumetra {

namespace {

// The letter marked in the text, or a null character.
QChar MarkedLetter(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      // A doubled ampersand is a literal one, so both characters are skipped.
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// Where to put the mark: the first free letter that starts a word, else the first free letter.
int MarkPlace(const QString& text, const QSet<QChar>& used) {
  // With S taken, "Save As" gets its A at index 5 in the first pass, before the a at index 1 is
  // considered.
  for (bool wordStartsOnly : {true, false}) {
    for (int i = 0; i < text.size(); ++i) {
      if (!text[i].isLetterOrNumber() || text[i] == '&' || used.contains(text[i].toLower()))
        continue;
      const bool startsWord = i == 0 || !text[i - 1].isLetterOrNumber();
      if (!wordStartsOnly || startsWord) return i;
    }
  }
  return -1;
}

void MarkActions(const QList<QAction*>& actions) {
  QSet<QChar> used;
  // Existing marks are collected first, or an early entry could take the letter of a later one.
  for (const QAction* action : actions) {
    if (const QChar letter = MarkedLetter(action->text()); !letter.isNull()) used.insert(letter);
  }
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    QString text = action->text();
    if (MarkedLetter(text).isNull()) {
      const int place = MarkPlace(text, used);
      if (place >= 0) {
        used.insert(text[place].toLower());
        text.insert(place, '&');
        action->setText(text);
      }
    }
    if (QMenu* sub = action->menu()) MarkMnemonics(sub);
  }
}

}  // namespace

void MarkMnemonics(QMenuBar* bar) { MarkActions(bar->actions()); }

void MarkMnemonics(QMenu* menu) { MarkActions(menu->actions()); }

QString WithoutMnemonic(const QString& text) {
  QString shown;
  for (int i = 0; i < text.size(); ++i) {
    // Drops the mark and keeps the character after it; a lone ampersand at the end stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

}  // namespace lumetra
