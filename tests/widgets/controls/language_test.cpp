#include "widgets/controls/language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cerrno>
#include <map>
#include <optional>
#include <vector>

#include "core/phrasebook.h"
#include "core/shared_state.h"
#include "core/system_reason.h"
#include "core/text.h"
#include "tests/support/in_language.h"

namespace lumetra {
namespace {

using testing::InLanguage;

TEST(LanguageTest, GermanIsThereBesideEnglishUnderItsOwnName) {
  EXPECT_EQ(AvailableLanguages(), (QStringList{"en", "de"}));
  EXPECT_EQ(LanguageName("en"), "English");
  EXPECT_EQ(LanguageName("de"), "Deutsch");
}

// What a typed text reads as, with the interface in English and in German: German reads a comma
// or a point as the decimal sign and points that part the digits in threes before a comma as
// thousands separators; English reads up to the comma, as it always has (and hints at it).
TEST(LanguageTest, TypedValuesReadInEachLanguage) {
  struct Case {
    QString Typed;
    double English;
    double German;
  };
  const std::vector<Case> cases = {
      {"0.1587", .1587, .1587},        {"0,1587", 0, .1587},          {",5", 0, .5},
      {" 2,50 ", 2, 2.5},              {"-0,67", 0, -.67},            {"+1,5", 1, 1.5},
      {"1.234,5", 1.234, 1234.5},      {"12.345.678,9", 12.345, 12345678.9},
      {"1.23,4", 1.23, 1.23},          {"1,234.5", 1, 1.234},         {"1,5e-3", 1, .0015},
      {"1.5e-3", .0015, .0015},        {"2,5E2", 2, 250},             {"1,2,3", 1, 1.2},
      {"5,", 5, 5},                    {"abc", 0, 0},                 {"", 0, 0},
      {"1 234,5", 1, 1},
  };
  for (const char* code : {"en", "de"}) {
    InLanguage language(code);
    for (const Case& c : cases) {
      const double expected = QString(code) == "de" ? c.German : c.English;
      EXPECT_DOUBLE_EQ(Val(TypedNumber(c.Typed)), expected) << code << " \"" << c.Typed.toStdString() << '"';
    }
  }
}

TEST(LanguageTest, NumbersAreShownWithTheLanguagesDecimalSign) {
  const std::vector<std::pair<std::string, QString>> german = {
      {" .1587", "0,1587"}, {"-.67", "-0,67"}, {" 80", "80"}, {"1.0000", "1,0000"}, {"-1.96", "-1,96"}};
  {
    InLanguage language("de");
    EXPECT_TRUE(DecimalComma());
    for (const auto& [point, shown] : german) EXPECT_EQ(LocalNumber(point), shown) << point;
    EXPECT_EQ(LocalNumbers("1.64    .9495"), "1,64    0,9495");
    // A shown number typed back reads as the program's.
    for (const auto& [point, shown] : german) EXPECT_DOUBLE_EQ(Val(TypedNumber(shown)), Val(point));
  }
  EXPECT_FALSE(DecimalComma());
  for (const auto& [point, shown] : german) EXPECT_EQ(LocalNumber(point), QString::fromStdString(point));
}

// A date of the record file as each language writes a short date, with the whole year; what is
// not a month-day-year date (a damaged record's bytes, no such day) stays as it stands.
TEST(LanguageTest, ADateIsShownInTheLanguagesShortForm) {
  struct Case {
    std::string Stored;
    QString English;
    QString German;
  };
  const std::vector<Case> cases = {
      {"01-03-2027", "01-03-2027", "03.01.2027"},
      {"12-31-1999", "12-31-1999", "31.12.1999"},
      {"02-29-2024", "02-29-2024", "29.02.2024"},
      {"02-30-2024", "02-30-2024", "02-30-2024"},
      {"2027-01-03", "2027-01-03", "2027-01-03"},
      {"\xe9t\xe9 2024", "\u00e9t\u00e9 2024", "\u00e9t\u00e9 2024"},
      {"", "", ""},
  };
  for (const char* code : {"en", "de"}) {
    InLanguage language(code);
    for (const Case& c : cases) {
      EXPECT_EQ(ShownDate(c.Stored), QString(code) == "de" ? c.German : c.English) << code << " " << c.Stored;
    }
  }
}

TEST(LanguageTest, TheDesktopsLanguageAsGettextReadsIt) {
  using Environment = std::map<std::string, QString>;
  const std::vector<std::pair<Environment, QString>> cases = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
      {{{"LANG", "fr_FR.UTF-8"}}, "en"},
      {{{"LC_MESSAGES", "de_CH.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "de"},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", "fr:de:en"}, {"LANG", "en_US.UTF-8"}}, "de"},
      {{{"LANGUAGE", "de"}}, "de"},
      {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "en"},
      {{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "de"},
  };
  for (const auto& [variables, expected] : cases) {
    const auto environment = [&variables](const char* name) {
      const auto found = variables.find(name);
      return found == variables.end() ? QString() : found->second;
    };
    EXPECT_EQ(DesktopLanguage(environment, AvailableLanguages()), expected)
        << (variables.empty() ? "nothing set" : variables.begin()->first);
  }
}

TEST(LanguageTest, ALanguageIsKnownByCodeLocaleOrName) {
  const QStringList available = AvailableLanguages();
  EXPECT_EQ(KnownLanguage("de", available), "de");
  EXPECT_EQ(KnownLanguage("de_AT.UTF-8", available), "de");
  EXPECT_EQ(KnownLanguage("Deutsch", available), "de");
  EXPECT_EQ(KnownLanguage("en-GB", available), "en");
  EXPECT_EQ(KnownLanguage("fr", available), std::nullopt);
  EXPECT_EQ(KnownLanguage("", available), std::nullopt);
  EXPECT_EQ(StartLanguage(QString("de"), QString("en"), "en"), "de");
  EXPECT_EQ(StartLanguage(std::nullopt, QString("de"), "en"), "de");
  EXPECT_EQ(StartLanguage(std::nullopt, std::nullopt, "de"), "de");
}

// A topic is shown under its German name and read back from it, from its identity and from a
// caption of another program as it is.
TEST(LanguageTest, TopicsHaveAnIdentityApartFromTheirNames) {
  InLanguage language("de");
  EXPECT_EQ(TopicCaption("mean"), "Mittelwert");
  EXPECT_EQ(TopicCaption("percent-above"), "Anteil-über");
  EXPECT_EQ(ShownTopic("percent-above"), "Anteil-über");
  for (const QString& caption : {"Mittelwert", " Mittelwert ", "mean"}) {
    EXPECT_EQ(TopicOfCaption(caption), "mean") << caption.toStdString();
  }
  EXPECT_EQ(TopicOfCaption("Median"), "Median");
  // A German name dropped while the program speaks English names its topic too.
  EXPECT_TRUE(LoadLanguage("en"));
  EXPECT_EQ(TopicOfCaption("Anteil-über"), "percent-above");
  EXPECT_EQ(TopicCaption("percent-above"), "percent-above");
  EXPECT_TRUE(LoadLanguage("de"));
  // Every topic has a German name of its own.
  QStringList names;
  for (std::string_view topic : StandardTopics()) names << TopicCaption(topic);
  names.removeDuplicates();
  EXPECT_EQ(names.size(), 19);
}

// The Qt-free layers speak German too, and Qt's own texts come from its catalogue.
TEST(LanguageTest, EveryLayerAndQtItselfSpeakTheLanguage) {
  InLanguage language("de");
  EXPECT_EQ(LUMETRA_TR("FeedbackText", "Given information is missing"),
            "Eine gegebene Information fehlt");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  EXPECT_EQ(SystemReason(ENOSPC), "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
  EXPECT_TRUE(LoadLanguage("en"));
  EXPECT_EQ(SystemReason(ENOSPC), "No space left on device");
  EXPECT_EQ(LUMETRA_TR("FeedbackText", "Given information is missing"),
            "Given information is missing");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_FALSE(LoadLanguage("fr"));
  EXPECT_EQ(CurrentLanguage(), "en");
}

}  // namespace
}  // namespace lumetra
