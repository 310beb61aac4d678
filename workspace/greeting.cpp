#include "workspace/greeting.h"

#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <algorithm>

#include "core/fixed_text.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/user_record.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/announcement.h"
#include "widgets/controls/language.h"
#include "widgets/controls/qt_text.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/program_art.h"
#include "workspace/passwd.h"

namespace lumetra {

namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

// A group of two option buttons, like a picture box holding them.
QFrame* OptionGroup(QWidget* parent, const char* name, const QRect& place) {
  auto* group = new QFrame(parent);
  group->setObjectName(name);
  group->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  group->setGeometry(place);
  return group;
}

QRadioButton* Option(QFrame* group, const char* name, const QString& caption, int left) {
  auto* option = new QRadioButton(caption, group);
  option->setObjectName(name);
  option->setGeometry(TwipsRect(left, 60, 1335, 300));
  return option;
}

// The name as the record has room for it: the longest start, cut between two letters (a letter
// with its accents stays whole), whose UTF-8 bytes without the blanks around it fit the record's
// name field.
QString NameThatFits(const QString& typed) {
  constexpr int room = decltype(UserRecord::UserName)::Width();
  if (typed.trimmed().toUtf8().size() <= room) return typed;
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, typed);
  int fits = 0;
  for (int end = letters.toNextBoundary(); end > 0; end = letters.toNextBoundary()) {
    if (typed.left(end).trimmed().toUtf8().size() > room) break;
    fits = end;
  }
  return typed.left(fits);
}

QPushButton* Command(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, 4200, 1215, 420));
  // Enter goes to the window, which passes it to "Next" (or to the focused button).
  button->setAutoDefault(false);
  return button;
}

}  // namespace

Greeting::Greeting(TutorState& state, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
  setWindowFlags(FixedDialogFlags);
  SetUpWindow(*this, "Greeting", tr("Greeting"), TwipsSize(6720, 4980));
  BuildControls();

  connect(UserNameText, &QLineEdit::textChanged, this, &Greeting::NameChanged);
  connect(StudentRad, &QRadioButton::clicked, this, [this] { state_.UserMode = StudentMode; });
  connect(TeacherRad, &QRadioButton::clicked, this, &Greeting::AskPassword);
  connect(InClassRad, &QRadioButton::clicked, this, [this] { state_.InClass = "yes"; });
  connect(NotInClassRad, &QRadioButton::clicked, this, [this] { state_.InClass = "no"; });
  connect(NextCmd, &QPushButton::clicked, this, &Greeting::NextClicked);
  connect(CancelCmd, &QPushButton::clicked, this, &Greeting::reject);
  Load();
}

void Greeting::BuildControls() {
  WelcomeLbl = Label(this, "WelcomeLbl", tr("Welcome to Lumetra"), TwipsRect(360, 240, 6000, 1215));
  WelcomeLbl->setFont(HeadingFont());
  WelcomeLbl->setAlignment(Qt::AlignCenter);
  WelcomeLbl->setWordWrap(true);  // a longer greeting takes two lines
  InfoText = new QPlainTextEdit(this);
  InfoText->setObjectName("InfoText");
  InfoText->setAccessibleName(tr("Welcome"));
  InfoText->setGeometry(WelcomeLbl->geometry());
  ReadOnlyWithCaret(InfoText);

  constexpr int LabelLeft = 480;
  constexpr int LabelWidth = 2160;
  constexpr int BoxLeft = 2760;
  constexpr int BoxWidth = 3360;
  Label1 = Label(this, "Label1", tr("Your Name:"), TwipsRect(LabelLeft, 1740, LabelWidth, 300));
  UserNameText = new QLineEdit(" ", this);
  UserNameText->setObjectName("UserNameText");
  UserNameText->setGeometry(TwipsRect(BoxLeft, 1680, BoxWidth, 405));
  QFont bold = UserNameText->font();
  bold.setPointSizeF(ScaledPoints(9.75));
  bold.setBold(true);
  UserNameText->setFont(bold);
  Label1->setBuddy(UserNameText);
  NameCutLbl = Label(this, "NameCutLbl", QString(), TwipsRect(LabelLeft, 2130, BoxLeft + BoxWidth - LabelLeft, 540));
  NameCutLbl->setWordWrap(true);
  NameCutLbl->setAlignment(Qt::AlignRight | Qt::AlignTop);
  QPalette darkRed = NameCutLbl->palette();
  darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
  NameCutLbl->setPalette(darkRed);
  NameCutLbl->hide();

  Label4 = Label(this, "Label4", tr("You are:"), TwipsRect(LabelLeft, 2880, LabelWidth, 300));
  Picture1 = OptionGroup(this, "Picture1", TwipsRect(BoxLeft, 2790, BoxWidth, 450));
  StudentRad = Option(Picture1, "StudentRad", tr("Student"), 120);
  TeacherRad = Option(Picture1, "TeacherRad", tr("Teacher"), 1800);

  Label3 = Label(this, "Label3", tr("In Statistics Class Now:"),
                 TwipsRect(LabelLeft, 3525, LabelWidth, 300));
  Picture2 = OptionGroup(this, "Picture2", TwipsRect(BoxLeft, 3435, BoxWidth, 450));
  InClassRad = Option(Picture2, "InClassRad", tr("Yes"), 120);
  NotInClassRad = Option(Picture2, "NotInClassRad", tr("No"), 1800);
  // The option groups are read by their questions, the name box by its label.
  Picture1->setAccessibleName(Label4->text());
  Picture2->setAccessibleName(Label3->text());

  NextCmd = Command(this, "NextCmd", tr("Next"), 3480);
  CancelCmd = Command(this, "CancelCmd", tr("Cancel"), 4905);
}

// The name box holds one blank, selected, so that typing a name replaces it.
void Greeting::Load() {
  move(TwipsPoint(1300, 1100));
  state_.UserName.clear();
  state_.UserMode = 0;
  state_.InClass.clear();
  InfoText->hide();
  UserNameText->setFocus();
  UserNameText->selectAll();
}

// The box takes no more of a name than the record keeps, and says so when it cut one. The name is
// trimmed once, here: the box's starting blank stays in it when the student clicks into the box
// before typing.
void Greeting::NameChanged(const QString& text) {
  const QString kept = NameThatFits(text);
  if (kept != text) {
    const int cursor = std::min(UserNameText->cursorPosition(), static_cast<int>(kept.size()));
    UserNameText->setText(kept);  // comes back here with the name that fits
    UserNameText->setCursorPosition(cursor);
    NameCutLbl->setText(
        tr("Lumetra keeps this name as \"%1\": a name has room for 20 letters, and an accented letter takes two.")
            .arg(kept.trimmed()));
    NameCutLbl->show();
    UserNameText->setAccessibleDescription(NameCutLbl->text());
    return;
  }
  if (text.trimmed().toUtf8().size() < decltype(UserRecord::UserName)::Width()) {
    NameCutLbl->hide();
    UserNameText->setAccessibleDescription(QString());
  }
  state_.UserName = Trim(text.toStdString());
}

// The password decides between teacher and student; closed without Enter, it changes nothing.
void Greeting::AskPassword() {
  Passwd password(state_, dialogs_, this);
  password.exec();
  ShowMode();
}

// The option buttons show the mode as it is; with no mode chosen, neither is selected.
void Greeting::ShowMode() {
  const int mode = state_.UserMode;
  StudentRad->setAutoExclusive(false);
  TeacherRad->setAutoExclusive(false);
  StudentRad->setChecked(mode == StudentMode);
  TeacherRad->setChecked(mode == TeacherMode);
  StudentRad->setAutoExclusive(true);
  TeacherRad->setAutoExclusive(true);
}

void Greeting::NextClicked() {
  if (!EntriesComplete()) return;
  ShowWelcome();
  if (++clicks_ != 2) return;
  accept();
  LoadRecord();
  emit signedIn();
}

// Each check stops "Next" with its message and keeps what was typed.
bool Greeting::EntriesComplete() {
  const auto refuse = [this](const QString& text) {
    dialogs_.Inform(DialogIcon::Information, tr("Message").toStdString(), text.toStdString());
    return false;
  };
  if (Trim(UserNameText->text().toStdString()).empty()) return refuse(tr("Enter your name first."));
  if (state_.UserMode == 0) return refuse(tr("Are you a student or teacher? Select one."));
  if (Trim(state_.InClass).empty()) {
    return refuse(tr("Are you in any Statistics Classed now? Select one."));
  }
  return true;
}

// The date on which the user's record was started; empty for a user the file does not know. The
// file is scanned once per name: the second "Next" shows what the first found, and the loading of
// the record reads the file again only when it has changed since.
std::string Greeting::RecordStarted() {
  if (!lookedUp_ || lookup_.Name != state_.UserName || lookup_.Path != state_.RecordPath) {
    const std::optional<UserRecord> record = FindUserRecord(state_.RecordPath, state_.UserName, &lookup_);
    started_ = record ? record->StartDate.Trimmed() : std::string();
    lookedUp_ = true;
  }
  return started_;
}

// A returning student is welcomed back, with the day the record was started.
void Greeting::ShowWelcome() {
  WelcomeLbl->hide();
  InfoText->show();
  const std::string started = RecordStarted();
  // The name as the record keeps it, so that a student whose name had to be cut sees so.
  const QString name = Text(KeptUserName(state_.UserName));
  const QString welcome =
      started.empty()
          ? tr("%1, welcome to use the Lumetra.  In the next 20 minutes, you are going to learn how to solve "
               "educational problems by using Normal Distribution. Click on 'Next' again.")
                .arg(name)
          : tr("%1, welcome back to the Lumetra.  Your record was started on %2.  In the next 20 minutes, you are "
               "going to learn how to solve educational problems by using Normal Distribution. Click on 'Next' "
               "again.")
                .arg(name, ShownDate(started));
  InfoText->setPlainText(welcome);
  Announce(this, InfoText->toPlainText());
}

// The record is looked up once, when the greeting is done; a new user's is appended at the exit.
void Greeting::LoadRecord() {
  state_.TodayDate = QDate::currentDate().toString("MM-dd-yyyy").toStdString();
  if (!LoadUserRecord(state_, dialogs_, lookup_)) {
    ++state_.RecordCount;
    InitUserRecord(state_);
  }
}

// Enter means "Next", as on a default button, wherever it is pressed (the name box passes it on);
// a focused button takes it itself. The buttons are no default buttons, so that Enter clicks
// "Next" only once.
void Greeting::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) {
    QDialog::keyPressEvent(event);
    return;
  }
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  (button != nullptr ? button : NextCmd)->click();
}

// The greeting is the only window of the program while it waits: minimised, it would leave the
// student nothing to come back to where the window manager has no task bar, so it stays up (the
// window asks for no minimise button; some window managers show one all the same).
void Greeting::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
  QTimer::singleShot(0, this, [this] {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    activateWindow();
  });
}

void Greeting::reject() {
  QDialog::reject();
  emit cancelled();
}

}  // namespace lumetra
