#include "teacher/class_export.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/record_snapshot.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/user_record.h"
#include "teacher/record_texts.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {

namespace {

// The texts of the export, in the user's language; the file itself is written in the program's
// own words.
struct ExportText {
  Q_DECLARE_TR_FUNCTIONS(ClassExport)
};

constexpr const char* kTitle = QT_TRANSLATE_NOOP("ClassExport", "Export");
constexpr std::size_t kBlock = 64 * 1024;  // bytes written at a time

// A field as a spreadsheet reads it back exactly, in UTF-8: the characters that need care are
// all ASCII, and no byte of another character's UTF-8 is one of them.
void AppendField(std::string& row, std::string_view text) {
  const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos;
  if (quoted) row += '"';
  if (formula) row += '\'';
  for (const char c : text) {
    if (c == '"') row += '"';
    row += c;
  }
  if (quoted) row += '"';
}

// The record file's month-day-year as year-month-day; a date the file holds in another form
// (a damaged record) as it stands.
std::string IsoDate(std::string_view stored) {
  const auto digits = [&](std::size_t at, std::size_t count) {
    return std::all_of(stored.begin() + static_cast<std::ptrdiff_t>(at), stored.begin() + static_cast<std::ptrdiff_t>(at + count),
                       [](char c) { return c >= '0' && c <= '9'; });
  };
  const bool mdy = stored.size() == 10 && stored[2] == '-' && stored[5] == '-' && digits(0, 2) && digits(3, 2) && digits(6, 4);
  if (!mdy) return std::string(stored);
  return std::string(stored.substr(6, 4)) + '-' + std::string(stored.substr(0, 2)) + '-' + std::string(stored.substr(3, 2));
}

// The words of the statuses, worked out once for a whole class.
class StatusTexts {
 public:
  StatusTexts() {
    for (int status = Nil; status <= Start; ++status) known_[static_cast<std::size_t>(status)] = StatusWord(status).toStdString();
  }
  // As the windows name it; a damaged status as "Damaged (77)", the value kept as stored.
  std::string Of(int status) const {
    if (IsKnownStatus(status)) return known_[static_cast<std::size_t>(status)];
    return QString("%1 (%2)").arg(StatusWord(status)).arg(status).toStdString();
  }

 private:
  std::array<std::string, Start + 1> known_;
};

// A record as the report and the class view show it: the name, the date, the eleven statuses.
void AppendRecord(std::string& out, const RecordSnapshot& snapshot, int record, const StatusTexts& statuses) {
  const std::string_view field = snapshot.NameField(record);
  const bool plain = std::all_of(field.begin(), field.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  AppendField(out, plain ? std::string(field) : NameText(snapshot, record).toStdString());
  out += ',';
  AppendField(out, IsoDate(snapshot.DateField(record)));
  for (int i = 0; i < StatusFieldCount; ++i) {
    out += ',';
    AppendField(out, statuses.Of(snapshot.Status(record, i)));
  }
  out += "\r\n";
}

QString StudentCount(std::size_t count) {
  return (count == 1 ? ExportText::tr("%1 student") : ExportText::tr("%1 students")).arg(count);
}

// Writes all of bytes, going on after a short write so that the write that fails says why (the
// device's error string); false when one fails.
bool WriteAll(QIODevice& device, std::string_view bytes) {
  while (!bytes.empty()) {
    const qint64 done = device.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (done <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

}  // namespace

bool WriteClassCsv(const RecordSnapshot& snapshot, QIODevice& device) {
  std::string block = "\xEF\xBB\xBF";
  AppendField(block, "Name");
  block += ',';
  AppendField(block, "Start date");
  for (int i = 0; i < StatusFieldCount; ++i) {
    block += ',';
    AppendField(block, StatusFieldName(i).toStdString());
  }
  block += "\r\n";
  const StatusTexts statuses;
  for (int record = 0; record < snapshot.Count(); ++record) {
    if (snapshot.IsTeacher(record)) continue;
    AppendRecord(block, snapshot, record, statuses);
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
    return ExportText::tr("\"%1\" is the user record file, which keeps every student's progress: "
                          "the class is not exported over it. Choose another file.")
        .arg(path);
  }
  if (IsSignInAnswersFile(windows.State(), bytes)) {
    return ExportText::tr("\"%1\" keeps the students' answers at the sign-in beside the user record file: "
                          "the class is not exported over it. Choose another file.")
        .arg(path);
  }
  const QFileInfo target(path);  // symbolic links followed, as the write would follow them
  if (!target.exists()) return std::nullopt;
  if (target.isDir()) return ExportText::tr("The class could not be exported to \"%1\": it is a folder. Choose a file.").arg(path);
  if (!target.isFile()) {
    return ExportText::tr("The class could not be exported to \"%1\": it is not a regular file (a device or a "
                          "pipe), and the class is only written to a file. Choose another file.")
        .arg(path);
  }
  return std::nullopt;
}

ExportOutcome ExportClass(ProgramWindows& windows, const QString& path) {
  if (const std::optional<QString> refused = RefusedExport(windows, path)) return {false, *refused};
  // A record file that cannot be read would give an empty class: the export stops before it
  // writes, and the file chosen keeps what it held.
  FileOutcome read;
  const std::shared_ptr<const RecordSnapshot> shared = SharedRecordSnapshot(windows.State(), nullptr, read);
  const RecordSnapshot& snapshot = *shared;
  if (!read.Ok) {
    return {false, ExportText::tr("The record file \"%1\" cannot be read: %2. Nothing was exported.")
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
    return {false, ExportText::tr("The class could not be exported to \"%1\": %2. The file was left as it was.").arg(path, reason)};
  }
  const std::vector<int> students = snapshot.Students();
  return {true, ExportText::tr("Exported %1 to \"%2\".").arg(StudentCount(students.size()), path)};
}

void ExportClassWithDialog(QWidget* parent, ProgramWindows& windows) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QFileDialog dialog(parent, ExportText::tr("Export the Class"), QDir(folder).filePath(ExportText::tr("class.csv")),
                     ExportText::tr("Spreadsheet files (*.csv);;All files (*)"));
  dialog.setObjectName("ExportDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("csv");
  // The program asks about replacing a file itself, once it knows the file may be written.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();
  UserDialogs& dialogs = windows.Dialogs();
  if (const std::optional<QString> refused = RefusedExport(windows, path)) {
    dialogs.Inform(DialogIcon::Exclamation, ExportText::tr(kTitle).toStdString(), refused->toStdString());
    return;
  }
  if (QFileInfo::exists(path)) {
    const QString question = ExportText::tr("\"%1\" already exists. Do you want to replace it?").arg(path);
    if (dialogs.Ask(DialogIcon::Question, ExportText::tr(kTitle).toStdString(), question.toStdString(), DialogButtons::YesNoKeep) != DialogAnswer::Yes) return;
  }
  const ExportOutcome outcome = ExportClass(windows, path);
  dialogs.Inform(outcome.Ok ? DialogIcon::Information : DialogIcon::Exclamation, ExportText::tr(kTitle).toStdString(),
                 outcome.Message.toStdString());
}

}  // namespace lumetra
