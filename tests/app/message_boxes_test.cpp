/*
 * Answers modal message boxes from inside their own event loop and checks both what they showed
 * and what they returned. WhenTheBoxOpens must be called before Inform or Ask, since those calls
 * return only once the box is closed. Its timer then ticks while the box is open, copies the box's
 * looks into a Seen and closes it by a button or a key. The tests read that Seen after the call
 * has returned.
 */
#include "app/message_boxes.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace lumetra {
namespace {

// What the open box showed, and how the student closed it.
struct Seen {
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QString Title;
  QString Text;
  QMessageBox::StandardButtons Buttons;
};

// Waits for the modal box, notes what it shows, then closes it with `close`.
void WhenTheBoxOpens(Seen& seen, std::function<void(QMessageBox&)> close) {
  auto* timer = new QTimer;
  // The box opens after this function has returned, so close is captured by value, while seen is a
  // reference and must outlive the box.
  QObject::connect(timer, &QTimer::timeout, [timer, &seen, close] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Without a message box on top the timer keeps running and looks again 5 ms later.
    if (box == nullptr) return;
    // Stopped before the box is closed, so that no later tick can answer another one. The timer's
    // own slot is still running here, hence deleteLater and not delete.
    timer->stop();
    timer->deleteLater();
    seen = {box->icon(), box->windowTitle(), box->text(), box->standardButtons()};
    close(*box);
  });
  timer->start(5);
}

std::function<void(QMessageBox&)> Press(QMessageBox::StandardButton button) {
  return [button](QMessageBox& box) { box.button(button)->click(); };
}

// The key goes to the box and not to a button, so the answer depends on the box's own escape and
// default buttons.
void PressEscape(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }
void PressEnter(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }

TEST(MessageBoxes, InformShowsIconTitleAndOk) {
  MessageBoxes boxes;
  Seen seen;
  WhenTheBoxOpens(seen, Press(QMessageBox::Ok));
  boxes.Inform(DialogIcon::Stop, "", "Sorry, you are in STUDENT mode. Permission Denied.");
  EXPECT_EQ(seen.Icon, QMessageBox::Critical);
  EXPECT_EQ(seen.Title, QApplication::applicationName());  // an empty title names the program
  EXPECT_EQ(seen.Text, "Sorry, you are in STUDENT mode. Permission Denied.");
  EXPECT_EQ(seen.Buttons, QMessageBox::Ok);
}

TEST(MessageBoxes, AskAnswersWithThePressedButton) {
  struct Case {
    DialogButtons Buttons;
    // YesNo and YesNoKeep both show Yes and No, so this cannot tell them apart; Enter does,
    // answering Yes for the first and No for the second.
    QMessageBox::StandardButtons Shown;
    std::function<void(QMessageBox&)> Close;
    DialogAnswer Answer;
  };
  const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
  const QMessageBox::StandardButtons all = yesNo | QMessageBox::Cancel;
  const QMessageBox::StandardButtons unsaved = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  const std::vector<Case> cases = {
      {DialogButtons::YesNoCancel, all, Press(QMessageBox::Yes), DialogAnswer::Yes},
      {DialogButtons::YesNoCancel, all, Press(QMessageBox::No), DialogAnswer::No},
      {DialogButtons::YesNoCancel, all, PressEscape, DialogAnswer::Cancel},
      {DialogButtons::YesNo, yesNo, PressEscape, DialogAnswer::No},
      {DialogButtons::YesNo, yesNo, PressEnter, DialogAnswer::Yes},
      // Exiting without saving is never the answer Enter gives.
      {DialogButtons::YesNoKeep, yesNo, PressEnter, DialogAnswer::No},
      {DialogButtons::YesNoKeep, yesNo, Press(QMessageBox::Yes), DialogAnswer::Yes},
      {DialogButtons::Ok, QMessageBox::Ok, PressEscape, DialogAnswer::Ok},
      // Unsaved changes: Save (also Enter) answers Yes, Discard No, Escape Cancel.
      {DialogButtons::SaveDiscardCancel, unsaved, PressEnter, DialogAnswer::Yes},
      {DialogButtons::SaveDiscardCancel, unsaved, Press(QMessageBox::Discard), DialogAnswer::No},
      {DialogButtons::SaveDiscardCancel, unsaved, PressEscape, DialogAnswer::Cancel},
  };
  MessageBoxes boxes;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Fresh for each case, so that what the previous box showed cannot pass for this one's.
    Seen seen;
    WhenTheBoxOpens(seen, cases[i].Close);
    const DialogAnswer answer =
        boxes.Ask(DialogIcon::Question, "More", "Do you want to exit now?", cases[i].Buttons);
    EXPECT_EQ(answer, cases[i].Answer) << "case " << i;
    EXPECT_EQ(seen.Buttons, cases[i].Shown) << "case " << i;
    EXPECT_EQ(seen.Icon, QMessageBox::Question);
    EXPECT_EQ(seen.Title, "More");
  }
}

}  // namespace
}  // namespace lumetra
