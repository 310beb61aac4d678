#pragma once

#include <string_view>

namespace lumetra {

// Every message box of the program goes through this port: the windows implement it with real
// message boxes, tests with a fake that records what was shown and answers from a script.
enum class DialogIcon { None, Information, Exclamation, Question, Stop };
// YesNoKeep is a Yes/No question whose Yes gives something up: Enter answers No there.
// SaveDiscardCancel asks about unsaved changes: Save answers Yes, Discard No.
enum class DialogButtons { Ok, YesNo, YesNoCancel, YesNoKeep, SaveDiscardCancel };
enum class DialogAnswer { Ok, Yes, No, Cancel };

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // A message with an OK button. An empty title means the program's name.
  virtual void Inform(DialogIcon icon, std::string_view title, std::string_view text) = 0;
  // A question; closing the box without a button answers Cancel (No for a Yes/No box).
  virtual DialogAnswer Ask(DialogIcon icon, std::string_view title, std::string_view text,
                           DialogButtons buttons) = 0;
};

}  // namespace lumetra
