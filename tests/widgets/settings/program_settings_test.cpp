#include "widgets/settings/program_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "core/tutor_state.h"
#include "tests/support/recording_dialogs.h"
#include "widgets/settings/problem_bank_setting.h"

namespace lumetra {
namespace {

// XDG_CONFIG_DIRS as a test sets it, put back as it was (unset) when the test ends.
class ConfigDirs {
 public:
  explicit ConfigDirs(const QString& value) { qputenv("XDG_CONFIG_DIRS", value.toLocal8Bit()); }
  ~ConfigDirs() { qunsetenv("XDG_CONFIG_DIRS"); }
};

void WriteSystemFile(const QString& folder, const QString& key, const QVariant& value) {
  QSettings(QDir(folder).filePath("Lumetra/Lumetra.ini"), QSettings::IniFormat).setValue(key, value);
}

class ProgramSettingsTest : public ::testing::Test {
 protected:
  ~ProgramSettingsTest() override {
    for (const SettingsScope scope : {SettingsScope::User, SettingsScope::System}) {
      ProgramSettings::Remove("ProblemFile", scope);
      ProgramSettings::Remove("Colour", scope);
    }
  }

  QString Fixed() const { return ProgramSettings::SystemFolders().front(); }

  QTemporaryDir added;
};

// The fixed folder comes first whatever XDG_CONFIG_DIRS says; the variable only adds absolute
// folders after it.
TEST_F(ProgramSettingsTest, TheEnvironmentAddsSystemFoldersAndNeverRemovesTheFixedOne) {
  const QString fixed = Fixed();
  const QString other = added.path();
  const struct {
    QString Dirs;
    QStringList Expected;
  } cases[] = {
      {"", {fixed}},
      {other, {fixed, other}},
      {"relative/folder:" + other + "::" + other + "/", {fixed, other}},
      {fixed + ":" + other, {fixed, other}},
      {other + ":" + fixed, {fixed, other}},
  };
  for (const auto& c : cases) {
    const ConfigDirs dirs(c.Dirs);
    EXPECT_EQ(ProgramSettings::SystemFolders(), c.Expected) << c.Dirs.toStdString();
  }
}

// A setting in the fixed system file wins over an added folder's and the user's; an added folder
// counts where the fixed file holds nothing, and the user's file where no system file does.
TEST_F(ProgramSettingsTest, TheFixedSystemFileWinsThenAddedFoldersThenTheUser) {
  const ConfigDirs dirs(added.path());
  ASSERT_TRUE(ProgramSettings::Store("Colour", "user's"));
  EXPECT_EQ(ProgramSettings::Value("Colour").toString(), "user's");
  EXPECT_EQ(ProgramSettings::Find("Colour").From, SettingsScope::User);

  WriteSystemFile(added.path(), "Colour", "added");
  EXPECT_EQ(ProgramSettings::Value("Colour").toString(), "added");
  EXPECT_EQ(ProgramSettings::Find("Colour").From, SettingsScope::System);

  ASSERT_TRUE(ProgramSettings::Store("Colour", "school's", SettingsScope::System));
  EXPECT_EQ(ProgramSettings::Value("Colour").toString(), "school's");
  ASSERT_TRUE(ProgramSettings::Store("Colour", "user's again"));
  EXPECT_EQ(ProgramSettings::Value("Colour").toString(), "school's");
  EXPECT_EQ(ProgramSettings::Value("Missing", 7).toInt(), 7);
}

// A school's problem bank cannot be swapped from the student's account: remembering another file
// changes only the user's setting, and the bank built at the next start is the school's. A
// school's file that cannot be read is said once a run, and neither setting is forgotten.
TEST_F(ProgramSettingsTest, ASchoolsProblemFileWinsOverTheUsersAndNeverErasesIt) {
  ASSERT_TRUE(ProgramSettings::Store("ProblemFile", "/school/bank.txt", SettingsScope::System));
  const QString systemFile = ProgramSettings::FileName(SettingsScope::System);
  const QByteArray schoolsFile = [&] {
    QFile file(systemFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  RememberProblemFile("/home/student/own.txt");
  EXPECT_EQ(RememberedProblemFile(), "/school/bank.txt");
  EXPECT_EQ(UsersProblemFile(), "/home/student/own.txt");

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    TutorState state;
    testing::RecordingDialogs dialogs;
    BuildProblemBank(state, dialogs);  // the school's file is missing: said, and built in used
    BuildProblemBank(state, dialogs);  // the same run builds it again: not said again
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].Text.find("/school/bank.txt"), std::string::npos);
    EXPECT_NE(dialogs.shown[0].Text.find(systemFile.toStdString() + " sets this file for every user"),
              std::string::npos) << dialogs.shown[0].Text;
    EXPECT_EQ(state.ProblemCount, 38);
    EXPECT_EQ(RememberedProblemFile(), "/school/bank.txt");
    EXPECT_EQ(UsersProblemFile(), "/home/student/own.txt");
  }
  QFile file(systemFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), schoolsFile);
}

}  // namespace
}  // namespace lumetra
