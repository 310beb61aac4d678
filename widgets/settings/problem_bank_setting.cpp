#include "widgets/settings/problem_bank_setting.h"

#include <QCoreApplication>
#include <QDir>

#include "core/problem_file.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/solvable_problem.h"
#include "widgets/settings/program_settings.h"

namespace lumetra {

namespace {

// The texts of the problem file setting, in the user's language.
struct BankText {
  Q_DECLARE_TR_FUNCTIONS(ProblemBankSetting)
};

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
  dialogs.Inform(DialogIcon::Exclamation, BankText::tr("Problem File").toStdString(),
                 BankText::tr("%1\n\nThe built-in problems are used instead.")
                     .arg(ProblemFileMessage(path, read.Line, read.Error))
                     .toStdString());
}

QString ProblemFileMessage(const QString& path, int line, const std::string& reason) {
  const QString file = QDir::toNativeSeparators(path);
  const QString why = QString::fromStdString(reason);
  if (line > 0)
    return BankText::tr("The problem file \"%1\", line %2:\n%3").arg(file).arg(line).arg(why);
  return BankText::tr("The problem file \"%1\":\n%2").arg(file, why);
}

}  // namespace lumetra
