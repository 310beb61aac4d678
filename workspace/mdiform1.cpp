#include "workspace/mdiform1.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "widgets/child_menus.h"
#include "widgets/mnemonics.h"
#include "widgets/twips.h"

namespace lumetra {

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setObjectName("MDIForm1");
  setWindowTitle("Generic Template-based Design for Problem Solving");
  area_->setObjectName("MDIClient");
  area_->setBackground(QColor(128, 128, 128));
  setCentralWidget(area_);
  // Shows the status tips of the controls under the mouse.
  statusBar()->setObjectName("StatusBar");
  resize(TwipsSize(10500, 8250));
  connect(area_, &QMdiArea::subWindowActivated, this, &MDIForm1::ShowMenusOf);
}

// The children go after the frame's own part is gone: they must not report activations to it.
MDIForm1::~MDIForm1() { disconnect(area_, nullptr, this, nullptr); }

QMdiSubWindow* MDIForm1::ShowChild(QWidget* child, bool fixedSize) {
  for (QMdiSubWindow* window : area_->subWindowList()) {
    if (window->widget() == child) {
      window->show();
      child->show();
      area_->setActiveSubWindow(window);
      return window;
    }
  }
  const QPoint place = child->pos();
  // A child that asks for no border (the situation window) gets a sub-window without a frame.
  const bool borderless = child->windowFlags().testFlag(Qt::FramelessWindowHint);
  QMdiSubWindow* window = area_->addSubWindow(child);
  window->setObjectName(child->objectName() + "Window");
  window->setWindowTitle(child->windowTitle());
  if (borderless) {
    window->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  } else if (fixedSize) {
    window->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
  window->installEventFilter(this);
  window->move(place);
  window->show();
  area_->setActiveSubWindow(window);
  return window;
}

QMdiSubWindow* MDIForm1::HomeWindow() const {
  if (home_ == nullptr) return nullptr;
  return qobject_cast<QMdiSubWindow*>(home_->parentWidget());
}

// A child that closes hands the frame to the workspace rather than to whichever child was active
// before it, so Problem and Tools stay in the menu bar.
void MDIForm1::ActivateHomeInsteadOf(const QObject* closing) {
  QMdiSubWindow* home = HomeWindow();
  if (home == nullptr || home == closing || !home->isVisible()) return;
  area_->setActiveSubWindow(home);
  ShowMenusOf(home);
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && watched == area_->activeSubWindow()) {
    ActivateHomeInsteadOf(watched);
  }
  return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::ShowMenusOf(QMdiSubWindow* window) {
  if (window == nullptr) window = HomeWindow();
  if (window == nullptr) return;  // keep the menus while no child is active
  menuBar()->clear();
  if (auto* owner = dynamic_cast<ChildMenus*>(window->widget())) {
    for (QMenu* menu : owner->Menus()) menuBar()->addMenu(menu);
  }
  MarkMnemonics(menuBar());
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  emit closing();
  event->accept();
}

}  // namespace lumetra
