#pragma once

#include <optional>

#include <QDialog>

#include "tutor/worksheet.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace lumetra {

class ProgramWindows;

// "Worksheets": the teacher chooses problems of the bank, the students (every student of the
// record file, or names one a line), a title and a seed, and gets each student a sheet of the
// problems on numbers of their own, with the key: previewed, printed or saved as a PDF.
class Worksheets : public QDialog {
  Q_OBJECT

 public:
  explicit Worksheets(ProgramWindows& windows);

  // The worksheet of the choices made, or none when a choice is missing or wrong (the reason is
  // shown in a message box).
  std::optional<WorksheetPlan> Plan();
  // The buttons' work.
  void Preview();
  void Print();
  void SavePdf();
  // Saving once the file is chosen; false when it failed (and was reported).
  bool SavePdfTo(const QString& path);

  QLabel* ProblemsLbl = nullptr;
  QTreeWidget* ProblemList = nullptr;
  QLabel* StudentsLbl = nullptr;
  QRadioButton* AllStudentsOpt = nullptr;
  QRadioButton* NamesOpt = nullptr;
  QPlainTextEdit* NamesText = nullptr;
  QLabel* TitleLbl = nullptr;
  QLineEdit* TitleText = nullptr;
  QLabel* SeedLbl = nullptr;
  QLineEdit* SeedText = nullptr;
  QPushButton* NewSeedCmd = nullptr;
  QLabel* ChoiceLbl = nullptr;
  QPushButton* PreviewCmd = nullptr;
  QPushButton* PrintCmd = nullptr;
  QPushButton* SaveCmd = nullptr;
  QPushButton* CloseCmd = nullptr;

 private:
  void BuildProblems();
  void BuildStudents();
  void BuildTitleAndSeed();
  void BuildButtons();
  void ShowChoice();
  void NewSeed();
  std::vector<std::string> ChosenStudents(QString& why);
  void PreparePrinter(QPrinter& printer);
  bool Save(const WorksheetPlan& plan, const QString& path);

  ProgramWindows& windows_;
  std::vector<std::string> recordStudents_;
};

}  // namespace lumetra
