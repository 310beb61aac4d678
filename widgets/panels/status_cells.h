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
// damaged record) has no name and Nil's colour. The word is the one files write; the caption is
// it in the user's language.
QString StatusWord(int status);
QString StatusCaption(int status);
QColor StatusColour(int status);
// Where a status stands from no progress (0) to a kind solved (4), for sorting.
int StatusRank(int status);
// The short name of status field 0 to 10 of a record ("Mean" ... "Range"), in the user's language.
QString StatusFieldName(int field);
// "Mean: Applied"; a value the tutor does not know is named as such and shown as stored.
QString StatusDescription(int field, int status);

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
