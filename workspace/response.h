#pragma once

#include <QDialog>
#include <QList>
#include <QRect>
#include <functional>

class QLabel;
class QPushButton;

namespace lumetra {

// "Response": the tutor's one-line verdict after Guide or Done. OK closes it; Why closes it and
// asks for the explanation (exec() then returns Response::Why). It opens centred over the frame,
// or beside what `keepClear` names (the answer box, Guide and Done) when it would cover them.
class Response : public QDialog {
  Q_OBJECT

 public:
  // The result of exec() when the student chose Why.
  static constexpr int Why = 2;

  explicit Response(QWidget* parent = nullptr, std::function<QList<QRect>()> keepClear = {});

  QLabel* LogoPic;
  QLabel* MsgLbl;
  QPushButton* OkCmd;
  QPushButton* WhyCmd;

 protected:
  // The verdict is set anew before each showing; a long one takes the room above the buttons,
  // then a smaller size, so it reads whole.
  void showEvent(QShowEvent* event) override;
};

}  // namespace lumetra
