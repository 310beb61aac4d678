#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

class QWidget;

namespace lumetra {

class ProgramWindows;
struct UserRecord;

// The class as a spreadsheet program opens it: a header row (Name, Start date, then each skill
// and data form) and one row per record in the order given, each text as the teacher's windows
// show it. UTF-8 with a byte order mark (so every spreadsheet program reads it as UTF-8),
// comma-separated, rows ended by CR LF, a field quoted when it holds a comma, a quote or a line
// break. A text that a spreadsheet would run as a formula (it begins with =, +, -, @, a tab or a
// carriage return) is kept as text by a leading apostrophe.
QByteArray ClassCsv(const std::vector<UserRecord>& records);

// What became of an export: done, and the sentence that says what was done or why not.
struct ExportOutcome {
  bool Ok = false;
  QString Message;
};

// Writes every record of the run's record file, in file order, to path, replacing the file
// whole only once it is written. The record file itself is refused, under any name that leads
// to it.
ExportOutcome ExportClass(ProgramWindows& windows, const QString& path);

// "Export...": the standard save dialog for a .csv file, then the export, its outcome shown in
// a message box.
void ExportClassWithDialog(QWidget* parent, ProgramWindows& windows);

}  // namespace lumetra
