#pragma once

#include <QString>

namespace lumetra {

class RecordSnapshot;
struct SignInAnswer;

// How the teacher's windows write one record of a snapshot of the record file.

// The name as the windows and the export show it: UTF-8, or an older file's Latin-1; a control
// character in it (a NUL of a damaged field) as the replacement character.
QString NameText(const RecordSnapshot& snapshot, int index);
// The start date in the language's form (a damaged one as the file holds it).
QString DateText(const RecordSnapshot& snapshot, int index);
// "Ann, on record since 01-10-2024", with what marks the record: a teacher's, a damaged one.
QString NameTip(const RecordSnapshot& snapshot, int index);
// The sign-in answers in words: "Student", "Teacher"; "in a class: yes", "in a class: no"; "not
// recorded" for a record saved before the answers were kept.
QString ModeWords(const SignInAnswer& answer);
QString CourseWords(const SignInAnswer& answer);

}  // namespace lumetra
