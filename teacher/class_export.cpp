#include "teacher/class_export.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/user_record.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {

namespace {

constexpr const char* kTitle = "Export";

// A field as a spreadsheet reads it back exactly.
QString CsvField(QString text) {
  static const QString kFormulaStarts = "=+-@\t\r";
  if (!text.isEmpty() && kFormulaStarts.contains(text.front())) text.prepend('\'');
  static const QString kSpecial = ",\"\r\n";
  const bool quoted = std::any_of(text.begin(), text.end(), [](QChar c) { return kSpecial.contains(c); });
  if (!quoted) return text;
  return '"' + text.replace('"', "\"\"") + '"';
}

QString CsvRow(const QStringList& fields) {
  QStringList written;
  for (const QString& field : fields) written << CsvField(field);
  return written.join(',') + "\r\n";
}

// A record as the report and the class view show it: the name, the date as the file holds it,
// the eleven statuses.
QStringList RecordFields(const UserRecord& record) {
  QStringList fields{QString::fromStdString(RecordName(record)),
                     QString::fromLatin1(record.StartDate.Trimmed())};
  for (const StatusField& status : StatusFields) fields << StatusWord(record.*status.Field);
  return fields;
}

QString StudentCount(std::size_t count) {
  return QString("%1 %2").arg(count).arg(count == 1 ? "student" : "students");
}

}  // namespace

QByteArray ClassCsv(const std::vector<UserRecord>& records) {
  QStringList header{"Name", "Start date"};
  for (const StatusField& status : StatusFields) header << status.Name;
  QString text = CsvRow(header);
  for (const UserRecord& record : records) text += CsvRow(RecordFields(record));
  return "\xEF\xBB\xBF" + text.toUtf8();
}

ExportOutcome ExportClass(ProgramWindows& windows, const QString& path) {
  if (IsRecordFile(windows.State(), QFile::encodeName(path).toStdString())) {
    return {false, QString("\"%1\" is the user record file, which keeps every student's progress: "
                           "the class is not exported over it. Choose another file.")
                       .arg(path)};
  }
  // A record file that cannot be read would give an empty class: the export stops before it
  // writes, and the file chosen keeps what it held.
  FileOutcome read;
  const std::vector<UserRecord> students = ReadUserRecords(windows.State().RecordPath, read);
  if (!read.Ok) {
    return {false, QString("The record file \"%1\" cannot be read: %2. Nothing was exported.")
                       .arg(QString::fromStdString(read.File), QString::fromStdString(read.Reason))};
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(ClassCsv(students)) < 0 || !file.commit()) {
    return {false, QString("The class could not be exported to \"%1\": %2.").arg(path, file.errorString())};
  }
  return {true, QString("Exported %1 to \"%2\".").arg(StudentCount(students.size()), path)};
}

void ExportClassWithDialog(QWidget* parent, ProgramWindows& windows) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QFileDialog dialog(parent, "Export the Class", QDir(folder).filePath("class.csv"),
                     "Spreadsheet files (*.csv);;All files (*)");
  dialog.setObjectName("ExportDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("csv");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const ExportOutcome outcome = ExportClass(windows, dialog.selectedFiles().front());
  windows.Dialogs().Inform(outcome.Ok ? DialogIcon::Information : DialogIcon::Exclamation, kTitle,
                           outcome.Message.toStdString());
}

}  // namespace lumetra
