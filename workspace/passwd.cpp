#include "workspace/passwd.h"

#include <QLabel>
#include <QLineEdit>

#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "workspace/teacher_password.h"

namespace lumetra {

Passwd::Passwd(TutorState& state, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
  setWindowFlags(FixedDialogFlags);
  SetUpWindow(*this, "Passwd", tr("Password"), TwipsSize(3510, 1335));

  Label1 = new QLabel(tr("Enter password:"), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(TwipsRect(240, 180, 3030, 255));
  PasswordText = new QLineEdit(this);
  PasswordText->setObjectName("PasswordText");
  PasswordText->setGeometry(TwipsRect(240, 540, 3030, 375));
  PasswordText->setEchoMode(QLineEdit::Password);
  PasswordText->setStyleSheet("lineedit-password-character: 42");  // "*"
  Label1->setBuddy(PasswordText);
  connect(PasswordText, &QLineEdit::returnPressed, this, &Passwd::CheckPassword);
  PasswordText->setFocus();
}

// The typed text is wiped from the box as soon as it has been checked.
void Passwd::CheckPassword() {
  const QByteArray typed = PasswordText->text().toUtf8();
  PasswordText->clear();
  const PasswordCheck check =
      CheckTeacherPassword(std::string_view(typed.constData(), typed.size()));
  state_.UserMode = check == PasswordCheck::Right ? TeacherMode : StudentMode;
  if (check == PasswordCheck::Damaged) {
    dialogs_.Inform(DialogIcon::Exclamation, tr("Password").toStdString(),
                    DamagedPasswordMessage(TeacherPasswordInForce()));
  }
  accept();
}

}  // namespace lumetra
