#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace lumetra {

// "Help:  On-line Label Dictionary": the labels of the template and the tools beside their
// explanations, in two independent lists.
class HelpTerm : public QDialog {
  Q_OBJECT

 public:
  explicit HelpTerm(QWidget* parent = nullptr);

  QListWidget* TermList;
  QListWidget* ExplainList;
  QPushButton* OKCmd;

 private:
  void Load();
};

}  // namespace lumetra
