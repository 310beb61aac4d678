#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QScreen;

namespace lumetra {

struct WorkInView;

// The program's frame: a multiple-document window whose client area holds the workspace, the
// situation window and the tools. Its menu bar shows the menus of the active child.
class MDIForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // The text size that suits the main screen: the problem windows fill a fair part of it.
  static double ScreenTextScale();
  // The largest text size at which the situation and the workspace fit the screen whole (the main
  // screen when none is given).
  static double LargestTextScaleFor(const QScreen* screen = nullptr);

  // Shows the widget as a child window at its own position (in the client area); a widget that
  // is already a child is only brought to the front.
  QMdiSubWindow* ShowChild(QWidget* child, bool fixedSize = true);
  // Shows a tool as a child: a new one goes where the student left it earlier in the run, else
  // where it hides the least of the work (beside the template when there is room).
  QMdiSubWindow* ShowTool(QWidget* tool);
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
  void PlaceNewTool(QMdiSubWindow* window);
  void NoteWhereToolWasLeft(const QMdiSubWindow* window);
  WorkInView WorkShown(const QMdiSubWindow* tool) const;
  // The size that holds the situation and the workspace with the widest tool beside them, or
  // also below them where the screen is too narrow (the screen may allow less); and the place
  // and size the frame opens with.
  QSize WantedSize(const QRect& available) const;
  void OpenWhereLastLeft();
  QMdiSubWindow* HomeWindow() const;
  void ActivateHomeInsteadOf(const QObject* closing);

  QMdiArea* area_;
  QPointer<QWidget> home_;
  // Where each tool was put, and where the student left one that was moved (this run only).
  QHash<QString, QPoint> toolPlaced_;
  QHash<QString, QPoint> toolLeft_;
};

}  // namespace lumetra
