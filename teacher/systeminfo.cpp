#include "teacher/systeminfo.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "teacher/record_columns.h"
#include "teacher/status_lines.h"
#include "teacher/teacher_controls.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/fit_label.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

constexpr std::array<const char*, 4> kInfoLabels = {
    QT_TRANSLATE_NOOP("TeacherInfo", "Name:"), QT_TRANSLATE_NOOP("TeacherInfo", "Mode:"),
    QT_TRANSLATE_NOOP("TeacherInfo", "Course:"), QT_TRANSLATE_NOOP("TeacherInfo", "Last Date:")};
constexpr int kListTop = 240;

// The window is wider than it was first drawn, so that no text needs a type below 8 points: the
// left column by kWiderInfo (a variant's number, longer words), the knowledge picture by
// kWiderKnowledge (a status name after its label); the frames right of them move along.
constexpr int kWiderInfo = 450;
constexpr int kWiderKnowledge = 300;
constexpr int kShift = kWiderInfo + kWiderKnowledge;

// The knowledge picture: each status name stands at this column (from 1), as a tab stop.
constexpr int kStatusColumn = 13;
// In twips, kept free at the left, the top and the right of the picture.
constexpr int kPictureMargin = 60;

// The columns of each record: a list's name, what it holds and its designed width in twips.
constexpr RecordColumns::Column kSolutionColumns[] = {
    {"SoluList_0", QT_TRANSLATE_NOOP("RecordColumns", "Solution topics"), 1140},
    {"SoluList_1", QT_TRANSLATE_NOOP("RecordColumns", "Solution values"), 840},
    {"SoluList_2", QT_TRANSLATE_NOOP("RecordColumns", "Solution roles"), 480},
    {"SoluList_3", QT_TRANSLATE_NOOP("RecordColumns", "Solution formulas"), 240},
    {"SoluList_4", QT_TRANSLATE_NOOP("RecordColumns", "Solution states"), 1485}};
constexpr RecordColumns::Column kPerformanceColumns[] = {
    {"PerfList_0", QT_TRANSLATE_NOOP("RecordColumns", "Workspace topics"), 1380},
    {"PerfList_1", QT_TRANSLATE_NOOP("RecordColumns", "Workspace values"), 840},
    {"PerfList_2", QT_TRANSLATE_NOOP("RecordColumns", "Workspace roles"), 600},
    {"PerfList_3", QT_TRANSLATE_NOOP("RecordColumns", "Workspace states"), 1680}};

// The record's lists across its frame, under the frame's caption, as wide as the designed lists.
template <std::size_t N>
RecordColumns* MakeRecord(QGroupBox* frame, const char* name, const RecordColumns::Column (&columns)[N], int height,
                          std::array<QListWidget*, N>& lists) {
  // The designed widths must add up to the frame's width less 120 twips on each side. For the
  // solution record 1140 + 840 + 480 + 240 + 1485 = 4185, which is 4425 - 240; a column made wider
  // here needs a wider frame in BuildRecords.
  int width = 0;
  for (const RecordColumns::Column& column : columns) width += column.Width;
  auto* record = new RecordColumns(frame, name, columns, TwipsRect(120, kListTop, width, height));
  record->setAccessibleName(frame->title());
  // N ties the caller's array to the column table, so a table with another number of columns does
  // not compile until the array matches.
  for (std::size_t i = 0; i < N; ++i) lists[i] = record->List(static_cast<int>(i));
  return record;
}

// A record's row as the user reads it: the topic under its shown name, the value in the language's
// number form, the role and the state in words.
QStringList Row(const TopicEntry& entry, bool withFormula) {
  static constexpr const char* kRoles[] = {QT_TRANSLATE_NOOP("Role", "nil"), QT_TRANSLATE_NOOP("Role", "given"),
                                           QT_TRANSLATE_NOOP("Role", "calc"), QT_TRANSLATE_NOOP("Role", "goal")};
  const std::string role = entry.Role.Trimmed();
  QString shownRole = Text(role);
  for (const char* known : kRoles) {
    if (role == known) shownRole = QCoreApplication::translate("Role", known);
  }
  QStringList row{TopicCaption(entry.Topic.Trimmed()), LocalNumber(Str(entry.Value)), shownRole};
  if (withFormula) row << QString::number(entry.Formula);
  return row << QCoreApplication::translate("State", StateName(entry.State).c_str());
}

// A logged field without the blanks that pad it (a number's leading blank stays).
std::string WithoutTrailingBlanks(std::string_view field) {
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return std::string(field);
}

// The words of the activity log in the user's language; a word the table lacks (a problem's type
// or number) stands as logged.
QString ActivityWord(const std::string& word) {
  static constexpr const char* kWords[] = {
      QT_TRANSLATE_NOOP("ActivityLog", "Problem"), QT_TRANSLATE_NOOP("ActivityLog", "Explain"),
      QT_TRANSLATE_NOOP("ActivityLog", "Compute"), QT_TRANSLATE_NOOP("ActivityLog", "ProbingTest"),
      QT_TRANSLATE_NOOP("ActivityLog", "Mean"),    QT_TRANSLATE_NOOP("ActivityLog", "SD"),
      QT_TRANSLATE_NOOP("ActivityLog", "Sd"),      QT_TRANSLATE_NOOP("ActivityLog", "ND"),
      QT_TRANSLATE_NOOP("ActivityLog", "Z-score"), QT_TRANSLATE_NOOP("ActivityLog", "S-score"),
      QT_TRANSLATE_NOOP("ActivityLog", "Percent"), QT_TRANSLATE_NOOP("ActivityLog", "Percent-"),
      QT_TRANSLATE_NOOP("ActivityLog", "Score"),   QT_TRANSLATE_NOOP("ActivityLog", "Freq"),
      QT_TRANSLATE_NOOP("ActivityLog", "Range"),   QT_TRANSLATE_NOOP("ActivityLog", "Value"),
      QT_TRANSLATE_NOOP("ActivityLog", "ZtoA"),    QT_TRANSLATE_NOOP("ActivityLog", "AtoZ"),
      QT_TRANSLATE_NOOP("ActivityLog", "Compare"), QT_TRANSLATE_NOOP("ActivityLog", "Above"),
      QT_TRANSLATE_NOOP("ActivityLog", "Between")};
  for (const char* known : kWords) {
    if (Trim(word) == known) return QCoreApplication::translate("ActivityLog", known);
  }
  constexpr std::string_view kVariant = "Variant ";
  if (word.starts_with(kVariant)) {
    return QCoreApplication::translate("ActivityLog", "Variant %1").arg(Text(word.substr(kVariant.size())));
  }
  return Text(word);
}

}  // namespace

SystemInfo::SystemInfo(ProgramWindows& windows)
    : QDialog(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  SetUpWindow(*this, "SystemInfo", tr("System Information"), TwipsSize(9465 + kShift, 6570));
  PaintLightGrey(*this);
  BuildInfo();
  BuildKnowledge();
  BuildRecords();
  Load();
}

void SystemInfo::BuildInfo() {
  Frame1 = TeacherFrame(this, "Frame1", tr("Personal Info"), TwipsRect(120, 120, 2655 + kWiderInfo, 1695));
  MakeInfoRows(Frame1, kInfoLabels, 240, 960, 1575 + kWiderInfo, Label1.data(), PInfoText);
  Frame2 = TeacherFrame(this, "Frame2", tr("Problem Info"), TwipsRect(120, 1920, 2655 + kWiderInfo, 1035));
  const QString problemLabels[] = {tr("Item No:"), tr("Type:")};
  for (int i = 0; i < 2; ++i) {
    const int top = 300 + 360 * i;
    Label2[i] = TeacherLabel(Frame2, QString("Label2_%1").arg(i), problemLabels[i], TwipsRect(120, top + 30, 855, 255));
    ProbText[i] = InfoBox(Frame2, QString("ProbText_%1").arg(i), problemLabels[i], TwipsRect(960, top, 1575 + kWiderInfo, 285));
  }
  Frame6[0] = TeacherFrame(this, "Frame6_0", tr("Instruction"), TwipsRect(3840, 5280, 3720, 720));
  Label1[4] = TeacherLabel(Frame6[0], "Label1_4", tr("Instruction Act:"), TwipsRect(120, 330, 1335, 255));
  InstrText[0] = InfoBox(Frame6[0], "InstrText_0", tr("Instruction Act"), TwipsRect(1560, 300, 2040, 285));
}

void SystemInfo::BuildKnowledge() {
  Frame3 = TeacherFrame(this, "Frame3", tr("User's Knowledge"), TwipsRect(2880 + kWiderInfo, 120, 1935 + kWiderKnowledge, 2775));
  Picture1 = new DrawingSurface(Frame3);
  Picture1->setObjectName("Picture1");
  Picture1->setAccessibleName(tr("User's Knowledge"));
  Picture1->move(TwipsPoint(120, 240));
  Picture1->ResizeArea(TwipsSize(1695 + kWiderKnowledge, 2415));
  Picture1->SetBackColor(Qt::black);
  Picture1->SetForeColor(Qt::white);
  Picture1->SetTextFont(font());
  Picture1Text = TextOverPicture(Picture1, tr("User's Knowledge"));
}

void SystemInfo::BuildRecords() {
  Frame5 = TeacherFrame(this, "Frame5", tr("Solution Record"), TwipsRect(4920 + kShift, 120, 4425, 2775));
  solution_ = MakeRecord(Frame5, "SolutionRecord", kSolutionColumns, 2415, SoluList);
  Frame7 = TeacherFrame(this, "Frame7", tr("Performance Record"), TwipsRect(3840, 3000, 4740, 2160));
  performance_ = MakeRecord(Frame7, "PerformanceRecord", kPerformanceColumns, 1800, PerfList);
  Frame4 = TeacherFrame(this, "Frame4", tr("Performance History"), TwipsRect(120, 3000, 3600, 3000));
  ExList = TeacherList(Frame4, "ExList", tr("Performance History"), TwipsRect(120, kListTop, 3360, 2640));
  // The fields of an activity stand in columns at their full widths, in type of the text size.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (fixed.pointSizeF() > 0) fixed.setPointSizeF(ScaledPoints(fixed.pointSizeF()));
  else fixed.setPixelSize(ScaledPixels(fixed.pixelSize()));
  ExList->setFont(fixed);
  CloseCmd = TeacherButton(this, "CloseCmd", tr("Close"), TwipsRect(8040 + kShift, 5580, 1305, 420));
  CloseCmd->setDefault(true);
  connect(CloseCmd, &QPushButton::clicked, this, &QDialog::accept);
}

void SystemInfo::Load() {
  PlaceInFrame(*this, TwipsPoint(0, 150));
  const TutorState& state = windows_.State();
  ShowSignIn(state, PInfoText);
  PrintKnowledge();
  ShowProblemNumber(Text(ProblemNumberText(state, state.CurProblem)));
  const bool inBank = state.CurProblem >= 0 && state.CurProblem <= VariantSlot;
  ProbText[1]->setText(inBank ? Text(state.ProblemBank[state.CurProblem].ProbType.Trimmed()) : QString());
  ListHistory();
  ListSolution();
  InstrText[0]->setText(tr("explain"));
  ListPerformance();
  solution_->LineUp();
  performance_->LineUp();
}

// "Variant of problem 17" is longer than the documented box: its type shrinks until it shows whole.
void SystemInfo::ShowProblemNumber(const QString& number) {
  QLineEdit* box = ProbText[0];
  const auto width = [&number](const QFontMetrics& metrics) { return metrics.horizontalAdvance(number); };
  box->setFont(FittedFont(font(), width, box->contentsRect().width() - 4, 8));
  ShowInfoText(box, number);
}

// One line a status, its name at the tab column; the lines are also the picture's description,
// for a screen reader.
void SystemInfo::PrintKnowledge() {
  Picture1->Clear();
  const std::vector<StatusLine> lines = KnowledgeLines(windows_.State().UserRec);
  // The status names stand at the tab column, or after the widest label where a language's labels
  // are longer; the type shrinks until the widest status name ends inside the picture.
  const auto tabPixels = [&lines](const QFontMetrics& metrics) {
    int label = 0;
    for (const StatusLine& line : lines) label = std::max(label, metrics.horizontalAdvance(Text(line.Label)));
    return std::max((kStatusColumn - 1) * metrics.averageCharWidth(), label + metrics.averageCharWidth());
  };
  const auto widest = [&lines, &tabPixels](const QFontMetrics& metrics) {
    int width = 0;
    for (const StatusLine& line : lines) {
      width = std::max(width, metrics.horizontalAdvance(Text(line.Status)));
    }
    return Twips(kPictureMargin) + tabPixels(metrics) + width;
  };
  const QFont type = FittedFont(font(), widest, Picture1->width() - Twips(kPictureMargin), 8);
  Picture1->SetTextFont(type);
  const double tab = kPictureMargin + TwipsOfPixels(tabPixels(QFontMetrics(type)));
  double y = kPictureMargin;
  for (const StatusLine& line : lines) {
    Picture1->SetCurrentPosition(kPictureMargin, y);
    Picture1->Print(Text(line.Label));
    const double next = Picture1->CurrentY();
    Picture1->SetCurrentPosition(tab, y);
    Picture1->Print(Text(line.Status));
    y = next;
    knowledgeText_ << Text(line.Label) + '\t' + Text(line.Status);
  }
  Picture1->setAccessibleDescription(knowledgeText_.join('\n'));
  Picture1Text->setPlainText(knowledgeText_.join('\n'));
}

void SystemInfo::ListSolution() {
  const TutorState& state = windows_.State();
  for (int c = 1; c <= state.SolutionCount && c < static_cast<int>(state.Solution.size()); ++c) {
    solution_->AddRow(Row(state.Solution[c], true));
  }
}

// The goal row first, then every workspace row that holds a topic.
void SystemInfo::ListPerformance() {
  const TutorState& state = windows_.State();
  for (int w = 0; w <= state.WorkspaceCount && w < static_cast<int>(state.Workspace.size()); ++w) {
    const TopicEntry& entry = state.Workspace[w];
    if (w > 0 && entry.Topic.IsBlank()) continue;
    performance_->AddRow(Row(entry, false));
  }
}

// The three fields of each activity stand in columns at their full widths, or wider where a
// language's word is longer than its field.
void SystemInfo::ListHistory() {
  const TutorState& state = windows_.State();
  std::vector<std::array<QString, 3>> rows;
  std::array<qsizetype, 3> widths{static_cast<qsizetype>(decltype(ActivityEntry::Category)::Width()),
                                  static_cast<qsizetype>(decltype(ActivityEntry::Lesson)::Width()),
                                  static_cast<qsizetype>(decltype(ActivityEntry::Detail)::Width())};
  for (int a = 1; a <= state.ActivityCount && a < static_cast<int>(state.ActivityLog.size()); ++a) {
    const ActivityEntry& entry = state.ActivityLog[a];
    const std::array<std::string, 3> logged{WithoutTrailingBlanks(entry.Category.Padded()),
                                            WithoutTrailingBlanks(entry.Lesson.Padded()),
                                            WithoutTrailingBlanks(entry.Detail.Padded())};
    std::array<QString, 3> shown;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      shown[i] = ActivityWord(logged[i]);
      if (shown[i] != Text(logged[i])) widths[i] = std::max(widths[i], shown[i].size() + 1);
    }
    rows.push_back(shown);
  }
  for (const auto& row : rows) {
    ExList->addItem(row[0].leftJustified(widths[0]) + row[1].leftJustified(widths[1]) + row[2].leftJustified(widths[2]));
  }
}

}  // namespace lumetra
