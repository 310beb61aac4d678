/*
 * Asks for the teacher password and turns the answer into state_.UserMode. Enter and OK both run
 * CheckPassword, which sets the mode and closes the window, while Cancel rejects without touching
 * it. A wrong password is accepted as a dialog result too, so the mode, not the result code, tells
 * whether the password was right.
 */
#include "workspace/passwd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "widgets/controls/secret_box.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "workspace/teacher_password.h"

namespace lumetra {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int width) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Top and height match the password box, so the buttons stand in its row.
  button->setGeometry(TwipsRect(left, 540, width, 375));
  // Enter in the box checks the password; the buttons take Enter only when focused.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// A free function has no tr of its own, so it borrows Passwd's and its texts share that
// translation context.
QString PasswordNote(bool shippedPasswordInForce) {
  if (shippedPasswordInForce) {
    return Passwd::tr("No teacher password has been set on this computer yet: the first one is written in the "
                      "teachers' guide (Lumetra for teachers). Change it at once, from a terminal, with\n"
                      "lumetra --set-teacher-password");
  }
  return Passwd::tr("The password your school set for its teachers. A wrong one signs you in as a student.");
}

Passwd::Passwd(TutorState& state, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
  setWindowFlags(FixedDialogFlags);
  SetUpWindow(*this, "Passwd", tr("Password"), TwipsSize(5520, 1995));

  Label1 = new QLabel(tr("Enter password:"), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(TwipsRect(240, 180, 3030, 255));
  PasswordText = new SecretBox(this);
  PasswordText->setObjectName("PasswordText");
  PasswordText->setGeometry(TwipsRect(240, 540, 3030, 375));
  PasswordText->setStyleSheet("lineedit-password-character: 42");  // "*"
  Label1->setBuddy(PasswordText);
  OKCmd = Button(this, "OKCmd", tr("OK"), 3390, 900);
  CancelCmd = Button(this, "CancelCmd", tr("Cancel"), 4365, 1035);  // room for a longer word

  // The origin is read once here, so the note keeps its wording while the window is open.
  NoteLbl = new QLabel(PasswordNote(TeacherPasswordInForce().From == TeacherPasswordSetting::Origin::Default), this);
  NoteLbl->setObjectName("NoteLbl");
  NoteLbl->setGeometry(TwipsRect(240, 1035, 5175, 840));
  NoteLbl->setWordWrap(true);
  NoteLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  NoteLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  PasswordText->setAccessibleDescription(NoteLbl->text());

  // With an auto-default button, QDialog could also click it on Enter, running a second check on a
  // box already wiped.
  connect(PasswordText, &QLineEdit::returnPressed, this, &Passwd::CheckPassword);
  connect(OKCmd, &QPushButton::clicked, this, &Passwd::CheckPassword);
  connect(CancelCmd, &QPushButton::clicked, this, &QDialog::reject);
  PasswordText->setFocus();
}

// The typed text is wiped from the box as soon as it has been checked.
void Passwd::CheckPassword() {
  // Taken before Wipe, which would leave nothing to check; the view passed below borrows these
  // bytes, so they must outlive the call.
  const QByteArray typed = PasswordText->Secret().toUtf8();
  PasswordText->Wipe();
  const PasswordCheck check =
      CheckTeacherPassword(std::string_view(typed.constData(), typed.size()));
  // Any result but Right, Damaged included, gives StudentMode, even if the mode was TeacherMode
  // before.
  state_.UserMode = check == PasswordCheck::Right ? TeacherMode : StudentMode;
  if (check == PasswordCheck::Damaged) {
    dialogs_.Inform(DialogIcon::Exclamation, tr("Password").toStdString(),
                    DamagedPasswordMessage(TeacherPasswordInForce()));
  }
  // Closes after every outcome, so there is no second try in the same window.
  accept();
}

}  // namespace lumetra
