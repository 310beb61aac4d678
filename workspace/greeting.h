#pragma once

#include <string>

#include <QDialog>

#include "core/user_record.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lumetra {

struct TutorState;
class UserDialogs;

// "Greeting": asks for the user's name, student or teacher (a teacher gives the password) and
// whether the user is in a statistics class now. The first accepted "Next" shows the welcome text;
// the second closes the window, takes today's date and looks up the user's record (a new user gets
// a fresh one), then reports signedIn().
class Greeting : public QDialog {
  Q_OBJECT

 public:
  Greeting(TutorState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

  QLabel* WelcomeLbl;
  QPlainTextEdit* InfoText;
  QLabel* Label1;
  QLineEdit* UserNameText;
  // Shown under the name box when a name was too long for the record and had to be cut.
  QLabel* NameCutLbl;
  QLabel* Label4;
  QFrame* Picture1;
  QRadioButton* StudentRad;
  QRadioButton* TeacherRad;
  QLabel* Label3;
  QFrame* Picture2;
  QRadioButton* InClassRad;
  QRadioButton* NotInClassRad;
  QPushButton* NextCmd;
  QPushButton* CancelCmd;

 signals:
  // The greeting is done and the user's record is in memory.
  void signedIn();
  // "Cancel", Escape or the close box: the run ends, nothing is saved.
  void cancelled();

 public slots:
  void reject() override;

 protected:
  // Enter on a focused button presses it; Enter in the name box is "Next".
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void Load();
  void NameChanged(const QString& text);
  void AskPassword();
  void ShowMode();
  void NextClicked();
  bool EntriesComplete();
  void ShowWelcome();
  void LoadRecord();

  TutorState& state_;
  UserDialogs& dialogs_;
  // Accepted clicks on "Next".
  std::string RecordStarted();

  int clicks_ = 0;
  bool lookedUp_ = false;
  RecordLookup lookup_;
  std::string started_;
};

}  // namespace lumetra
