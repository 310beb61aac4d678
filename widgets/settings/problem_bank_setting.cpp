#include "widgets/settings/problem_bank_setting.h"

#include <QDir>

#include "core/problem_file.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/solvable_problem.h"
#include "widgets/settings/program_settings.h"

namespace lumetra {

namespace {

constexpr const char* SettingKey = "ProblemFile";

}  // namespace

QString RememberedProblemFile() { return ProgramSettings::Value(SettingKey).toString(); }

void RememberProblemFile(const QString& path) {
  if (path.isEmpty()) ProgramSettings::Remove(SettingKey);
  else ProgramSettings::Store(SettingKey, path);
}

void BuildProblemBank(TutorState& state, UserDialogs& dialogs) {
  InitProblemBank(state);
  const QString path = RememberedProblemFile();
  if (path.isEmpty()) return;
  const ProblemFileResult read = ReadSolvableProblemFile(QFile::encodeName(path).toStdString());
  if (read.Ok()) {
    ReplaceProblemBank(state, read.Problems);
    return;
  }
  RememberProblemFile({});
  dialogs.Inform(DialogIcon::Exclamation, "Problem File",
                 (ProblemFileMessage(path, read.Line, read.Error) +
                  "\n\nThe built-in problems are used instead.")
                     .toStdString());
}

QString ProblemFileMessage(const QString& path, int line, const std::string& reason) {
  QString message = QString("The problem file \"%1\"").arg(QDir::toNativeSeparators(path));
  if (line > 0) message += QString(", line %1").arg(line);
  return message + ":\n" + QString::fromStdString(reason);
}

}  // namespace lumetra
