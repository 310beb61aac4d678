#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tutor/ports.h"

class QWidget;

namespace lumetra {

class Explain2;
class Response;

// The tutor's feedback on the screen: the verdict in Response, its explanation in Explain2 and
// the illustration behind "More". Response is made on first use and afterwards only hidden;
// Explain2 is refilled for each verdict; Illustrate is made from the prepared illustration when
// More is chosen and unloaded when closed, so each illustration starts from the designed state
// and none shows what an earlier verdict left in it.
class FeedbackWindows : public FeedbackView {
 public:
  // `keepClear` gives the places on the screen that the response must leave in view.
  explicit FeedbackWindows(QWidget* parent, std::function<QList<QRect>()> keepClear = {});
  ~FeedbackWindows() override;
  FeedbackWindows(const FeedbackWindows&) = delete;
  FeedbackWindows& operator=(const FeedbackWindows&) = delete;

  // Shows Response modally; returns when the student has closed it and whatever Why and More
  // opened from it.
  void ShowResponse(const Feedback& feedback) override;
  // What is done with the offered subgoals when the student answers the explanation's question
  // with Yes.
  void OnSubgoalsAccepted(std::function<void(const std::vector<std::string>&)> add) { addSubgoals_ = std::move(add); }

 private:
  void Prepare(const Feedback& feedback);

  QWidget* parent_;
  std::function<QList<QRect>()> keepClear_;
  std::function<void(const std::vector<std::string>&)> addSubgoals_;
  QPointer<Response> response_;
  QPointer<Explain2> explain_;
  Illustration picture_;
};

}  // namespace lumetra
