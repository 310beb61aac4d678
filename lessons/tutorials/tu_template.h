#pragma once

#include <array>

#include <QList>

class QKeyEvent;
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumetra {

class DragLabel;
class ProgramWindows;

// "Tutorial:  How to Use Generic Template for Problem Solving": texts on how to fill the problem
// template, beside a mock template to practise on (slots for variable names and values, and a
// palette of names to drag onto the slots), with an Example that fills it for a sample problem.
class Tu_Template : public QWidget {
  Q_OBJECT

 public:
  static constexpr int GivenRows = 7;
  static constexpr int QueryRows = 4;

  explicit Tu_Template(ProgramWindows& windows);

  // A palette name dropped on a variable slot becomes its caption.
  void DropOnSlot(QLabel* slot, const QString& caption);

  QLabel* ExplainLbl;
  QLabel* ExLbl1;
  QLabel* ExLbl2;
  QGroupBox* Workshop;
  QGroupBox* GivenFrm;
  std::array<QLabel*, GivenRows> GLbl{};
  std::array<QLineEdit*, GivenRows> GText{};
  QGroupBox* QueryFrm;
  std::array<QLabel*, QueryRows> QLbl{};
  std::array<QLineEdit*, QueryRows> QText{};
  QGroupBox* FinalFrm;
  QLabel* FQLbl;
  QLabel* AnswerLbl;
  QLineEdit* AnswerText;
  QGroupBox* PaletteFrm;
  QList<DragLabel*> PaletteLbl;
  QPushButton* ExampleCmd;
  QPushButton* MainCmd;
  QPushButton* DoneCmd;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTexts();
  void BuildWorkshop();
  void BuildPalette();
  QLabel* Slot(QWidget* frame, const QString& name, int left, int top, int width);
  QLineEdit* ValueBox(QWidget* frame, const QString& name, int left, int top, int width);
  void Load();
  void EmptySlots();
  // A slot's name as a screen reader reads it: its place and the variable in it.
  void SetSlot(QLabel* slot, const QString& caption);
  bool SlotKey(QLabel* slot, const QKeyEvent& key);
  void Example();

  ProgramWindows& windows_;
  QList<QLabel*> slots_;
  QList<QLineEdit*> boxes_;
};

}  // namespace lumetra
