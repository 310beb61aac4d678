#pragma once

#include <array>
#include <memory>

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;

namespace lumetra {

class NameListModel;
class ProgramWindows;
class StatusCells;
class StatusLegend;
struct UserRecord;

// "Users'  Report": the current user's details and student model, and every user of the record
// file as it was when the window opened; a name chosen (clicked, or reached with the arrows,
// Return or Space) shows that user's record, as lines and as coloured cells, with the user's own
// sign-in answers. "Class" opens the whole class's model, "Export..." writes it to a spreadsheet
// file.
class Report : public QDialog {
  Q_OBJECT

 public:
  explicit Report(ProgramWindows& windows);
  ~Report() override;

  // A name chosen: the first record of that name.
  void StudentClicked(const QString& name);
  // The name in a row of the list chosen: the first record of that name.
  void StudentChosen(int row);

  QGroupBox* Frame1;
  std::array<QLabel*, 4> Label1{};
  std::array<QLineEdit*, 4> PInfoText{};
  std::array<QLabel*, 3> Label3{};  // 0 "User Record:", 2 "Students:"; 1 is not used
  QListWidget* KnowList;
  QListView* StudentList;
  QLabel* DamageLbl;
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
  void ShowStudent(int record);
  void ShowStatuses(const UserRecord& record);
  bool eventFilter(QObject* watched, QEvent* event) override;

  ProgramWindows& windows_;
  NameListModel* names_ = nullptr;
};

}  // namespace lumetra
