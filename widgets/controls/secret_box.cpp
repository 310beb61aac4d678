/*
 * A password line edit that keeps the typed characters in secret_ while the inherited text holds
 * an asterisk for each. Replace makes the same edit in both, so a cursor or selection position in
 * the line serves as an index into secret_. Typing, pasting, deleting and input method commits go
 * through it; keys not handled here go to QLineEdit.
 */
#include "widgets/controls/secret_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace lumetra {

namespace {

constexpr QChar kMask = u'*';

// Backspace and Enter carry control characters as their text, which fail here and so reach the
// later branches.
bool Printable(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

SecretBox::SecretBox(QWidget* parent) : QLineEdit(parent) {
  setEchoMode(QLineEdit::Password);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setDragEnabled(false);
}

void SecretBox::Wipe() {
  // clear() only releases the buffer, so its characters are overwritten first.
  secret_.fill(u'\0');
  secret_.clear();
  clear();
}

// The typed characters (or the pasted text) take the place of the selection, or stand at the
// cursor; the line shows as many masks.
void SecretBox::Replace(int from, int count, const QString& typed) {
  secret_.replace(from, count, typed);
  QString line = text();
  line.replace(from, count, QString(typed.size(), kMask));
  setText(line);
  // setText moved the cursor to the end. Typing x over the bc of abcd gives axd, with the cursor
  // at 1 + 1 = 2.
  setCursorPosition(from + static_cast<int>(typed.size()));
}

void SecretBox::keyPressEvent(QKeyEvent* event) {
  const bool selected = hasSelectedText();
  const int from = selected ? selectionStart() : cursorPosition();
  const int count = selected ? static_cast<int>(selectedText().size()) : 0;
  // Left to the base class, a cut or an undo would change the masks and not secret_.
  if (event == QKeySequence::Copy || event == QKeySequence::Cut || event == QKeySequence::Undo ||
      event == QKeySequence::Redo) {
    event->accept();
    return;
  }
  if (event == QKeySequence::Paste) {
    Replace(from, count, QGuiApplication::clipboard()->text().remove(u'\n').remove(u'\r'));
    event->accept();
    return;
  }
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
  if (!command && Printable(event->text())) {
    Replace(from, count, event->text());
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Backspace && (selected || from > 0)) {
    selected ? Replace(from, count, {}) : Replace(from - 1, 1, {});
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Delete && (selected || from < secret_.size())) {
    Replace(from, selected ? count : 1, {});
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);  // moves, Enter, Escape
}

void SecretBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty()) {
    const bool selected = hasSelectedText();
    Replace(selected ? selectionStart() : cursorPosition(), selected ? static_cast<int>(selectedText().size()) : 0,
            event->commitString());
  }
  // The base class is not called, so text still being composed is not shown.
  event->accept();
}

}  // namespace lumetra
