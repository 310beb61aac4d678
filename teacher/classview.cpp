#include "teacher/classview.h"

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/tutor_state.h"
#include "core/user_record.h"
#include "teacher/class_export.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/status_cells.h"

namespace lumetra {

namespace {

constexpr int Margin = 240;
constexpr int NameWidth = 1500;
constexpr int CellWidth = 900;
constexpr int TableWidth = NameWidth + CellWidth * StatusFieldCount + 360;  // and a scroll bar
constexpr int TableHeight = 4200;

// A cell that sorts by its key rather than its text: a name without regard to letter case, a
// status by its progress.
class ClassCell : public QTableWidgetItem {
 public:
  ClassCell(const QString& text, const QVariant& key) : QTableWidgetItem(text) {
    setData(Qt::UserRole, key);
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }

  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant mine = data(Qt::UserRole);
    const QVariant theirs = other.data(Qt::UserRole);
    if (mine.typeId() == QMetaType::Int) return mine.toInt() < theirs.toInt();
    const int folded = QString::compare(mine.toString(), theirs.toString(), Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : mine.toString() < theirs.toString();
  }
};

ClassCell* NameCell(const UserRecord& record) {
  const QString name = QString::fromStdString(RecordName(record));  // as the report shows it
  auto* cell = new ClassCell(name, name);
  const QString since = QString::fromLatin1(record.StartDate.Trimmed());
  cell->setToolTip(since.isEmpty() ? name : name + ", on record since " + since);
  return cell;
}

ClassCell* StatusCell(int field, int status) {
  auto* cell = new ClassCell(StatusWord(status), StatusRank(status));
  cell->setTextAlignment(Qt::AlignCenter);
  cell->setBackground(StatusColour(status));
  cell->setForeground(QColor(Qt::black));
  cell->setToolTip(StatusDescription(field, status));
  return cell;
}

QString CountText(int count) {
  if (count == 0) return "No student in the record file yet.";
  return QString("%1 %2 in the record file").arg(count).arg(count == 1 ? "student" : "students");
}

}  // namespace

ClassView::ClassView(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  SetUpWindow(*this, "ClassView", "Class", TwipsSize(TableWidth + 2 * Margin, TableHeight + 1560));
  CountLbl = new QLabel(this);
  CountLbl->setObjectName("CountLbl");
  CountLbl->setGeometry(TwipsRect(Margin, 120, TableWidth, 255));
  BuildTable();
  Legend = new StatusLegend(this);
  Legend->move(TwipsPoint(Margin, 480 + TableHeight + 150));
  const int buttonsTop = 480 + TableHeight + 120;
  ExportCmd = new QPushButton("Export...", this);
  ExportCmd->setObjectName("ExportCmd");
  ExportCmd->setGeometry(TwipsRect(Margin + TableWidth - 2310, buttonsTop, 1095, 375));
  connect(ExportCmd, &QPushButton::clicked, this, [this] { ExportClassWithDialog(this, windows_); });
  CloseCmd = new QPushButton("Close", this);
  CloseCmd->setObjectName("CloseCmd");
  CloseCmd->setGeometry(TwipsRect(Margin + TableWidth - 1095, buttonsTop, 1095, 375));
  CloseCmd->setDefault(true);
  connect(CloseCmd, &QPushButton::clicked, this, &QDialog::accept);
  Load();
}

void ClassView::BuildTable() {
  ClassTable = new QTableWidget(0, StatusFieldCount + 1, this);
  ClassTable->setObjectName("ClassTable");
  ClassTable->setAccessibleName("Class");
  ClassTable->setGeometry(TwipsRect(Margin, 420, TableWidth, TableHeight));
  QStringList headings{"Name"};
  for (int i = 0; i < StatusFieldCount; ++i) headings << StatusFieldName(i);
  ClassTable->setHorizontalHeaderLabels(headings);
  ClassTable->verticalHeader()->hide();  // row numbers mean nothing once sorted
  ClassTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ClassTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  ClassTable->setColumnWidth(0, Twips(NameWidth));
  for (int i = 1; i <= StatusFieldCount; ++i) ClassTable->setColumnWidth(i, Twips(CellWidth));
  // File order until the teacher clicks a heading; each click sorts, a second one reverses.
  QHeaderView* header = ClassTable->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  connect(header, &QHeaderView::sortIndicatorChanged, ClassTable,
          [this](int column, Qt::SortOrder order) {
            if (column >= 0) ClassTable->sortItems(column, order);
          });
}

void ClassView::Load() {
  const std::vector<UserRecord> records =
      ReadUserRecords(windows_.Dialogs(), windows_.State().RecordPath);
  ClassTable->setRowCount(static_cast<int>(records.size()));
  for (int row = 0; row < ClassTable->rowCount(); ++row) {
    const UserRecord& record = records[row];
    ClassTable->setItem(row, 0, NameCell(record));
    for (int i = 0; i < StatusFieldCount; ++i) {
      ClassTable->setItem(row, i + 1, StatusCell(i, record.*StatusFields[i].Field));
    }
  }
  // Names longer than the column widen it, so none is cut.
  ClassTable->resizeColumnToContents(0);
  ClassTable->setColumnWidth(0, std::max(ClassTable->columnWidth(0), Twips(NameWidth)));
  CountLbl->setText(CountText(ClassTable->rowCount()));
}

}  // namespace lumetra
