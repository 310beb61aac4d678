#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lumetra {

class ProgramWindows;
class StatusLegend;

// "Class": every user of the record file as one row of status cells, a heat map of the class.
// A click on a column's heading sorts the rows by the name or by that skill's progress;
// "Export..." writes the class, in file order, to a spreadsheet file.
class ClassView : public QDialog {
  Q_OBJECT

 public:
  explicit ClassView(ProgramWindows& windows);

  QLabel* CountLbl;
  QTableWidget* ClassTable;
  StatusLegend* Legend;
  QPushButton* ExportCmd;
  QPushButton* CloseCmd;

 private:
  void BuildTable();
  void Load();

  ProgramWindows& windows_;
};

}  // namespace lumetra
