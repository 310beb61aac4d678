#pragma once

#include <array>

#include <QColor>
#include <QString>
#include <QWidget>

#include "core/user_record.h"

class QLabel;

namespace lumetra {

// How the student model reads on the screen, wherever it is shown: a colour for each status and
// its name as the report's list gives it ("Nil" ... "Start"). A value the tutor does not know (a
// damaged record, kept as stored) reads "Damaged", in dark red on white. The word is the one files
// write; the caption is it in the user's language.
QString StatusWord(int status);
QString StatusCaption(int status);
QColor StatusColour(int status);
QColor StatusTextColour(int status);
QColor DamagedTextColour();
// Where a status stands from no progress (0) to a kind solved (4), for sorting.
int StatusRank(int status);
// The short name of status field 0 to 10 of a record ("Mean" ... "Range"), as files write it, and
// in the user's language.
QString StatusFieldName(int field);
QString StatusFieldCaption(int field);
// "Mean: Applied"; a value the tutor does not know is named as such and shown as stored.
QString StatusDescription(int field, int status);
// What a damaged record holds, for the windows that show one: "This record is damaged: Mean and
// Range hold values the tutor does not know (32767, -1); they are kept as stored." Empty for a
// sound record.
QString DamageNote(const UserRecord& record);
// The label a window says it in: plain text, wrapped, in the dark red of a damaged cell; and the
// note shown in it, the label hidden while there is none.
QLabel* DamageLabel(QWidget* parent, const QRect& place);
void ShowDamage(QLabel* label, const QString& note);

// The eleven statuses of one record as a row of labelled cells coloured by status: the seven
// skills, a gap, the four data forms.
class StatusCells : public QWidget {
  Q_OBJECT

 public:
  explicit StatusCells(QWidget* parent = nullptr);

  void ShowRecord(const UserRecord& record);

  std::array<QLabel*, StatusFieldCount> FieldLbl{};
  std::array<QLabel*, StatusFieldCount> StatusLbl{};
};

// One coloured swatch and its word for each status, in the order of progress.
class StatusLegend : public QWidget {
  Q_OBJECT

 public:
  explicit StatusLegend(QWidget* parent = nullptr);

  std::array<QLabel*, 5> SwatchLbl{};
};

}  // namespace lumetra
