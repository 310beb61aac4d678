#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace lumetra::testing {

// The environment of a program a test starts: the test's own, with a settings folder of its own
// (XDG_CONFIG_HOME), so that a language or a text size chosen on this desktop never reaches the
// program, and English unless the test asks for another language.
class OwnSettings {
 public:
  explicit OwnSettings(QString language = "en") : language_(std::move(language)) {}

  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", folder_.path());
    environment.insert("LANGUAGE", language_);
    return environment;
  }
  void GiveTo(QProcess& program) const { program.setProcessEnvironment(Environment()); }

  // The same as NAME=VALUE lines, for a program started by fork and exec.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const QString& line : Environment().toStringList()) lines.push_back(line.toStdString());
    return lines;
  }

  QString Folder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  QString language_;
};

}  // namespace lumetra::testing
