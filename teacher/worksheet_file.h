#pragma once

#include <string>

#include <QString>

namespace lumetra {

struct TutorState;
struct WorksheetPlan;

// What became of writing a worksheet: done, and the sentence that says what was done or why not.
struct WorksheetOutcome {
  bool Ok = false;
  QString Message;
};

// Why a worksheet must not be written at path, as a sentence for the teacher: no name given,
// the user record file in use (under any name that leads to it), a folder or another file that
// is not a regular one, or a file that holds something other than a PDF. Empty when the path
// may be written: a new file, an empty one or a PDF. A path is the bytes of the file's name, as
// the command line gave them.
QString RefusedWorksheetTarget(const TutorState& state, const std::string& path);

// Writes the worksheet as a PDF on the locale's paper, its fonts embedded, into a file beside
// path that replaces the old file only once it is complete; a failed write leaves the old file
// as it was and nothing beside it.
WorksheetOutcome SaveWorksheetPdf(const TutorState& state, const WorksheetPlan& plan,
                                  const std::string& path);
// The same for a name as a dialog gives it.
WorksheetOutcome SaveWorksheetPdf(const TutorState& state, const WorksheetPlan& plan,
                                  const QString& path);

}  // namespace lumetra
