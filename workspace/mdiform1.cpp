#include "workspace/mdiform1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include "widgets/controls/mnemonics.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_places.h"
#include "widgets/hub/child_menus.h"
#include "widgets/panels/sheet_panel.h"
#include "widgets/settings/text_size.h"
#include "widgets/settings/window_settings.h"
#include "workspace/generic.h"
#include "workspace/situate.h"

namespace lumetra {

namespace {

// The frame's status bar: a tip too long for one line wraps onto more. The bar is as tall as the
// longest tip of the windows in the frame needs, so that the client area keeps its size as tips
// come and go and nothing at its bottom slips under a tip.
class TipBar final : public QStatusBar {
 public:
  explicit TipBar(QWidget* parent) : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, [this] { FitMessage(); });
  }

  // Keeps room for the status tips of a window's controls and menu items.
  void ReserveFor(const QWidget& window, const QList<QMenu*>& menus) {
    for (const QWidget* control : window.findChildren<QWidget*>()) Reserve(control->statusTip());
    for (const QMenu* menu : menus) {
      for (const QAction* item : menu->actions()) Reserve(item->statusTip());
    }
    FitMessage();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (currentMessage().isEmpty()) {
      QStatusBar::paintEvent(event);
      return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(TextRoom(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, currentMessage());
  }

  void resizeEvent(QResizeEvent* event) override {
    QStatusBar::resizeEvent(event);
    FitMessage();
  }

 private:
  QRect TextRoom() const { return rect().adjusted(6, 0, -6, 0); }

  void Reserve(const QString& tip) {
    if (!tip.isEmpty() && !reserved_.contains(tip)) reserved_ << tip;
  }

  int TextHeight(const QString& text) const {
    if (text.isEmpty()) return 0;
    const QRect room(0, 0, std::max(1, TextRoom().width()), 100000);
    return fontMetrics().boundingRect(room, Qt::TextWordWrap, text).height() + 6;
  }

  void FitMessage() {
    int height = TextHeight(currentMessage());
    for (const QString& tip : reserved_) height = std::max(height, TextHeight(tip));
    if (minimumHeight() != height) setMinimumHeight(height);
    update();
  }

  QStringList reserved_;
};

}  // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setObjectName("MDIForm1");
  setWindowTitle(tr("Generic Template-based Design for Problem Solving"));
  area_->setObjectName("MDIClient");
  area_->setBackground(QColor(128, 128, 128));
  setCentralWidget(area_);
  // Shows the status tips of the controls under the mouse.
  setStatusBar(new TipBar(this));
  statusBar()->setObjectName("StatusBar");
  connect(area_, &QMdiArea::subWindowActivated, this, &MDIForm1::ShowMenusOf);
  OpenWhereLastLeft();
}

namespace {

// Room kept for the window manager's title bar and borders around the frame.
QRect WithoutWindowBorders(const QRect& available) { return available.adjusted(4, 30, -4, -4); }

QRect TwipsBox(const QRect& twips) { return TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()); }

// The situation and the workspace at their documented places, in twips.
QRect ProblemWindowsTwips() { return Situate::PlaceTwips.united(Generic::PlaceTwips); }

}  // namespace

namespace {

// The room the problem windows take at 100 %: the windows with the situation's margin after them,
// a child's title bar (30 px) and the frame's menu and status bars (40 px).
QSize ProblemRoomAt100() {
  return {(ProblemWindowsTwips().right() + 1 + Situate::PlaceTwips.left()) / TwipsPerPixel,
          (ProblemWindowsTwips().bottom() + 1 + Situate::PlaceTwips.top()) / TwipsPerPixel + 70};
}

QSize ScreenRoom(const QScreen& screen) { return WithoutWindowBorders(screen.availableGeometry()).size(); }

}  // namespace

double MDIForm1::ScreenTextScale() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return SmallestTextScale;
  return DefaultTextScale(ScreenRoom(*screen), ProblemRoomAt100());
}

double MDIForm1::LargestTextScaleFor(const QScreen* screen) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return LargestTextScale;
  return LargestFittingTextScale(ScreenRoom(*screen), ProblemRoomAt100());
}

QSize MDIForm1::WantedSize(const QRect& available) const {
  // A framed child's title bar and borders, the frame's menu bar and status bar.
  const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  const QSize decoration(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border);
  const QSize bars(0, fontMetrics().height() + 12 + statusBar()->sizeHint().height());
  const QSize margin = TwipsSize(Situate::PlaceTwips.left(), Situate::PlaceTwips.top());
  QRect workspace = TwipsBox(Generic::PlaceTwips);
  workspace.setSize(workspace.size() + decoration);
  const QRect windows = TwipsBox(ProblemWindowsTwips()).united(workspace);
  const QSize twoWindows = QSize(windows.right() + 1, windows.bottom() + 1) + margin;
  const QSize tool = TwipsSize(SheetPanelWidth, SheetPanelHeight) + decoration + margin;
  const QSize toolBeside(twoWindows.width() + tool.width(),
                         std::max(twoWindows.height(), tool.height() + workspace.top()));
  // Too narrow for the widest tool beside: as wide as the screen allows, and tall enough for a
  // tool below the workspace.
  const bool besideFits = toolBeside.width() <= available.width();
  const QSize roomy(toolBeside.width(), twoWindows.height() + tool.height());
  return (besideFits ? toolBeside : roomy) + bars;
}

// The place and size of the last run, on a screen that is still there; else centred on the main
// screen, large enough for the problem windows.
void MDIForm1::OpenWhereLastLeft() {
  QList<QRect> screens;
  for (QScreen* screen : QGuiApplication::screens()) {
    screens << WithoutWindowBorders(screen->availableGeometry());
  }
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  const QRect main = WithoutWindowBorders(primary->availableGeometry());
  const std::optional<FrameGeometry> last = RememberedFrameGeometry();
  const std::optional<QRect> lastPlace = last ? std::optional<QRect>(last->Normal) : std::nullopt;
  setGeometry(ChooseFrameRect(lastPlace, screens, main, WantedSize(main)));
  if (last && last->Maximized) setWindowState(windowState() | Qt::WindowMaximized);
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
  if (auto* bar = dynamic_cast<TipBar*>(statusBar())) {
    const auto* owner = dynamic_cast<const ChildMenus*>(child);
    bar->ReserveFor(*child, owner != nullptr ? owner->Menus() : QList<QMenu*>());
  }
  window->move(place);
  window->show();
  area_->setActiveSubWindow(window);
  return window;
}

QMdiSubWindow* MDIForm1::ShowTool(QWidget* tool) {
  const bool opening = qobject_cast<QMdiSubWindow*>(tool->parentWidget()) == nullptr;
  QMdiSubWindow* window = ShowChild(tool);
  if (opening) PlaceNewTool(window);
  return window;
}

void MDIForm1::PlaceNewTool(QMdiSubWindow* window) {
  const QString name = window->widget()->objectName();
  const QRect area(QPoint(), area_->viewport()->size());
  const auto left = toolLeft_.constFind(name);
  const QPoint place = left != toolLeft_.constEnd()
                           ? KeptInside(QRect(*left, window->size()), area).topLeft()
                           : PlaceTool(area, window->size(), WorkShown(window));
  window->move(place);
  toolPlaced_[name] = place;
}

// The workspace and the other windows as they stand in the client area.
WorkInView MDIForm1::WorkShown(const QMdiSubWindow* tool) const {
  WorkInView work;
  const QMdiSubWindow* home = HomeWindow();
  if (home != nullptr && home->isVisible()) {
    work.Template = home->geometry();
    if (auto* workspace = qobject_cast<const Generic*>(home_.data())) {
      for (const QWidget* control : workspace->WorkControls()) {
        if (control->isVisible()) work.KeepClear << QRect(control->mapTo(area_->viewport(), QPoint()), control->size());
      }
    }
  }
  for (const QMdiSubWindow* window : area_->subWindowList()) {
    if (window != home && window != tool && window->isVisible()) work.Others << window->geometry();
  }
  return work;
}

void MDIForm1::NoteWhereToolWasLeft(const QMdiSubWindow* window) {
  if (window->widget() == nullptr) return;
  const QString name = window->widget()->objectName();
  const auto placed = toolPlaced_.constFind(name);
  if (placed != toolPlaced_.constEnd() && *placed != window->pos()) toolLeft_[name] = window->pos();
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
  if (event->type() == QEvent::Close) {
    if (auto* window = qobject_cast<QMdiSubWindow*>(watched)) NoteWhereToolWasLeft(window);
    if (watched == area_->activeSubWindow()) ActivateHomeInsteadOf(watched);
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
  if (isVisible()) RememberFrameGeometry({normalGeometry(), isMaximized()});
  emit closing();
  event->accept();
}

}  // namespace lumetra
