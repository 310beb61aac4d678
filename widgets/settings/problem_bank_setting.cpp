/*
 * Decides which problems the tutor starts with and words the messages about problem files.
 * BuildProblemBank fills the state with the built-in problems first and replaces them only when
 * the file in force reads without error, so a failure at any step leaves a usable bank.
 * RememberProblemFile and PathOf belong together: the first picks the type a path is stored as,
 * the second turns either type back into the same bytes.
 */
#include "widgets/settings/problem_bank_setting.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "core/problem_file.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/utf8.h"
#include "tutor/solvable_problem.h"
#include "widgets/settings/program_settings.h"

namespace lumetra {

// The texts of this file, in the user's language (the catalogues' context "ProblemBankText").
struct ProblemBankText {
  Q_DECLARE_TR_FUNCTIONS(ProblemBankText)
};

namespace {

constexpr const char* SettingKey = "ProblemFile";

// A setting's path: a text (a school writes it so by hand) as its UTF-8 bytes, or the bytes
// themselves, as a path that is not UTF-8 is stored.
std::string PathOf(const QVariant& value) {
  // The type is checked first because turning a byte array into a string would decode it as UTF-8
  // and lose the bytes that are not. A missing setting becomes an empty path.
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
  return value.toString().toUtf8().toStdString();
}

}  // namespace

std::string RememberedProblemFile() { return PathOf(ProgramSettings::Value(SettingKey)); }

std::string UsersProblemFile() {
  return PathOf(ProgramSettings::ValueIn(SettingKey, SettingsScope::User));
}

void RememberProblemFile(const std::string& path) {
  // An empty path removes the key instead of storing an empty text, which would still count as a
  // held setting.
  if (path.empty()) {
    ProgramSettings::Remove(SettingKey);
    return;
  }
  const QByteArray bytes = QByteArray::fromStdString(path);
  // Decoding invalid UTF-8 would put replacement characters into the name, so only a valid path is
  // stored as text.
  ProgramSettings::Store(SettingKey,
                         IsUtf8(path) ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes));
}

void BuildProblemBank(TutorState& state, UserDialogs& dialogs) {
  InitProblemBank(state);
  // Find is used rather than Value because the failure branch needs to know which scope and which
  // settings file the path came from.
  const ProgramSettings::Setting setting = ProgramSettings::Find(SettingKey);
  const std::string path = setting.Unreadable ? std::string() : PathOf(setting.Value);
  if (path.empty()) return;
  const ProblemFileResult read = ReadSolvableProblemFile(path);
  if (read.Ok()) {
    ReplaceProblemBank(state, read.Problems);
    return;
  }
  QString message = ProblemBankText::tr("%1\n\nThe built-in problems are used instead.")
                        .arg(ProblemFileMessage(path, read.Line, read.Error));
  if (setting.From == SettingsScope::System) {
    // The school's setting stays (only root writes that file), and so does the user's own.
    if (state.SchoolBankReported) return;
    // The flag lives in the state, so a later call with the same state rebuilds the bank but stays
    // silent about a system file's problem bank.
    state.SchoolBankReported = true;
    message += ProblemBankText::tr(" %1 sets this file for every user of the computer.")
                   .arg(QDir::toNativeSeparators(setting.File));
  } else {
    RememberProblemFile({});
  }
  dialogs.Inform(DialogIcon::Exclamation, ProblemBankText::tr("Problem File").toStdString(),
                 message.toStdString());
}

QString ShownPath(const std::string& path) {
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
}

QString ProblemFileMessage(const std::string& path, int line, const std::string& reason) {
  const QString file = ShownPath(path);
  const QString why = QString::fromStdString(reason);
  // A line of 0 or less means that the failure belongs to no particular line.
  if (line > 0) {
    return ProblemBankText::tr("The problem file \"%1\", line %2:\n%3")
        .arg(file)
        .arg(line)
        .arg(why);
  }
  return ProblemBankText::tr("The problem file \"%1\":\n%2").arg(file, why);
}

QString SchoolsBankNote() {
  const ProgramSettings::Setting found = ProgramSettings::Find(SettingKey);
  // An absent setting has an empty From, which differs from System, so this test covers that case
  // as well.
  if (found.From != SettingsScope::System || found.Unreadable) return {};
  return ProblemBankText::tr(
             "The problem bank \"%1\" that %2 sets wins over yours: the next start uses it "
             "again.")
      .arg(ShownPath(PathOf(found.Value)), QDir::toNativeSeparators(found.File));
}

}  // namespace lumetra
