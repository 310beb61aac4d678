#include "teacher/class_model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include <QBrush>

#include "teacher/record_texts.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {

namespace {

constexpr int kNameColumn = 0;

// Reorders rows stably by a small whole-number key of each row's record (0 to keys - 1), largest
// first when descending: a counting sort, as fast for a district as for a class.
std::vector<int> SortedByKey(const std::vector<int>& rows, int keys, const std::function<int(int)>& keyOf,
                             bool descending) {
  std::vector<int> key(rows.size());
  std::vector<int> starts(static_cast<std::size_t>(keys) + 1, 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int k = descending ? keys - 1 - keyOf(rows[i]) : keyOf(rows[i]);
    key[i] = k;
    ++starts[static_cast<std::size_t>(k) + 1];
  }
  for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
  std::vector<int> sorted(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) sorted[static_cast<std::size_t>(starts[key[i]]++)] = rows[i];
  return sorted;
}

// A name's first bytes with its letters folded to one case, for the first, quick round of the
// sort by name; ASCII names are folded here, others by Qt's case folding. The bytes are held as
// big-endian numbers, so that comparing the numbers compares the bytes.
constexpr std::size_t kKeyWidth = 20;
struct NameKey {
  std::uint64_t First = 0;   // bytes 0 to 7
  std::uint64_t Second = 0;  // bytes 8 to 15
  std::uint32_t Third = 0;   // bytes 16 to 19
  int Record = 0;

  bool SameBytes(const NameKey& other) const {
    return First == other.First && Second == other.Second && Third == other.Third;
  }
  bool operator<(const NameKey& other) const {
    if (First != other.First) return First < other.First;
    if (Second != other.Second) return Second < other.Second;
    if (Third != other.Third) return Third < other.Third;
    return Record < other.Record;
  }
};

NameKey Packed(const std::array<unsigned char, kKeyWidth>& bytes, int record) {
  NameKey key;
  for (std::size_t i = 0; i < 8; ++i) key.First = key.First << 8 | bytes[i];
  for (std::size_t i = 8; i < 16; ++i) key.Second = key.Second << 8 | bytes[i];
  for (std::size_t i = 16; i < kKeyWidth; ++i) key.Third = key.Third << 8 | bytes[i];
  key.Record = record;
  return key;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

NameKey KeyOf(const RecordSnapshot& snapshot, int record) {
  std::array<unsigned char, kKeyWidth> bytes{};
  const std::string_view field = snapshot.NameField(record);
  if (IsAscii(field)) {
    std::transform(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(std::min(field.size(), kKeyWidth)),
                   bytes.begin(), [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  } else {
    const QByteArray folded = NameText(snapshot, record).toCaseFolded().toUtf8();
    std::copy_n(folded.begin(), std::min<std::size_t>(static_cast<std::size_t>(folded.size()), kKeyWidth), bytes.begin());
  }
  return Packed(bytes, record);
}

// The whole comparison of two names: without regard to letter case, then with it.
bool NameLess(const RecordSnapshot& snapshot, int a, int b) {
  const std::string_view x = snapshot.NameField(a);
  const std::string_view y = snapshot.NameField(b);
  if (IsAscii(x) && IsAscii(y)) {
    // Equal first bytes without regard to case and at most as long as the key: the case decides.
    return x < y;
  }
  const QString p = NameText(snapshot, a);
  const QString q = NameText(snapshot, b);
  const int folded = QString::compare(p, q, Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : p < q;
}

// Each record's place among the names of rows (equal names share one): the folded first bytes
// sorted in one quick round, then each run of equal first bytes by the whole comparison.
std::vector<int> RanksOfNames(const RecordSnapshot& snapshot, const std::vector<int>& rows) {
  std::vector<NameKey> keys;
  keys.reserve(rows.size());
  for (const int record : rows) keys.push_back(KeyOf(snapshot, record));
  std::sort(keys.begin(), keys.end());
  for (auto run = keys.begin(); run != keys.end();) {
    const auto end = std::find_if_not(run, keys.end(), [&](const NameKey& k) { return k.SameBytes(*run); });
    if (end - run > 1) {
      std::stable_sort(run, end, [&](const NameKey& a, const NameKey& b) { return NameLess(snapshot, a.Record, b.Record); });
    }
    run = end;
  }
  std::vector<int> ranks(static_cast<std::size_t>(snapshot.Count()), 0);
  int rank = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0 && snapshot.NameField(keys[i].Record) != snapshot.NameField(keys[i - 1].Record)) ++rank;
    ranks[static_cast<std::size_t>(keys[i].Record)] = rank;
  }
  return ranks;
}

}  // namespace

ClassModel::ClassModel(std::shared_ptr<const RecordSnapshot> snapshot, QObject* parent)
    : QAbstractTableModel(parent), snapshot_(std::move(snapshot)), rows_(snapshot_->Students()) {}

int ClassModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : StatusFieldCount + 1; }

QVariant ClassModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int record = RecordOf(index.row());
  if (index.column() == kNameColumn) {
    if (role == Qt::DisplayRole) return NameText(*snapshot_, record);
    if (role == Qt::ToolTipRole) return NameTip(*snapshot_, record);
    return {};
  }
  const int field = index.column() - 1;
  const int status = snapshot_->Status(record, field);
  switch (role) {
    case Qt::DisplayRole: return StatusCaption(status);
    case Qt::ToolTipRole: return StatusDescription(field, status);
    case Qt::BackgroundRole: return QBrush(StatusColour(status));
    case Qt::ForegroundRole: return QBrush(StatusTextColour(status));
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
  }
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  return section == kNameColumn ? tr("Name") : StatusFieldCaption(section - 1);
}

void ClassModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= columnCount()) return;
  const bool descending = order == Qt::DescendingOrder;
  if (column == kNameColumn) {
    const std::vector<int>& ranks = NameRanks();
    const int keys = ranks.empty() ? 1 : *std::max_element(ranks.begin(), ranks.end()) + 1;
    Reorder(SortedByKey(rows_, keys, [&](int record) { return ranks[static_cast<std::size_t>(record)]; }, descending));
    return;
  }
  const int field = column - 1;
  constexpr int kRanks = 5;  // StatusRank, from no progress to applied
  Reorder(SortedByKey(rows_, kRanks, [&](int record) { return StatusRank(snapshot_->Status(record, field)); }, descending));
}

const std::vector<int>& ClassModel::NameRanks() {
  if (nameRanks_.empty() && !rows_.empty()) nameRanks_ = RanksOfNames(*snapshot_, rows_);
  return nameRanks_;
}

// The new order, with the rows a view keeps (the current and the selected) following their records.
void ClassModel::Reorder(std::vector<int> rows) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList kept = persistentIndexList();
  if (!kept.isEmpty()) {
    std::vector<int> rowOf(static_cast<std::size_t>(snapshot_->Count()), -1);
    for (std::size_t row = 0; row < rows.size(); ++row) rowOf[static_cast<std::size_t>(rows[row])] = static_cast<int>(row);
    QModelIndexList moved;
    for (const QModelIndex& old : kept) moved << index(rowOf[static_cast<std::size_t>(RecordOf(old.row()))], old.column());
    rows_ = std::move(rows);
    changePersistentIndexList(kept, moved);
  } else {
    rows_ = std::move(rows);
  }
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<int> ClassModel::DamagedRecords() const {
  std::vector<int> damaged;
  for (int record = 0; record < snapshot_->Count(); ++record) {
    if (!snapshot_->IsTeacher(record) && snapshot_->IsDamaged(record)) damaged.push_back(record);
  }
  return damaged;
}

}  // namespace lumetra
