#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace lumetra {

struct TutorState;
class UserDialogs;

// "Password": asks a user who chose "Teacher" for the teacher password. Enter decides the mode
// (teacher for the right password, student otherwise, with a message when the password setting is
// damaged) and closes the window; closing it any other way leaves the mode as it was.
class Passwd : public QDialog {
  Q_OBJECT

 public:
  Passwd(TutorState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

  QLabel* Label1;
  QLineEdit* PasswordText;

 private:
  void CheckPassword();

  TutorState& state_;
  UserDialogs& dialogs_;
};

}  // namespace lumetra
