#include "workspace/teacher_password.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <QFile>
#include <QSettings>
#include <string>

namespace lumetra {
namespace {

void SetSetting(const QVariant* value) {
  QSettings settings(QSettings::defaultFormat(), QSettings::UserScope, "Lumetra", "Lumetra");
  if (value == nullptr) {
    settings.remove("TeacherPassword");
  } else {
    settings.setValue("TeacherPassword", *value);
  }
}

QString SettingsFileText() {
  QSettings settings(QSettings::defaultFormat(), QSettings::UserScope, "Lumetra", "Lumetra");
  QFile file(settings.fileName());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Without the setting the shipped default is in force: a well-formed Argon2id hash.
TEST(TeacherPassword, DefaultIsAShippedHash) {
  SetSetting(nullptr);
  const std::string hash = TeacherPasswordHash();
  EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u);
  ASSERT_LT(hash.size(), crypto_pwhash_STRBYTES);
  EXPECT_NE(crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                           crypto_pwhash_MEMLIMIT_INTERACTIVE),
            -1);
}

// Blanks around the typed text are dropped; everything else must match exactly.
TEST(TeacherPassword, TypedTextIsTrimmedAndComparedExactly) {
  ASSERT_TRUE(StoreTeacherPasswordHash(HashTeacherPassword("Rain Cloud", HashCost::Smallest)));
  EXPECT_FALSE(SettingsFileText().contains("Rain Cloud"));
  struct Case {
    const char* Typed;
    bool Matches;
  };
  const Case cases[] = {
      {"Rain Cloud", true},  {"  Rain Cloud  ", true}, {"rain cloud", false},
      {"RAIN CLOUD", false}, {"Rain  Cloud", false},   {"\tRain Cloud", false},
      {"Rain", false},       {"Rain Clouds", false},   {"", false},
      {"   ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTeacherPassword(c.Typed), c.Matches) << c.Typed;
}

TEST(TeacherPassword, ADamagedSettingMatchesNothing) {
  const QVariant damaged[] = {QVariant(""), QVariant("Rain Cloud"),
                              QVariant(QString(1000, QChar('$')))};
  for (const QVariant& value : damaged) {
    SetSetting(&value);
    EXPECT_FALSE(IsTeacherPassword("Rain Cloud"));
    EXPECT_FALSE(IsTeacherPassword(""));
  }
  SetSetting(nullptr);
}

}  // namespace
}  // namespace lumetra
