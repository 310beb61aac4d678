#pragma once

#include "core/user_dialogs.h"

class QWidget;

namespace lumetra {

// The program's message boxes: each one is a modal QMessageBox over the parent window with the
// asked icon, title and buttons. An empty title shows the application's name.
class MessageBoxes : public UserDialogs {
 public:
  explicit MessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}

  void Inform(DialogIcon icon, std::string_view title, std::string_view text) override;
  DialogAnswer Ask(DialogIcon icon, std::string_view title, std::string_view text,
                   DialogButtons buttons) override;

 private:
  QWidget* parent_;
};

}  // namespace lumetra
