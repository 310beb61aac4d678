#include "teacher/class_model.h"

#include <gtest/gtest.h>

#include <QBrush>

#include "core/shared_state.h"
#include "tests/support/record_bytes.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {
namespace {

using testing::RecordBytes;

// A snapshot of these records' bytes, without sign-in answers unless given.
std::shared_ptr<const RecordSnapshot> SnapshotOf(const std::string& bytes, const std::string& answers = {}) {
  return std::make_shared<const RecordSnapshot>(std::vector<unsigned char>(bytes.begin(), bytes.end()), answers);
}

QStringList Names(const ClassModel& model) {
  QStringList names;
  for (int row = 0; row < model.rowCount(); ++row) names << model.index(row, 0).data().toString();
  return names;
}

// Six students whose names sort differently with and without letter case, UTF-8 and Latin-1
// among them, equal names, and a damaged record; every column has ties.
std::string Class() {
  return RecordBytes("bob", "01-01-2024", {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}) +
         RecordBytes("\xc3\x89mile", "01-02-2024", {2, 1, 0, 0, 4, 0, 0, 0, 0, 0, 3}) +  // Émile in UTF-8
         RecordBytes("Ann", "01-03-2024", {3, 2, 0, 0, 4, 0, 0, 0, 0, 0, 0}) +
         RecordBytes("Bob", "01-04-2024", {4, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0}) +
         RecordBytes("\xe9lise", "01-05-2024", {32767, 4, 0, 0, 2, 0, 0, 0, 0, 0, -1}) +  // élise in Latin-1
         RecordBytes("Ann", "01-06-2024", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
}

TEST(ClassModel, EachRoleOfACell) {
  const ClassModel model(SnapshotOf(Class()));
  ASSERT_EQ(model.rowCount(), 6);
  EXPECT_EQ(model.columnCount(), StatusFieldCount + 1);
  EXPECT_EQ(Names(model), (QStringList{"bob", "\u00c9mile", "Ann", "Bob", "\u00e9lise", "Ann"}));
  const QModelIndex name = model.index(4, 0);
  EXPECT_EQ(name.data(Qt::ToolTipRole).toString(), "\u00e9lise, on record since 01-05-2024; the record is damaged");
  EXPECT_FALSE(name.data(Qt::BackgroundRole).isValid());
  const struct {
    int row, column, status;
    const char* text;
    const char* tip;
  } cells[] = {
      {0, 1, Known, "Known", "Mean: Known"},
      {4, 1, 32767, "Damaged", "Mean: not a status the tutor knows (stored as 32767)"},
      {4, 11, -1, "Damaged", "Range: not a status the tutor knows (stored as -1)"},
      {1, 11, Fail, "Fail", "Range: Fail"},
      {5, 5, Known, "Known", "Percent: Known"},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.tip);
    const QModelIndex cell = model.index(c.row, c.column);
    EXPECT_EQ(cell.data().toString(), c.text);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), c.tip);
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>().color(), StatusColour(c.status));
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color(), StatusTextColour(c.status));
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
  }
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
  EXPECT_EQ(model.headerData(11, Qt::Horizontal, Qt::DisplayRole).toString(), "Range");
  EXPECT_EQ(model.DamagedRecords(), std::vector<int>{4});
  EXPECT_FALSE(model.index(6, 0).data().isValid());
}

// Every column sorts both ways, equals keeping the order they had: names without regard to letter
// case (then capitals first), statuses from no progress to applied, a damaged one with no progress.
TEST(ClassModel, EveryColumnSortsBothWays) {
  const struct {
    int column;
    Qt::SortOrder order;
    bool afterNames;  // sorted by name first, so that equals keep that order
    QStringList names;
  } sorts[] = {
      {0, Qt::AscendingOrder, false, {"Ann", "Ann", "Bob", "bob", "\u00e9lise", "\u00c9mile"}},
      {0, Qt::DescendingOrder, false, {"\u00c9mile", "\u00e9lise", "bob", "Bob", "Ann", "Ann"}},
      {1, Qt::AscendingOrder, false, {"\u00e9lise", "Ann", "Bob", "Ann", "bob", "\u00c9mile"}},
      {1, Qt::DescendingOrder, true, {"\u00c9mile", "bob", "Ann", "Bob", "Ann", "\u00e9lise"}},
      {2, Qt::DescendingOrder, false, {"Ann", "\u00c9mile", "Bob", "\u00e9lise", "bob", "Ann"}},
      {5, Qt::AscendingOrder, false, {"bob", "\u00c9mile", "Ann", "Ann", "Bob", "\u00e9lise"}},
  };
  for (const auto& sort : sorts) {
    ClassModel model(SnapshotOf(Class()));
    if (sort.afterNames) model.sort(0, Qt::AscendingOrder);
    model.sort(sort.column, sort.order);
    EXPECT_EQ(Names(model), sort.names) << sort.column << " " << sort.order;
  }
  // Every other column sorts too, rows staying whole.
  ClassModel model(SnapshotOf(Class()));
  for (int column = 3; column <= StatusFieldCount; ++column) {
    model.sort(column, Qt::AscendingOrder);
    EXPECT_EQ(model.rowCount(), 6);
  }
  model.sort(11, Qt::DescendingOrder);
  EXPECT_EQ(model.index(0, 0).data().toString(), "\u00c9mile");  // Range: Fail, the only progress
  EXPECT_EQ(model.index(0, 11).data().toString(), "Fail");
}

// No record and one record: nothing to sort, nothing breaks; a teacher's record is no row.
TEST(ClassModel, NoneOneAndATeacher) {
  ClassModel none(SnapshotOf(""));
  EXPECT_EQ(none.rowCount(), 0);
  for (int column = 0; column <= StatusFieldCount; ++column) none.sort(column, Qt::DescendingOrder);
  EXPECT_TRUE(none.DamagedRecords().empty());
  ClassModel one(SnapshotOf(RecordBytes("Zo\xc3\xab", "01-02-2024", {})));
  for (int column = 0; column <= StatusFieldCount; ++column) one.sort(column, Qt::AscendingOrder);
  EXPECT_EQ(Names(one), QStringList{"Zo\u00eb"});
  const std::string records = RecordBytes("Tom", "01-02-2024", {}) + RecordBytes("Ann", "01-02-2024", {});
  const SignInLine teacher = MakeSignInLine(std::string_view(records).substr(0, 20), TeacherMode, "no");
  ClassModel withTeacher(SnapshotOf(records, std::string(teacher.begin(), teacher.end())));
  EXPECT_EQ(Names(withTeacher), QStringList{"Ann"});
}

}  // namespace
}  // namespace lumetra
