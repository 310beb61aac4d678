/*
 * Lets code that opens message boxes run unattended: messages and questions go into one list in
 * call order, and a question also takes the next answer the test has queued.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/user_dialogs.h"

namespace lumetra::testing {

// A UserDialogs that records every box and answers questions from a script (Cancel once the
// script is used up).
class RecordingDialogs : public UserDialogs {
 public:
  struct Shown {
    DialogIcon Icon;
    std::string Title;
    std::string Text;
    bool Question;
    // Inform leaves this out of its initializer, so a plain message is recorded with Ok.
    DialogButtons Buttons = DialogButtons::Ok;
  };

  void Inform(DialogIcon icon, std::string_view title, std::string_view text) override {
    shown.push_back({icon, std::string(title), std::string(text), false});
  }

  DialogAnswer Ask(DialogIcon icon, std::string_view title, std::string_view text,
                   DialogButtons buttons) override {
    shown.push_back({icon, std::string(title), std::string(text), true, buttons});
    // The question is already recorded here, so one that gets the default Cancel still appears in
    // `shown`.
    if (answers.empty()) return DialogAnswer::Cancel;
    const DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& s : shown) texts.push_back(s.Text);
    return texts;
  }

  std::vector<Shown> shown;
  std::deque<DialogAnswer> answers;
};

}  // namespace lumetra::testing
