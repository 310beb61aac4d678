#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace lumetra {

class ProgramWindows;
class StatusCells;
class StatusLegend;

// "My Progress": the student's own model as the tutor holds it now, one coloured cell per skill
// and data form (a damaged record says so beside the key to the colours), and the problems solved
// in this run.
class Progress : public QDialog {
  Q_OBJECT

 public:
  explicit Progress(ProgramWindows& windows);

  QLabel* NameLbl;
  StatusCells* ModelCells;
  StatusLegend* Legend;
  QLabel* DamageLbl;
  QLabel* SolvedLbl;
  QListWidget* SolvedList;
  QPushButton* CloseCmd;

 private:
  void Load();

  ProgramWindows& windows_;
};

}  // namespace lumetra
