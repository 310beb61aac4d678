#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <QVariant>

namespace lumetra {

// Which settings file: the user's own, or the school's for the whole computer.
enum class SettingsScope { User, System };

// Every setting of the program goes through here. Two kinds of file hold them: the system file,
// Lumetra/Lumetra.ini in the system folder fixed at build time (/etc/xdg unless the build chose
// another), written by root and readable by every user; and the user's own file
// (~/.config/Lumetra/Lumetra.conf), readable by the user only. The system file is read first,
// always, and what it holds wins, so that a school's teacher password and problem bank cannot be
// changed from a student's account. Folders that XDG_CONFIG_DIRS names are read after it and
// before the user's file: the environment may add system folders, never take the fixed one away.
class ProgramSettings {
 public:
  // A setting as the files hold it.
  struct Setting {
    std::optional<SettingsScope> From;  // none: no file holds it
    QVariant Value;
    bool Unreadable = false;  // the file that decides cannot be read, so Value is empty
    QString File;             // the file that decides; empty when none does
  };

  // The setting in force: from the first file, in reading order, that holds the key or cannot be
  // read.
  static Setting Find(const QString& key);
  // Its value, or fallback when no readable file holds it.
  static QVariant Value(const QString& key, const QVariant& fallback = {});
  // What one scope's file holds (for the system, the file in the fixed folder); nothing when it
  // does not hold the key or cannot be read.
  static QVariant ValueIn(const QString& key, SettingsScope scope);
  // Whether a setting comes from the system file in the fixed folder, the one only root writes,
  // rather than from a folder that XDG_CONFIG_DIRS adds.
  static bool FromFixedSystemFile(const Setting& setting);

  // Stores a value in one file, the user's unless told; false when it could not be written. The
  // file and its folder get their scope's permissions: the user's readable by the user only, the
  // system's by every user, whose program reads it.
  static bool Store(const QString& key, const QVariant& value,
                    SettingsScope scope = SettingsScope::User);
  static bool Remove(const QString& key, SettingsScope scope = SettingsScope::User);

  // The file of a scope that Store writes (for the system, the one in the fixed folder).
  static QString FileName(SettingsScope scope);
  // The system folders in reading order: the fixed one, then those the environment adds.
  static QStringList SystemFolders();
  // Points the fixed system folder elsewhere for the rest of this process: the tests' own folder.
  // Nothing the user can set (command line, environment) reaches it.
  static void SetSystemFolder(const QString& folder);
};

}  // namespace lumetra
