#pragma once

#include <QDialog>

#include "widgets/controls/secret_box.h"

class QLabel;
class QPushButton;

namespace lumetra {

struct TutorState;
class UserDialogs;

// "Password": asks a user who chose "Teacher" for the teacher password. Enter or "OK" decides the
// mode (teacher for the right password, student otherwise, with a message when the password
// setting is damaged) and closes the window; "Cancel", Escape or the close box leave the mode as it
// was. The text under the box tells a new teacher where the first password is written and that it
// is to be changed at once, while the one shipped with the program is still in force.
class Passwd : public QDialog {
  Q_OBJECT

 public:
  Passwd(TutorState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

  QLabel* Label1;
  SecretBox* PasswordText;
  QPushButton* OKCmd;
  QPushButton* CancelCmd;
  QLabel* NoteLbl;

 private:
  void CheckPassword();

  TutorState& state_;
  UserDialogs& dialogs_;
};

// What the password window says under the box: whether the shipped password is still the one in
// force decides the words.
QString PasswordNote(bool shippedPasswordInForce);

}  // namespace lumetra
