#pragma once

#include <memory>

#include <QAbstractListModel>

#include "core/record_snapshot.h"

namespace lumetra {

// The names of every record of a snapshot of the record file, in file order, for the users'
// report: each name made when the list shows it. A teacher's record is marked (in italics, and
// in its tip and its name for screen readers), as is a damaged one.
class NameListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit NameListModel(std::shared_ptr<const RecordSnapshot> snapshot, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const RecordSnapshot& Snapshot() const { return *snapshot_; }

 private:
  std::shared_ptr<const RecordSnapshot> snapshot_;
};

}  // namespace lumetra
