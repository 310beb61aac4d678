#pragma once

#include <memory>
#include <vector>

#include <QAbstractTableModel>

#include "core/record_snapshot.h"

namespace lumetra {

// The class as the class view shows it: one row per student of a snapshot of the record file (a
// teacher's own record is no student's), a column for the name and one per status. A cell's text,
// colour and tip are made when the view asks for them, for the rows on the screen only, so the
// model holds the file's bytes and an order of rows, whatever the size of the class.
class ClassModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ClassModel(std::shared_ptr<const RecordSnapshot> snapshot, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Sorts the rows by a column, keeping the present order among equals: names without regard to
  // letter case (then by case), statuses from no progress to applied.
  void sort(int column, Qt::SortOrder order) override;

  const RecordSnapshot& Snapshot() const { return *snapshot_; }
  // The record shown in a row.
  int RecordOf(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  // The students whose records are damaged, in file order.
  std::vector<int> DamagedRecords() const;

 private:
  void Reorder(std::vector<int> rows);
  const std::vector<int>& NameRanks();

  std::shared_ptr<const RecordSnapshot> snapshot_;
  std::vector<int> rows_;       // the record of each row, in the order shown
  std::vector<int> nameRanks_;  // each record's place among the names, made at the first sort by name
};

}  // namespace lumetra
