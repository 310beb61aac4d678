#include "app/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "widgets/controls/qt_text.h"

namespace lumetra {

namespace {

QMessageBox::Icon BoxIcon(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Information: return QMessageBox::Information;
    case DialogIcon::Exclamation: return QMessageBox::Warning;
    case DialogIcon::Question: return QMessageBox::Question;
    case DialogIcon::Stop: return QMessageBox::Critical;
    case DialogIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QString Title(std::string_view title) {
  return title.empty() ? QApplication::applicationName() : Text(title);
}

// The buttons of a question; the escape button is what closing the box answers.
void AddButtons(QMessageBox& box, DialogButtons buttons) {
  switch (buttons) {
    case DialogButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      return;
    case DialogButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case DialogButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case DialogButtons::YesNoKeep:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      return;
    case DialogButtons::SaveDiscardCancel:
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Save);
      return;
  }
  box.setDefaultButton(QMessageBox::Yes);
}

DialogAnswer Answer(QMessageBox& box) {
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return DialogAnswer::Ok;
    case QMessageBox::Yes:
    case QMessageBox::Save: return DialogAnswer::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard: return DialogAnswer::No;
    default: return DialogAnswer::Cancel;
  }
}

// The window a box opens over: the modal window in front, else the frame once it is shown, else the
// window the user is in (the greeting, before the frame is up), so that the box is centred on what
// the user is looking at.
QWidget* Owner(QWidget* parent) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (parent != nullptr && parent->isVisible()) return parent;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return parent;
}

}  // namespace

void MessageBoxes::Inform(DialogIcon icon, std::string_view title, std::string_view text) {
  QMessageBox box(BoxIcon(icon), Title(title), Text(text), QMessageBox::Ok, Owner(parent_));
  box.exec();
}

DialogAnswer MessageBoxes::Ask(DialogIcon icon, std::string_view title, std::string_view text,
                               DialogButtons buttons) {
  QMessageBox box(BoxIcon(icon), Title(title), Text(text), QMessageBox::NoButton, Owner(parent_));
  AddButtons(box, buttons);
  box.exec();
  return Answer(box);
}

}  // namespace lumetra
