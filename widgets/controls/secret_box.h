#pragma once

#include <QLineEdit>
#include <QString>

namespace lumetra {

// A password box that keeps what is typed from the accessibility bus. Qt 6.4 reports each
// character inserted into a password box to assistive technology as it is typed, and a screen
// reader speaks it aloud; this box holds the typed text apart and fills its line with one "*" a
// character, so a screen reader says "star" and the box still reads as a password box (whose keys
// a screen reader does not echo). Typing, Backspace, Delete, the arrows, Home and End, a selection
// and pasting work as in any box; copying, cutting, undoing and dragging are refused, as a password
// box refuses them.
class SecretBox : public QLineEdit {
 public:
  explicit SecretBox(QWidget* parent = nullptr);

  QString Secret() const { return secret_; }
  // Empties the box and the secret.
  void Wipe();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void Replace(int from, int count, const QString& typed);

  QString secret_;
};

}  // namespace lumetra
