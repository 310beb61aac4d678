#pragma once

#include <memory>

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace lumetra {

class ClassModel;
class ProgramWindows;
class StatusLegend;

// "Class": every student of the record file as one row of status cells, a heat map of the class,
// as the file was when the window opened. A click on a column's heading sorts the rows by the name
// or by that skill's progress; "Export..." writes the class, in file order, to a spreadsheet file.
// Tab leaves the table for the buttons; the arrows move within it.
class ClassView : public QDialog {
  Q_OBJECT

 public:
  explicit ClassView(ProgramWindows& windows);
  ~ClassView() override;

  QLabel* CountLbl;
  QTableView* ClassTable;
  StatusLegend* Legend;
  QLabel* DamageLbl;
  QPushButton* ExportCmd;
  QPushButton* CloseCmd;

 private:
  void BuildTable();
  void Load();
  void FitColumns(bool damaged);

  ProgramWindows& windows_;
  ClassModel* model_ = nullptr;
};

}  // namespace lumetra
