#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "widgets/drawing/animation.h"
#include "widgets/settings/program_settings.h"

// Window tests run offscreen, with the settings, the user's and the system-wide ones, in folders
// of their own, animations that take no time, and English for the programs they start.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir settingsDir;
  QTemporaryDir systemSettingsDir;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  lumetra::ProgramSettings::SetSystemFolder(systemSettingsDir.path());
  qunsetenv("XDG_CONFIG_DIRS");
  lumetra::SetAnimationPace(0);
  // The programs a test starts speak the suite's English whatever the desktop's language; a test
  // of another language asks for it.
  qputenv("LANGUAGE", "en");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
