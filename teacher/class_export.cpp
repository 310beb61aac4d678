#include "teacher/class_export.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "core/record_snapshot.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/user_record.h"
#include "teacher/record_texts.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {

namespace {

constexpr const char* kTitle = "Export";
constexpr qsizetype kBlock = 64 * 1024;  // bytes written at a time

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

// The record file's month-day-year as year-month-day; a date the file holds in another form
// (a damaged record) as it stands.
QString IsoDate(const QString& stored) {
  const QStringList parts = stored.split('-');
  const bool mdy = parts.size() == 3 && parts[0].size() == 2 && parts[1].size() == 2 && parts[2].size() == 4 &&
                   std::all_of(stored.begin(), stored.end(), [](QChar c) { return c.isDigit() || c == '-'; });
  return mdy ? parts[2] + '-' + parts[0] + '-' + parts[1] : stored;
}

QString StatusCell(int status) {
  return IsKnownStatus(status) ? StatusWord(status) : QString("%1 (%2)").arg(StatusWord(status)).arg(status);
}

// A record as the report and the class view show it: the name, the date, the eleven statuses.
QStringList RecordFields(const RecordSnapshot& snapshot, int record) {
  QStringList fields{NameText(snapshot, record), IsoDate(DateText(snapshot, record))};
  for (int i = 0; i < StatusFieldCount; ++i) fields << StatusCell(snapshot.Status(record, i));
  return fields;
}

QString StudentCount(std::size_t count) {
  return QString("%1 %2").arg(count).arg(count == 1 ? "student" : "students");
}

// Writes all of bytes, going on after a short write so that the write that fails says why (the
// device's error string); false when one fails.
bool WriteAll(QIODevice& device, const QByteArray& bytes) {
  for (qsizetype at = 0; at < bytes.size();) {
    const qint64 done = device.write(bytes.constData() + at, bytes.size() - at);
    if (done <= 0) return false;
    at += done;
  }
  return true;
}

}  // namespace

bool WriteClassCsv(const RecordSnapshot& snapshot, QIODevice& device) {
  QStringList header{"Name", "Start date"};
  for (int i = 0; i < StatusFieldCount; ++i) header << StatusFieldName(i);
  QByteArray block = "\xEF\xBB\xBF" + CsvRow(header).toUtf8();
  for (int record = 0; record < snapshot.Count(); ++record) {
    if (snapshot.IsTeacher(record)) continue;
    block += CsvRow(RecordFields(snapshot, record)).toUtf8();
    if (block.size() >= kBlock) {
      if (!WriteAll(device, block)) return false;
      block.clear();
    }
  }
  return WriteAll(device, block);
}

std::optional<QString> RefusedExport(ProgramWindows& windows, const QString& path) {
  const std::string bytes = QFile::encodeName(path).toStdString();
  if (IsRecordFile(windows.State(), bytes)) {
    return QString("\"%1\" is the user record file, which keeps every student's progress: "
                   "the class is not exported over it. Choose another file.")
        .arg(path);
  }
  if (IsSignInAnswersFile(windows.State(), bytes)) {
    return QString("\"%1\" keeps the students' answers at the sign-in beside the user record file: "
                   "the class is not exported over it. Choose another file.")
        .arg(path);
  }
  const QFileInfo target(path);  // symbolic links followed, as the write would follow them
  if (!target.exists()) return std::nullopt;
  if (target.isDir()) return QString("The class could not be exported to \"%1\": it is a folder. Choose a file.").arg(path);
  if (!target.isFile()) {
    return QString("The class could not be exported to \"%1\": it is not a regular file (a device or a pipe), "
                   "and the class is only written to a file. Choose another file.")
        .arg(path);
  }
  return std::nullopt;
}

ExportOutcome ExportClass(ProgramWindows& windows, const QString& path) {
  if (const std::optional<QString> refused = RefusedExport(windows, path)) return {false, *refused};
  // A record file that cannot be read would give an empty class: the export stops before it
  // writes, and the file chosen keeps what it held.
  FileOutcome read;
  const RecordSnapshot snapshot = ReadRecordSnapshot(windows.State().RecordPath, read);
  if (!read.Ok) {
    return {false, QString("The record file \"%1\" cannot be read: %2. Nothing was exported.")
                       .arg(QString::fromStdString(read.File), QString::fromStdString(read.Reason))};
  }
  // Unbuffered, so that every failed write is seen where it happens and never taken for success
  // at the commit; the rows come in blocks, so few writes are made.
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteClassCsv(snapshot, file) &&
                       file.error() == QFileDevice::NoError;
  if (!written || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return {false, QString("The class could not be exported to \"%1\": %2. The file was left as it was.").arg(path, reason)};
  }
  const std::vector<int> students = snapshot.Students();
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
  // The program asks about replacing a file itself, once it knows the file may be written.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();
  UserDialogs& dialogs = windows.Dialogs();
  if (const std::optional<QString> refused = RefusedExport(windows, path)) {
    dialogs.Inform(DialogIcon::Exclamation, kTitle, refused->toStdString());
    return;
  }
  if (QFileInfo::exists(path)) {
    const QString question = QString("\"%1\" already exists. Do you want to replace it?").arg(path);
    if (dialogs.Ask(DialogIcon::Question, kTitle, question.toStdString(), DialogButtons::YesNoKeep) != DialogAnswer::Yes) return;
  }
  const ExportOutcome outcome = ExportClass(windows, path);
  dialogs.Inform(outcome.Ok ? DialogIcon::Information : DialogIcon::Exclamation, kTitle, outcome.Message.toStdString());
}

}  // namespace lumetra
