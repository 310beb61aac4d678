#pragma once

namespace lumetra {

struct CommandLine;

// Loads the language of this run before any text is made: the command line's (--language), else
// the one chosen in Program > Language, else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
// The application object must exist; the command line is read again afterwards, so that its
// messages and the help speak the language too.
void SpeakTheRunsLanguage(const CommandLine& line);

}  // namespace lumetra
