#pragma once

#include <array>

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace lumetra {

class DrawingSurface;
class ProgramWindows;
class RecordColumns;

// "System Information": a snapshot of the tutor's state for the current user and problem: the
// student model, the tutor's solution table, the workspace as last read and the activity log.
class SystemInfo : public QDialog {
  Q_OBJECT

 public:
  explicit SystemInfo(ProgramWindows& windows);

  // The lines printed on the knowledge picture, as they read.
  const QStringList& KnowledgeText() const { return knowledgeText_; }

  QGroupBox* Frame1;
  std::array<QLabel*, 5> Label1{};  // 0 to 3 personal info, 4 "Instruction Act:"
  std::array<QLineEdit*, 4> PInfoText{};
  QGroupBox* Frame2;
  std::array<QLabel*, 2> Label2{};
  std::array<QLineEdit*, 2> ProbText{};
  // Frame3 to Frame5 hold the knowledge picture, the history and the solution record
  // (widgets/hub/control_names.h).
  QGroupBox* Frame3;
  DrawingSurface* Picture1;
  // The picture's lines as a text that a screen reader reads line by line.
  QPlainTextEdit* Picture1Text;
  QGroupBox* Frame5;
  std::array<QListWidget*, 5> SoluList{};
  QGroupBox* Frame7;
  std::array<QListWidget*, 4> PerfList{};
  std::array<QGroupBox*, 1> Frame6{};
  std::array<QLineEdit*, 1> InstrText{};
  QGroupBox* Frame4;
  QListWidget* ExList;
  QPushButton* CloseCmd;

 private:
  void BuildInfo();
  void BuildKnowledge();
  void BuildRecords();
  void Load();
  void PrintKnowledge();
  void ShowProblemNumber(const QString& number);
  void ListSolution();
  void ListPerformance();
  void ListHistory();

  ProgramWindows& windows_;
  QStringList knowledgeText_;
  RecordColumns* solution_ = nullptr;
  RecordColumns* performance_ = nullptr;
};

}  // namespace lumetra
