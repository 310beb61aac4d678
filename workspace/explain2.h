#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace lumetra {

// "Classified Explanation": the explanation lines and the summary of the workspace. OK closes
// it; More, shown only when an illustration was prepared, closes it and asks for the
// illustration (exec() then returns Explain2::More). When the explanation asks a question (add
// the steps left out as subgoals?), Yes and No stand in OK's place: Yes closes it and asks for
// them (exec() returns Explain2::Yes), No closes it.
class Explain2 : public QDialog {
  Q_OBJECT

 public:
  // The result of exec() when the student chose More.
  static constexpr int More = 2;
  // The result of exec() when the student answered the question with Yes.
  static constexpr int Yes = 3;

  explicit Explain2(QWidget* parent = nullptr);

  // Empties the list and adds one item per line.
  void SetLines(const std::vector<std::string>& lines);
  // Whether the lines end in a question that Yes and No answer, in place of OK.
  void AskWithYesAndNo(bool ask);

  QListWidget* ExplainList;
  QPushButton* MoreCmd;
  QPushButton* OKCmd;
  QPushButton* YesCmd;
  QPushButton* NoCmd;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace lumetra
