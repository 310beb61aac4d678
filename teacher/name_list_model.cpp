/*
 * Answers a list view's questions about each record of a shared snapshot, working out text, tip,
 * spoken name, font and colour per request, so the model keeps no copies of its own.
 */
#include "teacher/name_list_model.h"

#include <QBrush>
#include <QFont>

#include "teacher/record_texts.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {

NameListModel::NameListModel(std::shared_ptr<const RecordSnapshot> snapshot, QObject* parent)
    : QAbstractListModel(parent), snapshot_(std::move(snapshot)) {}

// The list is flat, so a valid parent has no rows; the snapshot must not be null.
int NameListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : snapshot_->Count(); }

QVariant NameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int record = index.row();
  switch (role) {
    case Qt::DisplayRole: return NameText(*snapshot_, record);
    case Qt::ToolTipRole: return NameTip(*snapshot_, record);
    case Qt::AccessibleTextRole: {
      QString name = NameText(*snapshot_, record);
      // Both marks can apply, in this order: a damaged teacher's record reads as the name, then
      // "teacher", then "damaged record".
      if (snapshot_->IsTeacher(record)) name = tr("%1, teacher").arg(name);
      if (snapshot_->IsDamaged(record)) name = tr("%1, damaged record").arg(name);
      return name;
    }
    case Qt::FontRole: {
      if (!snapshot_->IsTeacher(record)) return {};
      QFont italic;
      italic.setItalic(true);
      return italic;
    }
    case Qt::ForegroundRole:
      return snapshot_->IsDamaged(record) ? QVariant(QBrush(DamagedTextColour())) : QVariant();
    default: return {};
  }
}

}  // namespace lumetra
