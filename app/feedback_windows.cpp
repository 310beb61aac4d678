/*
 * Runs the chain of modal feedback windows: Prepare fills the verdict and its explanation before
 * the first opens, and in ShowResponse each window's result code decides whether another step
 * follows.
 */
#include "app/feedback_windows.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

#include "workspace/explain2.h"
#include "workspace/illustrate.h"
#include "workspace/response.h"

namespace lumetra {

FeedbackWindows::FeedbackWindows(QWidget* parent, std::function<QList<QRect>()> keepClear)
    : parent_(parent), keepClear_(std::move(keepClear)) {}

FeedbackWindows::~FeedbackWindows() {
  // The windows may already have gone with their parent; QPointer then holds null.
  delete explain_.data();
  delete response_.data();
}

void FeedbackWindows::Prepare(const Feedback& feedback) {
  // If the parent's end took the window along, the QPointer is null and a new one is made here.
  if (response_ == nullptr) response_ = new Response(parent_, keepClear_);
  if (explain_ == nullptr) explain_ = new Explain2(parent_);
  response_->MsgLbl->setText(QString::fromStdString(feedback.Headline));
  explain_->SetLines(feedback.ExplainList);
  explain_->MoreCmd->setVisible(feedback.MoreVisible);
  explain_->AskWithYesAndNo(!feedback.OfferedSubgoals.empty());
  picture_ = feedback.Picture;
}

void FeedbackWindows::ShowResponse(const Feedback& feedback) {
  Prepare(feedback);
  if (response_->exec() != Response::Why) return;
  const int chosen = explain_->exec();
  // Yes does nothing when no callback was set.
  if (chosen == Explain2::Yes && addSubgoals_) addSubgoals_(feedback.OfferedSubgoals);
  if (chosen != Explain2::More) return;
  Illustrate illustrate(parent_);
  illustrate.Prepare(picture_);
  illustrate.exec();
}

}  // namespace lumetra
