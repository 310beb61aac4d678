#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace lumetra {

// "Classified Explanation": the explanation lines and the summary of the workspace. OK closes
// it; More, shown only when an illustration was prepared, closes it and asks for the
// illustration (exec() then returns Explain2::More).
class Explain2 : public QDialog {
  Q_OBJECT

 public:
  // The result of exec() when the student chose More.
  static constexpr int More = 2;

  explicit Explain2(QWidget* parent = nullptr);

  // Empties the list and adds one item per line.
  void SetLines(const std::vector<std::string>& lines);

  QListWidget* ExplainList;
  QPushButton* MoreCmd;
  QPushButton* OKCmd;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace lumetra
