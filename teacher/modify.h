#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QDialog>
#include <QString>
#include <string>

#include "core/problem_bank.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace lumetra {

class ProblemGrid;
class ProgramWindows;

// "Problem Bank Modification Utility": pages through the problem bank showing each problem's
// fields, and lets a teacher change, add, insert and delete problems and save the bank to a
// problem file or load one. It works on the bank as it stands, so the tutor uses what is saved;
// a change to the problem the student is on applies at once. Cancel gives back the bank as it
// was when the editor opened; Done and closing keep the changes, first asking whether to save
// those that no problem file holds yet. The status line says what each command did.
class Modify : public QDialog {
  Q_OBJECT

 public:
  explicit Modify(ProgramWindows& windows);

  // Shows problem n of the bank (kept within the bank).
  void ShowProblem(int n);
  // Empties the fields and the grids.
  void Clean();
  // The number of the problem the fields came from.
  int ShownProblem() const { return shown_; }

  // The Problem menu: the edited fields into the shown problem, after the last one or before
  // the shown one; the shown problem out of the bank; the problem the scroll bar holds.
  void SaveProblem();
  void AddProblem();
  void InsertProblem();
  void DeleteProblem();
  void LoadProblem();

  // The File menu's work once a file is chosen; false when it failed (and was reported).
  // The path is the file's name as the system has it (bytes, not necessarily UTF-8).
  bool SaveBankTo(const std::string& path);
  bool LoadBankFrom(const std::string& path);

  // Whether the bank differs from the one last saved to or loaded from a file here (or, before
  // either, from the one the editor opened on).
  bool HasUnsavedChanges() const;
  // Done: closes keeping the changes, once those not in a file are saved or given up; the
  // teacher may also stay. Closing the window (Escape, the close box) does the same.
  void Finish();
  // Cancel: every change since the editor opened is undone, then it closes.
  void CancelChanges();
  void reject() override;

  QMenuBar* MenuBar;
  QMenu* MemuFile;
  QAction* ItemLoad;
  QAction* ItemSave;
  QMenu* MenuProb;
  QAction* ItemLoadP;
  QAction* ItemAddP;
  QAction* ItemInsert;
  QAction* ItemDelete;
  QAction* ItemSaveP;
  QMenu* MenuEdit;
  QAction* ItemClean;

  std::array<QLabel*, 9> Label1{};  // 1 to 8; 0 is not used
  QGroupBox* Frame3D2;
  QPlainTextEdit* SituateText;
  QPlainTextEdit* QueryText;
  ProblemGrid* DataGrid;
  QGroupBox* Frame3D1;
  QLineEdit* GoalText;
  ProblemGrid* GivenGrid;
  QGroupBox* Frame3D4;
  QListWidget* TopicList;
  std::array<QRadioButton*, 4> ModeOpt{};
  QLabel* TypeLbl;
  QGroupBox* Frame3D3;
  QLabel* NumLbl;
  QScrollBar* NumHScroll;
  QPushButton* LoadCmd;
  QPushButton* SaveCmd;
  QComboBox* Combo1;
  QPushButton* DoneCmd;
  QPushButton* CancelCmd;
  QLabel* StatusLbl;

 private:
  // The bank at one moment, with the problem the student is on and the file remembered.
  struct BankState {
    std::vector<ProblemRec> Problems;
    int CurProblem = 0;
    std::string File;
  };

  void BuildMenus();
  void BuildSituation(QWidget* client);
  void BuildSetInformation(QWidget* client);
  void BuildProblemType(QWidget* client);
  void BuildItemNo(QWidget* client);
  void Load();

  void TopicClicked();
  void ClearFormat();
  void ShowFormat(const QString& type);
  void ModeClicked(int i);
  void ScrollChanged(int value);
  bool SaveBankFile();
  void LoadBankFile();
  BankState CurrentBank() const;
  void RestoreBank(const BankState& bank);
  // Runs one change of the bank; when it touched the problem the student is on, the program is
  // told at once. False when the change was not made.
  bool ChangeBank(const std::function<bool()>& change);
  void Say(const QString& text);
  void SayFiled(const QString& done, const std::string& path);
  // The edited fields as a problem the tutor can solve; false, with the reason shown, when they
  // are not.
  bool EditedProblem(ProblemRec& problem, const char* refused);
  void Refuse(const QString& text);

  ProgramWindows& windows_;
  QButtonGroup* modes_;
  int shown_ = 0;
  // The situation and question of the problem shown, as the bank holds them and as shown.
  struct ShownTexts {
    std::string Situation;
    std::string Query;
    QString ShownSituation;
    QString ShownQuery;
  };
  ShownTexts shownTexts_;
  BankState opened_;  // as the editor found it
  BankState filed_;   // as a problem file last held it (or as found)
};

}  // namespace lumetra
