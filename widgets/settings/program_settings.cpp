/*
 * Reads and writes the program's settings over an ordered chain of files. Find asks Lookup about
 * each system folder's file and then the user's, and stops at the first that decides; Store and
 * Remove go through Write, which changes a single file. A value stored for the user therefore has
 * no effect on Find while a system file holds the same key. Files are opened anew for each call;
 * the one state kept here is the fixed system folder.
 */
#include "widgets/settings/program_settings.h"

#include <sys/stat.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QSettings>

namespace lumetra {

namespace {

constexpr const char* kOrganisation = "Lumetra";
constexpr const char* kApplication = "Lumetra";

// Returned by reference, so that SetSystemFolder can assign to it and later calls see the new
// folder.
QString& FixedSystemFolder() {
  static QString folder = QStringLiteral(LUMETRA_SYSTEM_CONFIG_DIR);
  return folder;
}

// The folder "/etc/xdg" gives "/etc/xdg/Lumetra/Lumetra.ini".
QString SystemFileIn(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("%1/%2.ini").arg(kOrganisation, kApplication));
}

// The user's file alone: QSettings would otherwise fall back on system files of its own finding.
std::unique_ptr<QSettings> UserFile() {
  auto settings = std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                              kOrganisation, kApplication);
  settings->setFallbacksEnabled(false);
  return settings;
}

std::unique_ptr<QSettings> SystemFile(const QString& folder) {
  return std::make_unique<QSettings>(SystemFileIn(folder), QSettings::IniFormat);
}

std::unique_ptr<QSettings> FileOf(SettingsScope scope) {
  return scope == SettingsScope::System ? SystemFile(FixedSystemFolder()) : UserFile();
}

// What one file says of a key: nothing when it neither holds it nor fails to be read.
std::optional<ProgramSettings::Setting> Lookup(QSettings& file, const QString& key,
                                               SettingsScope scope) {
  const QVariant value = file.value(key);
  // The status is tested before the value: an unreadable file would otherwise look like one
  // without the key, and the search would move on to a file of lower rank.
  if (file.status() != QSettings::NoError)
    return ProgramSettings::Setting{scope, {}, true, file.fileName()};
  if (!value.isValid()) return std::nullopt;
  return ProgramSettings::Setting{scope, value, false, file.fileName()};
}

// Writes one change and gives the file its scope's permissions: new files and folders get them
// from the start, a file that is already there after the write.
template <typename Change>
bool Write(SettingsScope scope, Change change) {
  const bool system = scope == SettingsScope::System;
  // The mask withholds rights from new files: 022 takes writing from group and others, 077 takes
  // everything from them. It applies to the whole process, so it is put back below.
  const mode_t previous = ::umask(system ? 022 : 077);
  QString file;
  bool written = false;
  {
    // The inner block destroys the settings object while the mask still holds and before the
    // permissions are set.
    const std::unique_ptr<QSettings> settings = FileOf(scope);
    change(*settings);
    // Writes at once, so that the status on the next line tells whether the change reached the
    // file.
    settings->sync();
    written = settings->status() == QSettings::NoError;
    file = settings->fileName();
  }
  ::umask(previous);
  // The user's file ends as 0600, the system's as 0644.
  QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  if (system) permissions |= QFileDevice::ReadGroup | QFileDevice::ReadOther;
  return written && QFile::setPermissions(file, permissions);
}

}  // namespace

ProgramSettings::Setting ProgramSettings::Find(const QString& key) {
  for (const QString& folder : SystemFolders()) {
    if (auto found = Lookup(*SystemFile(folder), key, SettingsScope::System)) return *found;
  }
  if (auto found = Lookup(*UserFile(), key, SettingsScope::User)) return *found;
  // The default setting has no From, which is how callers tell "not held" from "unreadable".
  return {};
}

QVariant ProgramSettings::Value(const QString& key, const QVariant& fallback) {
  const Setting found = Find(key);
  return found.From && !found.Unreadable ? found.Value : fallback;
}

QVariant ProgramSettings::ValueIn(const QString& key, SettingsScope scope) {
  const std::optional<Setting> found = Lookup(*FileOf(scope), key, scope);
  return found && !found->Unreadable ? found->Value : QVariant();
}

bool ProgramSettings::FromFixedSystemFile(const Setting& setting) {
  // Find builds its file names from the same cleaned folder list, so the two names are spelled
  // alike and can be compared as text. The list has at least the fixed folder, so constFirst has
  // an element.
  return setting.From == SettingsScope::System &&
         setting.File == SystemFile(SystemFolders().constFirst())->fileName();
}

bool ProgramSettings::Store(const QString& key, const QVariant& value, SettingsScope scope) {
  return Write(scope, [&](QSettings& settings) { settings.setValue(key, value); });
}

bool ProgramSettings::Remove(const QString& key, SettingsScope scope) {
  return Write(scope, [&](QSettings& settings) { settings.remove(key); });
}

QString ProgramSettings::FileName(SettingsScope scope) { return FileOf(scope)->fileName(); }

// Only absolute folders count, each once, as the XDG base-directory rules have it.
QStringList ProgramSettings::SystemFolders() {
  // Paths are cleaned before they are compared: with "/etc/xdg" fixed, "/etc/xdg/:/opt/conf:conf"
  // adds only "/opt/conf", since the first is a duplicate and the last is relative.
  QStringList folders{QDir::cleanPath(FixedSystemFolder())};
  const QString added = qEnvironmentVariable("XDG_CONFIG_DIRS");
  for (const QString& folder : added.split(u':', Qt::SkipEmptyParts)) {
    const QString clean = QDir::cleanPath(folder);
    if (QDir::isAbsolutePath(clean) && !folders.contains(clean)) folders << clean;
  }
  return folders;
}

void ProgramSettings::SetSystemFolder(const QString& folder) { FixedSystemFolder() = folder; }

}  // namespace lumetra
