#include "teacher/worksheet_file.h"

#include <sys/stat.h>

#include <optional>
#include <string_view>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>

#include "core/user_record.h"
#include "core/whole_file.h"
#include "teacher/worksheet_pages.h"
#include "tutor/worksheet.h"
#include "widgets/controls/qt_text.h"

namespace lumetra {

namespace {

// A file name's bytes as text for a message.
QString Shown(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Whether an existing file is one a worksheet may replace: empty, or a PDF.
bool HoldsPdfOrNothing(const std::string& path) {
  ReadOnlyFile file(path.c_str());
  char start[5] = {};
  const long got = file.Opened() ? file.ReadUpTo(start, sizeof start) : 0;  // the write says why it cannot go on
  return got <= 0 || std::string_view(start, static_cast<std::size_t>(got)) == "%PDF-";
}

// The texts of the worksheet file, in the user's language.
struct FileText {
  Q_DECLARE_TR_FUNCTIONS(WorksheetFile)
};

// "1 page", "3 pages": one and many are the two forms, each with its %1.
QString Counted(qsizetype count, const QString& one, const QString& many) {
  return (count == 1 ? one : many).arg(count);
}

// The worksheet drawn as a PDF in memory; empty when nothing could be drawn.
QByteArray DrawnPdf(const WorksheetPlan& plan, int& pages) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    SetUpWorksheetPage(writer);
    writer.setResolution(600);
    writer.setTitle(Text(plan.Title));
    writer.setCreator("Lumetra");
    pages = PaintWorksheet(plan, writer);
  }
  return pages == 0 ? QByteArray() : pdf;
}

}  // namespace

QString RefusedWorksheetTarget(const TutorState& state, const std::string& path) {
  if (Shown(path).trimmed().isEmpty()) return FileText::tr("Give the name of the PDF file to write.");
  if (IsRecordFile(state, path)) {
    return FileText::tr("\"%1\" is the user record file, which keeps every student's progress: the "
                        "worksheet is not written over it. Choose another file.")
        .arg(Shown(path));
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};  // a new file, or the write says why
  if (S_ISDIR(info.st_mode)) return FileText::tr("\"%1\" is a folder. Choose a file name in it.").arg(Shown(path));
  if (!S_ISREG(info.st_mode)) return FileText::tr("\"%1\" is not a regular file. Choose another file.").arg(Shown(path));
  if (!HoldsPdfOrNothing(path)) {
    return FileText::tr("\"%1\" holds something other than a PDF, which would be lost: the worksheet "
                        "is not written over it. Choose another file.")
        .arg(Shown(path));
  }
  return {};
}

WorksheetOutcome SaveWorksheetPdf(const TutorState& state, const WorksheetPlan& plan,
                                  const std::string& path) {
  if (const QString refused = RefusedWorksheetTarget(state, path); !refused.isEmpty()) {
    return {false, refused};
  }
  int pages = 0;
  const QByteArray pdf = DrawnPdf(plan, pages);
  const std::optional<std::string> failed =
      pdf.isEmpty() ? std::optional<std::string>(FileText::tr("nothing could be drawn").toStdString())
                    : ReplaceFileWhole(FollowedLinks(path), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  if (failed) {
    return {false, FileText::tr("The worksheet could not be written to \"%1\": %2.").arg(Shown(path), Text(*failed))};
  }
  const qsizetype problems = plan.Sheets.empty() ? 0 : plan.Sheets.front().Problems.size();
  return {true, FileText::tr("Wrote the worksheet for %1, %2 each, and the key: %3 in \"%4\".")
                    .arg(Counted(static_cast<qsizetype>(plan.Sheets.size()), FileText::tr("%1 student"),
                                 FileText::tr("%1 students")),
                         Counted(problems, FileText::tr("%1 problem"), FileText::tr("%1 problems")),
                         Counted(pages, FileText::tr("%1 page"), FileText::tr("%1 pages")), Shown(path))};
}

WorksheetOutcome SaveWorksheetPdf(const TutorState& state, const WorksheetPlan& plan,
                                  const QString& path) {
  return SaveWorksheetPdf(state, plan, QFile::encodeName(path).toStdString());
}

}  // namespace lumetra
