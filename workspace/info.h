#pragma once

#include <QDialog>

class QLabel;

namespace lumetra {

// "Information": the program's icon and credits. A click anywhere on it closes it, and so do
// Enter, Space and Escape.
class Info : public QDialog {
  Q_OBJECT

 public:
  explicit Info(QWidget* parent = nullptr);

  QLabel* Picture1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lumetra
