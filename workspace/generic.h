#pragma once

#include <array>
#include <vector>

#include <QFont>
#include <QWidget>

#include "tutor/ports.h"
#include "widgets/hub/child_menus.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace lumetra {

class DragLabel;
class ProgramWindows;
struct TutorState;

// The main workspace: nine given rows, nine subgoal rows and the final goal, each a topic caption
// and a value box, with a palette of topic names to drag onto the captions. Guide and Done hand
// the boxes to the tutor. Its menus are the program's main menu.
class Generic : public QWidget, public ChildMenus {
  Q_OBJECT

 public:
  // The window's documented place in the frame and size, in twips.
  static constexpr QRect PlaceTwips{1415, 3115, 7995, 2925};

  explicit Generic(ProgramWindows& windows, QWidget* parent = nullptr);

  QList<QMenu*> Menus() const override;

  // The boxes as the tutor reads them, and boxes the tutor has filled.
  WorkspaceBoxes Boxes() const;
  void ApplyWorkspace(const WorkspaceBoxes& boxes);

  // What a window opened over the template must leave in view: the answer box, Guide and Done,
  // where the student acts on a verdict; and for a tool, also the palette of topics.
  QList<QWidget*> AnswerAndChecks() const;
  QList<QWidget*> WorkControls() const;

  // Puts each topic that no subgoal row names yet into the first empty subgoal row, its value box
  // left for the student; a topic for which no row is left out is dropped.
  void AddSubgoalTopics(const std::vector<std::string>& topics);

  // A topic caption dropped onto a row caption (row 0 to 8).
  void DropOnGiven(int row, const QString& caption);
  void DropOnSubgoal(int row, const QString& caption);
  void DropOnGoal(const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void WidenForLanguage();
  void BuildRows();
  void BuildGoal();
  void BuildPalette();
  // The palette's columns, in twips: where each starts, its width and the room a name may take.
  struct PaletteColumns {
    std::array<int, 3> Left;
    std::array<int, 3> Width;
    std::array<int, 3> Room;
  };
  PaletteColumns PaletteLayout() const;
  DragLabel** PaletteMember(const char* name);
  int NameTwips(const char* topic) const;
  void BuildMenus();
  void BuildProgramAndProblemMenus();
  void UpdateVariantItem();
  void BuildEditMenu();
  void BuildTutorMenu();
  void BuildToolsSystemAndHelpMenus();
  void SetTabOrder();

  bool CaptionEvent(DragLabel* caption, QEvent* event);
  bool CaptionKey(DragLabel* caption, const QKeyEvent& key);
  void ChooseTopicFor(DragLabel* caption);
  void DropOnCaption(DragLabel* caption, const QString& text);
  bool ValueBoxEvent(QLineEdit* box, QEvent* event);
  void DropOn(DragLabel* caption, const QString& text);
  void SetCaption(DragLabel* caption, const QString& text);
  std::vector<DragLabel*> Captions() const;
  void NameRow(QLabel* caption);
  void ValueBoxClicked(QLineEdit* box);
  QLineEdit* CurrentValueBox() const;

  void CheckWork();
  void CopyCurrentBox();
  void PasteIntoCurrentBox();
  void ShowTutorSolution();
  void CleanAllCells();
  void RunTutor(int code);
  bool TeacherOnly();
  void ShowUsersReport();
  void ShowSystemInfo();
  void ShowBankModification();
  void ShowClassView();
  void ShowWorksheets();

  TutorState& State();
  TutorPorts& Ports();

  ProgramWindows& windows_;
  QFont captionFont_;
  // How much wider than drawn, in twips, a language's longer names make each row caption and
  // the palette.
  int captionsWider_ = 0;
  int paletteWider_ = 0;

  // The kind of value box clicked last (0 none, 1 given, 2 subgoal, 3 answer) and its row.
  int CurrentBox = 0;
  int CurrentRow = 0;

  QGroupBox* GivenFrm;
  std::array<DragLabel*, 9> GivenLbl{};
  std::array<QLineEdit*, 9> GivenText{};
  QGroupBox* Frame3;
  std::array<DragLabel*, 9> SubgoalLbl{};
  std::array<QLineEdit*, 9> SubgoalText{};
  QGroupBox* Frame5;
  DragLabel* FQLbl;
  QLabel* Label2;
  QLineEdit* AnswerText;
  QGroupBox* Frame4;
  QPushButton* CueCmd;
  QPushButton* DoneCmd;

  // The topic palette. Several documented names say nothing of the topic they hold (Label9 holds
  // "mean", ZScoreLbl "sd"): widgets/hub/control_names.h says what each one is, the frames too.
  DragLabel* Label9;
  DragLabel* ZScoreLbl;
  DragLabel* Score1Lbl;
  DragLabel* Mean2Lbl;
  DragLabel* SD2Lbl;
  DragLabel* Score2Lbl;
  std::array<DragLabel*, 2> Label12{};
  std::array<DragLabel*, 1> Label5{};
  DragLabel* TScoreLbl;
  DragLabel* TotalScoresLbl;
  DragLabel* TotalSqauresLbl;
  DragLabel* VarianceLbl;
  DragLabel* Label1;
  DragLabel* Label3;
  DragLabel* EmptyLbl;
  DragLabel* AreaLbl;
  DragLabel* Label6;
  std::vector<DragLabel*> palette_;  // the topics in palette order, column by column

  QMenu* ProgramMenu;
  QMenu* ProblemMenu;
  QMenu* EditMenu;
  QMenu* TutorMenu;
  QMenu* ItemInstruction;
  QMenu* ItemCompute;
  QMenu* ItemProbing;
  QMenu* ToolsMenu;
  QMenu* MenuSystem;
  QMenu* HelpMenu;
  QAction* ItemSolution;
  QAction* ItemVariant;
  QAction* ItemPractice;
  QAction* ItemBank;
  QAction* ItemClass;
  QAction* ItemWorksheets;
};

}  // namespace lumetra
