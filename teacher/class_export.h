#pragma once

#include <optional>

#include <QString>

class QIODevice;
class QWidget;

namespace lumetra {

class ProgramWindows;
class RecordSnapshot;

// The class as a spreadsheet program opens it: a header row (Name, Start date, then each skill
// and data form) and one row per student of the snapshot in file order (a teacher's own record is
// no student's), each text as the teacher's windows show it, the start date as an ISO date
// (2024-01-10) that reads the same in every locale, a damaged status as "Damaged (77)". UTF-8
// with a byte order mark (so every spreadsheet program reads it as UTF-8), comma-separated, rows
// ended by CR LF, a field quoted when it holds a comma, a quote or a line break. A text that a
// spreadsheet would run as a formula (it begins with =, +, -, @, a tab or a carriage return) is
// kept as text by a leading apostrophe. Written to the device a block at a time, so a district's
// class never stands whole in memory; false as soon as a write fails.
bool WriteClassCsv(const RecordSnapshot& snapshot, QIODevice& device);

// What became of an export: done, and the sentence that says what was done or why not.
struct ExportOutcome {
  bool Ok = false;
  QString Message;
};

// Why the class must not be written at path, as a sentence: the user record file in use (under
// any name that leads to it) or the sign-in answers beside it, a folder, or anything else that
// is not a regular file (a pipe, a device). None for a regular file or a new one.
std::optional<QString> RefusedExport(ProgramWindows& windows, const QString& path);

// Writes every student of the run's record file, in file order, to path, unless RefusedExport
// refuses it: into a temporary file beside it, renamed over the old file only once the whole
// class is written and flushed to the disk, so that a failed write (a full disk, a size limit)
// says why and leaves the old file as it was.
ExportOutcome ExportClass(ProgramWindows& windows, const QString& path);

// "Export...": the standard save dialog for a .csv file; a target that is refused is refused
// before the program asks whether to replace a file that is there; then the export, its outcome
// shown in a message box.
void ExportClassWithDialog(QWidget* parent, ProgramWindows& windows);

}  // namespace lumetra
