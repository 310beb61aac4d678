#include "teacher/record_texts.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/record_snapshot.h"
#include "core/shared_state.h"
#include "teacher/teacher_controls.h"
#include "widgets/controls/language.h"

namespace lumetra {

namespace {

// The words of the teacher's windows for a record.
struct RecordWords {
  Q_DECLARE_TR_FUNCTIONS(RecordWords)
};

bool PlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A character that is no text (NUL or another control character in a damaged name) shows as the
// replacement character, in every window and in the export alike.
QString Printable(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  }
  return text;
}

}  // namespace

QString NameText(const RecordSnapshot& snapshot, int index) {
  const std::string_view field = snapshot.NameField(index);
  if (PlainAscii(field)) return QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size()));
  return Printable(QString::fromStdString(RecordName(snapshot.Record(index))));
}

QString DateText(const RecordSnapshot& snapshot, int index) {
  return ShownDate(snapshot.Record(index).StartDate.Trimmed());
}

QString NameTip(const RecordSnapshot& snapshot, int index) {
  const QString name = NameText(snapshot, index);
  const QString since = DateText(snapshot, index);
  QString tip = since.isEmpty() ? name : RecordWords::tr("%1, on record since %2").arg(name, since);
  if (snapshot.IsTeacher(index)) tip = RecordWords::tr("%1; a teacher's record").arg(tip);
  if (snapshot.IsDamaged(index)) tip = RecordWords::tr("%1; the record is damaged").arg(tip);
  return tip;
}

QString ModeWords(const SignInAnswer& answer) {
  if (answer.Mode == TeacherMode) return RecordWords::tr("Teacher");
  if (answer.Mode == StudentMode) return RecordWords::tr("Student");
  return RecordWords::tr("not recorded");
}

QString CourseWords(const SignInAnswer& answer) {
  if (answer.InClass.empty()) return RecordWords::tr("not recorded");
  return RecordWords::tr("in a class: %1").arg(CourseAnswerWord(answer.InClass));
}

}  // namespace lumetra
