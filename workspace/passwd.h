#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace lumetra {

struct TutorState;

// "Password": asks a user who chose "Teacher" for the teacher password. Enter decides the mode
// (teacher for the right password, student otherwise) and closes the window; closing it any other
// way leaves the mode as it was.
class Passwd : public QDialog {
  Q_OBJECT

 public:
  explicit Passwd(TutorState& state, QWidget* parent = nullptr);

  QLabel* Label1;
  QLineEdit* PasswordText;

 private:
  void CheckPassword();

  TutorState& state_;
};

}  // namespace lumetra
