#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lumetra {

// The language the program speaks. It is chosen once at the start (the command line's for one
// run, else the one the user chose in Program > Language, else the desktop's) and loaded before
// the first window: Qt's own catalogue of it (the standard buttons and dialogs) and every Lumetra
// catalogue of it, one per library. Numbers follow the language too: where it writes a decimal
// comma, numbers are shown with one and a typed comma or point both read as the decimal sign.
// English, the language of the source texts, needs no catalogue.

constexpr const char* SourceLanguage = "en";

// The languages the program can speak: English first, then each with a catalogue, by code ("de").
QStringList AvailableLanguages();
// The language's own name ("English", "Deutsch").
QString LanguageName(const QString& code);

// The language the desktop asks for, as gettext reads it: LANGUAGE (a list, the first that is
// available wins) unless the messages' locale is "C"; else the locale of LC_ALL, LC_MESSAGES or
// LANG, the first set. English when none names an available language. environment returns an
// empty text for a variable that is not set.
QString DesktopLanguage(const std::function<QString(const char*)>& environment,
                        const QStringList& available);
// The code of a language a user wrote ("de", "de_AT.UTF-8", "Deutsch"), if it is available.
std::optional<QString> KnownLanguage(const QString& written, const QStringList& available);

// The language of this run: the command line's, else the remembered one (widgets/settings), else
// the desktop's.
QString StartLanguage(const std::optional<QString>& commandLine,
                      const std::optional<QString>& remembered, const QString& desktop);

// Loads the language's catalogues into the application (replacing those loaded before) and makes
// it the language of every later text, the Qt-free layers' too. False when a Lumetra catalogue of
// it could not be loaded; the program then speaks English.
bool LoadLanguage(const QString& code);
// The language loaded, and whether it writes a decimal comma.
QString CurrentLanguage();
bool DecimalComma();

// A number text of the program (written with a point) as the language writes it: " .5" stays in
// English and is "0,5" in German.
QString LocalNumber(std::string_view pointText);
// Every number of a text of the program in the language's form ("1.64   .9495").
QString LocalNumbers(std::string_view text);
// A number the user typed, written as the program reads numbers (a point): "0,5" is "0.5" where
// the language writes a decimal comma; in English the text stays as typed.
std::string TypedNumber(const QString& typed);

// A date as the record file writes it (month-day-year, "01-03-2027") as the language writes a
// short date, with the whole year ("03.01.2027" in German). English shows the record's own form,
// as its texts always have. A text that is not such a date (a damaged record) stays as it stands.
QString ShownDate(std::string_view stored);

// A topic's shown name from its identity ("mean" is "Mittelwert" in German), and the identity of
// a caption: a topic's identity stays itself, a topic's name in any language the program speaks
// gives its identity, and any other text (a caption from another program) stays as it is, a
// topic the tutor does not know.
QString TopicCaption(std::string_view topic);
std::string TopicOfCaption(const QString& caption);

}  // namespace lumetra
