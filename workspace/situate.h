#pragma once

#include <QWidget>
#include <array>

#include "tutor/ports.h"
#include "widgets/hub/child_menus.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace lumetra {

class ProgramWindows;

// "Situation": the word problem the student works on, its number and type code, the question,
// and its data: raw scores in a text box, or score (interval) and frequency pairs whose labels can
// be dragged onto the spreadsheet. Loading it builds the bank and the table and picks a problem.
// The question as the window shows it: its last word bound to the word before.
QString WithLastWordKept(QString text);

class Situate : public QWidget, public ChildMenus, public SituationView {
  Q_OBJECT

 public:
  // The window's documented place in the frame and size, in twips.
  static constexpr QRect PlaceTwips{50, 50, 6615, 2775};
  static constexpr int PairRows = 10;

  explicit Situate(ProgramWindows& windows, QWidget* parent = nullptr);

  // Places the window, hides both data frames, builds the problem bank and the normal table and
  // shows the first problem through Smart Next.
  void Load();
  // Its place in the frame: the top left corner.
  void Place();

  QList<QMenu*> Menus() const override;

  void SetProblemTexts(const std::string& situation, const std::string& query,
                       const std::string& probType, const std::string& itemNo) override;
  void ShowDataFrames(bool scoresFrm, bool dataFrm) override;
  void SetDataText(const std::string& text) override;
  void SetPair(int k, const std::string& score, const std::string& freq) override;

  QGroupBox* Frame1;
  QLabel* ItemNoLbl;
  QLabel* ProbTypeLbl;
  QLabel* SituationLbl;
  QLabel* QuestionLbl;
  QGroupBox* DataFrm;
  QPlainTextEdit* DataText;
  QGroupBox* ScoresFrm;
  // Element 0 is the heading; elements 1 to 10 are draggable labels (DragLabel).
  std::array<QLabel*, PairRows + 1> ScoreLbl{};
  std::array<QLabel*, PairRows + 1> FreqLbl{};

  QMenu* MenuProgram;
  QAction* ItemTemplate;
  QAction* ItemExit;
  QMenu* HelpMenu;
  QAction* ItemUseTemplate;
  QAction* ItemUseSpreadsheet;
  QAction* ItemUseZtable;
  QAction* ItemLabelLib;
  QAction* AboutItem;

 private:
  void BuildSituation();
  void BuildData();
  void BuildMenus();
  void SetSituationText(const QString& text);

  ProgramWindows& windows_;
};

}  // namespace lumetra
