#pragma once

#include <QString>
#include <optional>

class QMenu;

namespace lumetra {

class UserDialogs;

// The language the user chose in Program > Language, if any (a code, "de"), for the next starts.
std::optional<QString> RememberedLanguage();
void RememberLanguage(const QString& code);

// Program > Language: the available languages by their own names, the chosen one checked;
// choosing one remembers it and says that the program speaks it from its next start.
QMenu* AddLanguageMenu(QMenu* program, UserDialogs& dialogs);

}  // namespace lumetra
