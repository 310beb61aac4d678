#pragma once

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace lumetra {

// The program's frame: a multiple-document window whose client area holds the workspace, the
// situation window and the tools. Its menu bar shows the menus of the active child.
class MDIForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // Shows the widget as a child window at its own position (in the client area); a widget that
  // is already a child is only brought to the front.
  QMdiSubWindow* ShowChild(QWidget* child, bool fixedSize = true);
  QMdiArea* Area() const { return area_; }

 signals:
  // The frame is about to close (Exit, the close box or the system menu).
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowMenusOf(QMdiSubWindow* window);

  QMdiArea* area_;
};

}  // namespace lumetra
