#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QtGlobal>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/drawing/formula_drawing.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace lumetra {

class DrawingSurface;
class ProgramWindows;

// The words of a worked example: the explanation and the guide line of each step (PageText and
// PageGuide 0 to 5) and the grid columns (GridRows 1 to 6: the heading first, then the items,
// separated by single blanks). Entries left out stay empty. The texts are marked for the
// catalogues under the tutor's class (QT_TRANSLATE_NOOP("lumetra::CD_Score", ...)), or under
// lumetra::ComputationTutor when two tutors share them, and shown in the user's language.
struct TutorWords {
  std::array<const char*, 6> Texts{};
  std::array<const char*, 6> Guides{};
  std::array<const char*, 6> GridRows{};
};

// A grid cell a step writes: the totals below a column (a word is marked as TutorWords are).
// The heading of the totals row, which three tutors show.
inline constexpr const char* TotalsHeading = QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Total");
// The guide lines most tutors share.
inline constexpr const char* NextGuide = QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Click the Next button.");
inline constexpr const char* AnyButtonGuide =
    QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Click any button to go on.");
inline constexpr const char* PressAnyButtonGuide =
    QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Press any button to go on.");
inline constexpr const char* EmptyBoxesGuide =
    QT_TRANSLATE_NOOP("lumetra::ComputationTutor", "Now Click all those empty text boxes.");
struct GridCell {
  int Row;
  int Column;
  const char* Text;
};

// A label or text box a step writes into; the control is shown as well.
struct ControlText {
  QWidget* Control;
  QString Text;
};

// What one press of Next does at a step, in this order: hides, shows, fills grid columns from their
// GridRows, writes cells and controls, does what else the step needs (drawing, checking what the
// student typed), then shows its explanation and guide line.
struct TutorStep {
  int Text = -1;   // PageText shown in ExplainLbl; -1 keeps the explanation
  int Guide = -1;  // PageGuide shown in GuideLbl; -1 keeps the guide line
  std::vector<QWidget*> Hide{};
  std::vector<QWidget*> Show{};
  std::vector<int> Columns{};
  std::vector<GridCell> Cells{};
  std::vector<ControlText> Writes{};
  std::function<void()> Also{};
};

// The window every computation tutor shares: the title with its icon, the explanation on the
// left, the frame with the worked example on the right, the guide line below it, Next and Cancel.
// Next walks through the tutor's steps; after the last one the counter wraps to step 0, which
// does nothing, so the next press repeats step 1. Answer boxes show their worked value when
// clicked (or on Space or Enter), at any step; what a step or a filled box changes is announced.
// A tutor builds its example into ExampleFrm (places in twips inside the
// frame), then loads its words and steps.
class ComputationTutor : public QDialog {
  Q_OBJECT

 public:
  // The steps after step 0.
  int LastStep() const { return static_cast<int>(steps_.size()); }
  // Puts the blank-separated items of the text into the grid column, from the heading row down.
  // The caller appends one blank to the column string; an item without a blank after it is not
  // placed.
  void FillGridColumn(int column, std::string text);

  QLabel* Image1;
  QLabel* Label1;
  QFrame* ExplainFrm;
  QLabel* ExplainLbl;
  QFrame* ExampleFrm;
  QLabel* GuideLbl;
  QPushButton* NextCmd;
  QPushButton* CancelCmd;
  QTableWidget* ScoresGrid = nullptr;

 protected:
  // The usual window is 8445 x 5640 twips.
  ComputationTutor(ProgramWindows& windows, const char* className, QSize twips = {8445, 5640});

  // Places the window, fills the lesson state from the words, the first two grid columns, the
  // explanation and guide of step 0, and sets the step counter to 0.
  void Load(const TutorWords& words, std::vector<TutorStep> steps);

  // A three-dimensional button with an icon and no caption, in the row at the bottom.
  QPushButton* AddButton(const char* name, const QString& words, QStyle::StandardPixmap icon,
                         int left);

  // Controls of the example.
  // The problem statement, SituationLbl, across the top of the frame unless placed elsewhere.
  QLabel* AddSituation(const QString& text, QRect twips = {120, 120, 5400, 600});
  QLabel* AddLabel(const char* name, const QString& text, QRect twips);
  // A text box with its caption label before it ("TSText" gets "TSLbl"); the caption takes
  // captionWidth twips, the box boxWidth. A box without a caption needs an accessible name.
  QLineEdit* AddBox(const char* name, const QString& caption, int left, int top,
                    int captionWidth = 1455, int boxWidth = 1095);
  // The same with a box made by the caller (a box with a behaviour of its own).
  QLineEdit* AddBox(QLineEdit* box, const char* name, const QString& caption, int left, int top,
                    int captionWidth = 1455, int boxWidth = 1095);
  // The caption label of a box made by AddBox.
  QLabel* CaptionOf(const QLineEdit* box) const;
  // A click on the box writes the value (written with a point) into it in the user's language,
  // then shows PageText(text) and PageGuide(guide) where given.
  void FillOnClick(QLineEdit* box, const QString& value, int text = -1, int guide = -1);
  // The normal table as a list of 300 lines (z, four blanks, the area below) under the headings
  // "Z Score" and "Area Below"; the table is filled first.
  struct TableList {
    QLabel* ZTLbl1;
    QLabel* ZTLbl2;
    QListWidget* ZTableList;
  };
  TableList AddTableList(int left, int top, int height);
  // The grid: a heading row, the data rows and the totals row, columns of equal width.
  QTableWidget* AddScoresGrid(int columns, int rows, int left, int top, int columnWidth);
  void SetGridCell(int row, int column, const QString& text);
  // A formula (blue) or a worked computation (dark red, one step a line) as a fixed picture.
  FormulaPicture* AddFormulaPicture(const char* name, FormulaTerm formula, const QString& words,
                                    QRect twips);
  FormulaPicture* AddWorkedPicture(const char* name, std::vector<FormulaTerm> lines,
                                   const QString& words, QRect twips);
  // The picture box the normal curve is drawn in.
  DrawingSurface* AddCurvePicture(QRect twips);
  // The problem's data as three fixed labels, one under the other (DataLbl_0 to DataLbl_2).
  std::array<QLabel*, 3> AddDataLabels(const std::array<QString, 3>& texts, int left, int top);
  // The one-line formula of a step, blue, hidden until a step writes it.
  QLabel* AddFormulaLine(QRect twips);

  // Controls hidden until a step shows them.
  static void HideAtLoad(std::initializer_list<QWidget*> controls);

  void ShowText(int index);
  void ShowGuide(int index);

  // Answer boxes fill on a click.
  bool eventFilter(QObject* watched, QEvent* event) override;

  ProgramWindows& windows_;

 private:
  struct Answer {
    QLineEdit* Box;
    QString Value;
    int Text;
    int Guide;
  };

  // A text of the tutor's tables in the user's language.
  QString Words(const char* text) const;
  void BuildFrame(QSize twips);
  static void FitCaption(QLabel* caption, QLineEdit* box);
  void NextClicked();
  void RunStep(const TutorStep& step);
  void AnnounceStep(const QStringList& written);

  std::vector<TutorStep> steps_;
  std::vector<Answer> answers_;
};

// Terms the pictures share: the mean as X with a bar, the standard deviation as "SD", and a number
// written with a point (".9772") as the user's language writes it.
FormulaTerm MeanTerm();
FormulaTerm SDTerm();
FormulaTerm Num(std::string_view pointText);

}  // namespace lumetra
