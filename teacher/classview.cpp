#include "teacher/classview.h"

#include <algorithm>
#include <array>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "core/record_snapshot.h"
#include "core/tutor_state.h"
#include "teacher/class_export.h"
#include "teacher/class_model.h"
#include "teacher/record_texts.h"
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
constexpr int NamedDamaged = 3;  // the damaged records the count names; the rest are counted

QString CountText(int count) {
  if (count == 0) return ClassView::tr("No student in the record file yet.");
  return (count == 1 ? ClassView::tr("%1 student in the record file") : ClassView::tr("%1 students in the record file"))
      .arg(count);
}

// "Damaged records (kept as stored): Cléo, Dan and 2 more."; empty when none is damaged.
QString DamagedText(const ClassModel& model, const std::vector<int>& damaged) {
  if (damaged.empty()) return {};
  QStringList names;
  for (std::size_t i = 0; i < damaged.size() && i < NamedDamaged; ++i) names << NameText(model.Snapshot(), damaged[i]);
  const QString list = names.join(", ");
  if (damaged.size() == 1) return ClassView::tr("A damaged record (kept as stored): %1.").arg(list);
  if (damaged.size() <= NamedDamaged) return ClassView::tr("Damaged records (kept as stored): %1.").arg(list);
  return ClassView::tr("Damaged records (kept as stored): %1 and %2 more.")
      .arg(list, QString::number(damaged.size() - NamedDamaged));
}

// The width the longest name needs, measured character by character from a table of the type's
// advances for ASCII names (a district's million names in a few milliseconds), whole for others.
int WidestName(const ClassModel& model, const QFontMetrics& metrics) {
  std::array<int, 128> advance{};
  for (int c = 0x20; c < 0x7F; ++c) advance[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(QChar(c));
  int widest = 0;
  for (int row = 0; row < model.rowCount(); ++row) {
    const std::string_view name = model.Snapshot().NameField(model.RecordOf(row));
    int width = 0;
    bool plain = true;
    for (const char c : name) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x7F) {
        plain = false;
        break;
      }
      width += advance[byte];
    }
    if (!plain) width = metrics.horizontalAdvance(NameText(model.Snapshot(), model.RecordOf(row)));
    widest = std::max(widest, width);
  }
  return widest;
}

}  // namespace

ClassView::ClassView(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  SetUpWindow(*this, "ClassView", tr("Class"), TwipsSize(TableWidth + 2 * Margin, TableHeight + 1560));
  CountLbl = new QLabel(this);
  CountLbl->setObjectName("CountLbl");
  CountLbl->setTextFormat(Qt::PlainText);  // names are no markup
  CountLbl->setGeometry(TwipsRect(Margin, 120, TableWidth, 255));
  BuildTable();
  Legend = new StatusLegend(this);
  Legend->move(TwipsPoint(Margin, 480 + TableHeight + 150));
  const int buttonsTop = 480 + TableHeight + 120;
  // Between the legend and the buttons: which records are damaged, if any.
  DamageLbl = DamageLabel(this, TwipsRect(Margin + 4680, buttonsTop - 60, TableWidth - 2790 - 4800, 495));
  ExportCmd = new QPushButton(tr("Export..."), this);
  ExportCmd->setObjectName("ExportCmd");
  ExportCmd->setGeometry(TwipsRect(Margin + TableWidth - 2790, buttonsTop, 1335, 375));
  connect(ExportCmd, &QPushButton::clicked, this, [this] { ExportClassWithDialog(this, windows_); });
  CloseCmd = new QPushButton(tr("Close"), this);
  CloseCmd->setObjectName("CloseCmd");
  CloseCmd->setGeometry(TwipsRect(Margin + TableWidth - 1335, buttonsTop, 1335, 375));
  CloseCmd->setDefault(true);
  connect(CloseCmd, &QPushButton::clicked, this, &QDialog::accept);
  Load();
}

ClassView::~ClassView() = default;

void ClassView::BuildTable() {
  ClassTable = new QTableView(this);
  ClassTable->setObjectName("ClassTable");
  ClassTable->setAccessibleName(tr("Class"));
  ClassTable->setGeometry(TwipsRect(Margin, 420, TableWidth, TableHeight));
  ClassTable->verticalHeader()->hide();  // row numbers mean nothing once sorted
  ClassTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);  // every row alike
  ClassTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ClassTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  ClassTable->setWordWrap(false);
  // Tab goes on to "Export..." and "Close" (and Shift+Tab back); the arrows move among the cells.
  ClassTable->setTabKeyNavigation(false);
}

void ClassView::Load() {
  auto snapshot = SharedRecordSnapshot(windows_.State(), windows_.Dialogs());
  model_ = new ClassModel(std::move(snapshot), this);
  ClassTable->setModel(model_);
  const std::vector<int> damaged = model_->DamagedRecords();
  FitColumns(!damaged.empty());
  // File order until the teacher clicks a heading; each click sorts, a second one reverses.
  QHeaderView* header = ClassTable->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  connect(header, &QHeaderView::sortIndicatorChanged, model_, [this](int column, Qt::SortOrder order) {
    if (column >= 0) model_->sort(column, order);
  });
  CountLbl->setText(CountText(model_->rowCount()));
  ShowDamage(DamageLbl, DamagedText(*model_, damaged));
}

// Names longer than the column widen it, and so does the word of a damaged status, so that
// none is cut.
void ClassView::FitColumns(bool damaged) {
  const int margin = 2 * ClassTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ClassTable) + 8;
  const QFontMetrics metrics = ClassTable->fontMetrics();
  ClassTable->setColumnWidth(0, std::max(WidestName(*model_, metrics) + margin, Twips(NameWidth)));
  int cell = Twips(CellWidth);
  if (damaged) cell = std::max(cell, metrics.horizontalAdvance(StatusCaption(-1)) + margin);
  for (int i = 1; i <= StatusFieldCount; ++i) ClassTable->setColumnWidth(i, cell);
}

}  // namespace lumetra
