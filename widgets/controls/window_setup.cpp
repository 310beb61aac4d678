/*
 * Prepares windows and decides where they appear. SetUpWindow and PlaceInFrame act at once,
 * whereas CentreOverFrame leaves an event filter on the window, which works out the place from the
 * owner and the screen as they are at that moment. CloseOnEscape adds a shortcut that lives as
 * long as the tool.
 */
#include "widgets/controls/window_setup.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <utility>

#include "widgets/controls/twips.h"
#include "widgets/controls/window_places.h"

namespace lumetra {

void SetUpWindow(QWidget& window, const char* className, const QString& caption, QSize size) {
  window.setObjectName(className);
  window.setWindowTitle(caption);
  window.setFixedSize(size);
  QFont small = window.font();
  // At a text size of 1.25, 8.25 points are 11 pixels, 13.75 after scaling, cut to 13, which is
  // 9.75 points.
  small.setPointSizeF(ScaledPoints(8.25));
  window.setFont(small);
}

void PlaceInFrame(QWidget& window, QPoint place) {
  QWidget* owner = window.parentWidget();
  if (owner == nullptr) {
    window.move(place);
    return;
  }
  // When the owner's window is a main window with a central widget, the place counts from that
  // widget, so menu and tool bars do not shift it.
  QWidget* client = owner->window();
  if (auto* frame = qobject_cast<QMainWindow*>(client); frame && frame->centralWidget()) {
    client = frame->centralWidget();
  }
  window.move(client->mapToGlobal(place));
}

namespace {

// Moves its window over the frame just before the window appears.
class CentringOnShow final : public QObject {
 public:
  CentringOnShow(QWidget& window, std::function<QList<QRect>()> keepClear)
      : QObject(&window), window_(window), keepClear_(std::move(keepClear)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) Centre();
    // False lets the window handle its own show event as usual.
    return false;
  }

 private:
  void Centre() {
    QWidget* owner = window_.parentWidget() != nullptr ? window_.parentWidget()->window() : nullptr;
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // A hidden owner is not on view to be centred over, so the screen's available area stands in
    // for it.
    const QRect over = owner != nullptr && owner->isVisible() ? owner->geometry() : screen->availableGeometry();
    // The client rectangles are centred; the window manager's frame goes around them.
    const QRect available = screen->availableGeometry();
    QRect place(CentredOver(window_.size(), over, available), window_.size());
    if (keepClear_) place.moveTopLeft(PlaceClearOf(place, keepClear_(), available));
    window_.setGeometry(place);
  }

  QWidget& window_;
  std::function<QList<QRect>()> keepClear_;
};

}  // namespace

void CentreOverFrame(QWidget& window, std::function<QList<QRect>()> keepClear) {
  // The window is the filter's QObject parent and deletes it, so nothing here keeps the pointer.
  new CentringOnShow(window, std::move(keepClear));
}

bool IsPressKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

void CloseOnEscape(QWidget& tool) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &tool);
  // The default context would claim Escape for the whole window that the tool sits in.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(escape, &QShortcut::activated, &tool, [&tool] {
    if (auto* child = qobject_cast<QMdiSubWindow*>(tool.parentWidget())) child->close();
    else tool.close();
  });
}

}  // namespace lumetra
