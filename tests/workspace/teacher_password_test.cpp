#include "workspace/teacher_password.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <string>

namespace lumetra {
namespace {

void SetSetting(const QVariant* value, SettingsScope scope = SettingsScope::User) {
  if (value == nullptr) {
    ProgramSettings::Remove("TeacherPassword", scope);
  } else {
    ProgramSettings::Store("TeacherPassword", *value, scope);
  }
}

QString SettingsFile(SettingsScope scope) { return ProgramSettings::FileName(scope); }

QString SettingsFileText() {
  QFile file(SettingsFile(SettingsScope::User));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// A folder in the place of the user's settings file: it cannot be read.
bool MakeUserSettingsUnreadable() {
  const QString file = SettingsFile(SettingsScope::User);
  QFile::remove(file);
  return QDir().mkpath(file);
}

std::string Hash(const char* password) {
  return HashTeacherPassword(password, HashCost::Smallest);
}

// The tests of one process share the settings: each starts and leaves both scopes without a
// password, whatever the window tests before it stored.
class TeacherPassword : public ::testing::Test {
 protected:
  void SetUp() override { ForgetPasswords(); }
  void TearDown() override { ForgetPasswords(); }

  static void ForgetPasswords() {
    for (const SettingsScope scope : {SettingsScope::User, SettingsScope::System}) {
      QDir(SettingsFile(scope)).removeRecursively();
      SetSetting(nullptr, scope);
    }
  }
};

// Without the setting the shipped default is in force: a well-formed Argon2id hash.
TEST_F(TeacherPassword, DefaultIsAShippedHash) {
  const TeacherPasswordSetting setting = TeacherPasswordInForce();
  EXPECT_EQ(setting.From, TeacherPasswordSetting::Origin::Default);
  EXPECT_FALSE(setting.Damaged);
  const std::string& hash = setting.Hash;
  EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u);
  ASSERT_LT(hash.size(), crypto_pwhash_STRBYTES);
  EXPECT_NE(crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                           crypto_pwhash_MEMLIMIT_INTERACTIVE),
            -1);
}

// Blanks around the typed text are dropped; everything else must match exactly.
TEST_F(TeacherPassword, TypedTextIsTrimmedAndComparedExactly) {
  ASSERT_TRUE(StoreTeacherPasswordHash(Hash("Rain Cloud")));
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

// A setting that holds no hash, or one whose costs would hang the check, lets nobody in and says
// so; so does a settings file that cannot be read.
TEST_F(TeacherPassword, ADamagedSettingLetsNobodyIn) {
  const QVariant damaged[] = {
      QVariant(""),
      QVariant("Rain Cloud"),
      QVariant(QString(1000, QChar('$'))),
      QVariant("$argon2id$v=19$m=65536,t=4000000000,p=1$c2FsdHNhbHQ$aGFzaGhhc2g"),
      QVariant("$argon2id$v=19$m=4294967295,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g"),
      QVariant("$argon2id$v=19$m=65536,t=99999999999999999999999,p=1$c2FsdA$aGFzaA"),
      QVariant("$argon2id$v=19$m=65536,t=2,p=4$c2FsdHNhbHQ$aGFzaGhhc2g"),
      QVariant("$argon2id$v=19$m=65536,t=2,p=1"),
      QVariant("$scrypt$ln=16,r=8,p=1$c2FsdA$aGFzaA"),
  };
  for (const QVariant& value : damaged) {
    SCOPED_TRACE(value.toString().toStdString());
    SetSetting(&value);
    EXPECT_TRUE(TeacherPasswordInForce().Damaged);
    EXPECT_EQ(CheckTeacherPassword("Rain Cloud"), PasswordCheck::Damaged);
    EXPECT_EQ(CheckTeacherPassword(""), PasswordCheck::Damaged);
  }
  ASSERT_TRUE(MakeUserSettingsUnreadable());
  EXPECT_EQ(CheckTeacherPassword("Rain Cloud"), PasswordCheck::Damaged);
  EXPECT_NE(DamagedPasswordMessage(TeacherPasswordInForce()).find("--set-teacher-password"),
            std::string::npos);
}

// The hashes this program writes are checked, up to a wide margin above their costs.
TEST_F(TeacherPassword, HashesWithinTheCostsThisProgramWritesAreCheckable) {
  for (const std::string& hash :
       {Hash("x"), TeacherPasswordHash(),
        std::string("$argon2id$v=19$m=262144,t=8,p=1$c2FsdHNhbHQ$aGFzaGhhc2g"),
        std::string("$argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2g")}) {
    EXPECT_TRUE(IsCheckableHash(hash)) << hash;
  }
  EXPECT_FALSE(IsCheckableHash("$argon2id$v=19$m=262145,t=8,p=1$c2FsdHNhbHQ$aGFzaGhhc2g"));
  EXPECT_FALSE(IsCheckableHash("$argon2id$v=19$m=262144,t=9,p=1$c2FsdHNhbHQ$aGFzaGhhc2g"));
}

// The system-wide password is the password whatever the user's settings hold: deleted, damaged,
// unreadable or a student's own. The user's settings count only without it.
TEST_F(TeacherPassword, TheSystemWidePasswordWinsOverTheUsersSettings) {
  ASSERT_TRUE(StoreTeacherPasswordHash(Hash("School Pass"), SettingsScope::System));
  const QVariant studentsOwn(QString::fromStdString(Hash("Student's Own")));
  const QVariant damaged("");
  for (const QVariant* user : {static_cast<const QVariant*>(nullptr), &damaged, &studentsOwn}) {
    SetSetting(user);
    EXPECT_EQ(TeacherPasswordInForce().From, TeacherPasswordSetting::Origin::System);
    EXPECT_EQ(CheckTeacherPassword("School Pass"), PasswordCheck::Right);
    EXPECT_EQ(CheckTeacherPassword("Student's Own"), PasswordCheck::Wrong);
  }
  ASSERT_TRUE(MakeUserSettingsUnreadable());
  EXPECT_EQ(CheckTeacherPassword("School Pass"), PasswordCheck::Right);

  SetSetting(nullptr, SettingsScope::System);
  QDir(SettingsFile(SettingsScope::User)).removeRecursively();
  SetSetting(&studentsOwn);
  EXPECT_EQ(TeacherPasswordInForce().From, TeacherPasswordSetting::Origin::User);
  EXPECT_EQ(CheckTeacherPassword("Student's Own"), PasswordCheck::Right);
}

// XDG_CONFIG_DIRS can add a folder but not take the fixed system folder away: the school's
// password stays in force, and a password in a folder the student named counts no more than one
// in the student's own settings.
TEST_F(TeacherPassword, TheEnvironmentCannotSidestepTheSystemWidePassword) {
  QTemporaryDir own;
  QSettings(QDir(own.path()).filePath("Lumetra/Lumetra.ini"), QSettings::IniFormat)
      .setValue("TeacherPassword", QString::fromStdString(Hash("Student's Own")));
  ASSERT_TRUE(StoreTeacherPasswordHash(Hash("School Pass"), SettingsScope::System));
  for (const QString& dirs : {own.path(), QString(""), own.path() + ":/nowhere"}) {
    qputenv("XDG_CONFIG_DIRS", dirs.toLocal8Bit());
    EXPECT_EQ(CheckTeacherPassword("School Pass"), PasswordCheck::Right) << dirs.toStdString();
    EXPECT_EQ(CheckTeacherPassword("Student's Own"), PasswordCheck::Wrong) << dirs.toStdString();
  }
  qunsetenv("XDG_CONFIG_DIRS");
}

// The user's settings file is readable by its owner only, even when an older one was not; the
// system-wide one by every user, whose program checks against it.
TEST_F(TeacherPassword, SettingsFilesGetTheirScopesPermissions) {
  const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  const QFileDevice::Permissions everyone = owner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  const QFileDevice::Permissions mask =
      everyone | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  for (const bool olderFileReadable : {false, true}) {
    QFile older(SettingsFile(SettingsScope::User));
    older.remove();
    if (olderFileReadable) {
      ASSERT_TRUE(older.open(QIODevice::WriteOnly));
      older.write("[General]\n");
      older.close();
      ASSERT_TRUE(older.setPermissions(everyone));
    }
    ASSERT_TRUE(StoreTeacherPasswordHash(Hash("Rain Cloud")));
    EXPECT_EQ(QFileInfo(SettingsFile(SettingsScope::User)).permissions() & mask, owner);
  }
  ASSERT_TRUE(StoreTeacherPasswordHash(Hash("School Pass"), SettingsScope::System));
  EXPECT_EQ(QFileInfo(SettingsFile(SettingsScope::System)).permissions() & mask, everyone);
}

}  // namespace
}  // namespace lumetra
