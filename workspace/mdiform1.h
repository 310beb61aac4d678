#pragma once

#include <QMainWindow>
#include <QPointer>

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
  // The child whose menus the frame shows when no other child is active: the workspace. When a
  // child closes, this one becomes active, so its menus never go missing.
  void SetHomeChild(QWidget* child) { home_ = child; }

 signals:
  // The frame is about to close (Exit, the close box or the system menu).
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenusOf(QMdiSubWindow* window);
  QMdiSubWindow* HomeWindow() const;
  void ActivateHomeInsteadOf(const QObject* closing);

  QMdiArea* area_;
  QPointer<QWidget> home_;
};

}  // namespace lumetra
