#pragma once

#include <array>
#include <string>

#include <QDialog>

#include "core/problem_bank.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace lumetra {

class ProgramWindows;

// "Probing Exercises": one short exercise (the one in ExerciseNo), the values of a few named
// quantities to find, "Coach" to show the expected values and "Done" to check each one.
class Exercise : public QDialog {
  Q_OBJECT

 public:
  static constexpr int MaxAttributes = 5;

  explicit Exercise(ProgramWindows& windows);

  QLabel* SituationLbl;
  QTableWidget* ScoresGrid;
  QPlainTextEdit* WriteText;
  std::array<QLabel*, MaxAttributes> AttrLbl{};
  std::array<QLineEdit*, MaxAttributes> ValueText{};
  QPushButton* CoachCmd;
  QPushButton* DoneCmd;
  QPushButton* CancelCmd;

 private:
  // One quantity asked for: its name, its expected value and the student's value.
  struct Attribute {
    std::string Name;
    std::string Expected;
    std::string Given;
  };

  void BuildControls();
  void Load();
  void FillGrid(const std::string& table);
  void Coach();
  void Done();

  ProgramWindows& windows_;
  std::array<ProblemRec, 7> ExerciseBank{};  // entries 1 to 6
  std::array<Attribute, MaxAttributes> attributes_{};
  int AttrCount = -1;  // the index of the last attribute
};

}  // namespace lumetra
