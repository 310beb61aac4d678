#pragma once

#include <array>

#include <QWidget>

#include "widgets/drawing/program_art.h"

class QLabel;

namespace lumetra {

// The first window of a run: the program's name, version and credits beside the title artwork.
// A click anywhere on it (or Enter or Space) closes it and asks for the greeting.
class Title : public QWidget {
  Q_OBJECT

 public:
  explicit Title(QWidget* parent = nullptr);

  QLabel* Label1;  // element 1 of its control array: the program's name
  QLabel* Label2;
  std::array<QLabel*, 3> Label3{};  // the credits
  TitleArt* Image1;
  QLabel* BeginLbl;  // says what to do: click

 signals:
  // The window was clicked and has closed: the greeting comes next.
  void clicked();
  // The window was closed by its close box without a click: the run ends.
  void closedWithoutClick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Continue();

  bool continued_ = false;
};

}  // namespace lumetra
