#pragma once

#include <array>

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumetra {

class ProgramWindows;
class StatusCells;
class StatusLegend;
struct UserRecord;

// "Users'  Report": the current user's details and student model, and every user of the record
// file; clicking a name shows that user's record, as lines and as coloured cells. "Class" opens
// the whole class's model, "Export..." writes it to a spreadsheet file.
class Report : public QDialog {
  Q_OBJECT

 public:
  explicit Report(ProgramWindows& windows);

  // A name of the students list chosen: the first record of that name.
  void StudentClicked(const QString& name);

  QGroupBox* Frame1;
  std::array<QLabel*, 4> Label1{};
  std::array<QLineEdit*, 4> PInfoText{};
  std::array<QLabel*, 3> Label3{};  // 0 "User Record:", 2 "Students:"; 1 is not used
  QListWidget* KnowList;
  QListWidget* StudentList;
  StatusCells* ModelCells;
  StatusLegend* Legend;
  QPushButton* ExportCmd;
  QPushButton* ClassCmd;
  QPushButton* CloseCmd;

 private:
  void BuildPersonalInfo();
  void BuildLists();
  void BuildModelCells();
  void BuildButtons();
  void Load();
  void ShowStatuses(const UserRecord& record);

  ProgramWindows& windows_;
};

}  // namespace lumetra
