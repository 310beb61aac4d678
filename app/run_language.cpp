/*
 * Works out the desktop's language, then loads whichever StartLanguage picks from three
 * candidates.
 */
#include "app/run_language.h"

#include <QtGlobal>

#include "app/command_line.h"
#include "widgets/controls/language.h"
#include "widgets/settings/language_menu.h"

namespace lumetra {

void SpeakTheRunsLanguage(const CommandLine& line) {
  // An unset variable reaches DesktopLanguage as a null QString.
  const QString desktop = DesktopLanguage(
      [](const char* variable) { return qEnvironmentVariable(variable); }, AvailableLanguages());
  LoadLanguage(StartLanguage(line.Language, RememberedLanguage(), desktop));
}

}  // namespace lumetra
