#include "teacher/worksheet_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include "core/user_record.h"
#include "teacher/worksheet_pages.h"
#include "tutor/worksheet.h"
#include "widgets/controls/qt_text.h"

namespace lumetra {

namespace {

// Whether an existing file is one a worksheet may replace: empty, or a PDF.
bool HoldsPdfOrNothing(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return true;  // the write says why it cannot go on
  const QByteArray start = file.read(5);
  return start.isEmpty() || start == "%PDF-";
}

// The texts of the worksheet file, in the user's language.
struct FileText {
  Q_DECLARE_TR_FUNCTIONS(WorksheetFile)
};

// "1 page", "3 pages": one and many are the two forms, each with its %1.
QString Counted(qsizetype count, const QString& one, const QString& many) {
  return (count == 1 ? one : many).arg(count);
}

}  // namespace

QString RefusedWorksheetTarget(const TutorState& state, const QString& path) {
  if (path.trimmed().isEmpty()) return FileText::tr("Give the name of the PDF file to write.");
  if (IsRecordFile(state, QFile::encodeName(path).toStdString())) {
    return FileText::tr("\"%1\" is the user record file, which keeps every student's progress: the "
                        "worksheet is not written over it. Choose another file.")
        .arg(path);
  }
  const QFileInfo info(path);
  if (info.isDir()) return FileText::tr("\"%1\" is a folder. Choose a file name in it.").arg(path);
  if (info.exists() && !info.isFile()) {
    return FileText::tr("\"%1\" is not a regular file. Choose another file.").arg(path);
  }
  if (info.exists() && !HoldsPdfOrNothing(path)) {
    return FileText::tr("\"%1\" holds something other than a PDF, which would be lost: the worksheet "
                        "is not written over it. Choose another file.")
        .arg(path);
  }
  return {};
}

WorksheetOutcome SaveWorksheetPdf(const TutorState& state, const WorksheetPlan& plan,
                                  const QString& path) {
  if (const QString refused = RefusedWorksheetTarget(state, path); !refused.isEmpty()) {
    return {false, refused};
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return {false, FileText::tr("The worksheet could not be written to \"%1\": %2.").arg(path, file.errorString())};
  }
  int pages = 0;
  {
    QPdfWriter writer(&file);
    SetUpWorksheetPage(writer);
    writer.setResolution(600);
    writer.setTitle(Text(plan.Title));
    writer.setCreator("Lumetra");
    pages = PaintWorksheet(plan, writer);
  }
  if (pages == 0) file.cancelWriting();  // the old file stays, and nothing is left beside it
  if (pages == 0 || !file.commit()) {
    const QString why = pages == 0 ? FileText::tr("nothing could be drawn") : file.errorString();
    return {false, FileText::tr("The worksheet could not be written to \"%1\": %2.").arg(path, why)};
  }
  const qsizetype problems = plan.Sheets.empty() ? 0 : plan.Sheets.front().Problems.size();
  return {true, FileText::tr("Wrote the worksheet for %1, %2 each, and the key: %3 in \"%4\".")
                    .arg(Counted(static_cast<qsizetype>(plan.Sheets.size()), FileText::tr("%1 student"),
                                 FileText::tr("%1 students")),
                         Counted(problems, FileText::tr("%1 problem"), FileText::tr("%1 problems")),
                         Counted(pages, FileText::tr("%1 page"), FileText::tr("%1 pages")), path)};
}

}  // namespace lumetra
