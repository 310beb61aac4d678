/*
 * Shows a popup list by a widget and waits in an event loop of its own until the list is gone,
 * then returns the chosen row or -1. Hiding the list is the one signal that ends the wait: a
 * choice stores its row and hides, Escape just hides, and ListWatch turns the Hide event into the
 * loop's quit.
 */
#include "widgets/choice_list.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace lumetra {

namespace {

// Ends the wait when the list goes (chosen, left, or closed by a click elsewhere); Escape leaves.
class ListWatch : public QObject {
 public:
  ListWatch(QListWidget& list, QEventLoop& loop) : list_(list), loop_(loop) { list.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &list_) return false;
    if (event->type() == QEvent::Hide) loop_.quit();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      list_.hide();
      return true;
    }
    return false;
  }

 private:
  QListWidget& list_;
  QEventLoop& loop_;
};

// Tall enough for every choice, as wide as the widest, and on the screen.
void PlaceUnder(QListWidget& list, const QWidget& anchor) {
  const int rows = std::max(1, list.count());
  const int width = std::max(anchor.width(), list.sizeHintForColumn(0) + 2 * list.frameWidth() + 4);
  const int height = list.sizeHintForRow(0) * rows + 2 * list.frameWidth();
  QPoint place = anchor.mapToGlobal(QPoint(0, anchor.height()));
  if (const QScreen* screen = anchor.screen()) {
    const QRect room = screen->availableGeometry();
    // Without room below, the list goes above the anchor: with the anchor's lower edge at 700, its
    // height 30, a list of 200 and a screen ending at 800, the top moves to 470.
    if (place.y() + height > room.bottom()) place.setY(std::max(room.top(), place.y() - anchor.height() - height));
    // The inner max keeps the upper bound from falling below the lower for a list wider than the
    // screen, where std::clamp would be undefined.
    place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - width)));
  }
  list.setGeometry(QRect(place, QSize(width, height)));
}

}  // namespace

int ChooseFromList(QWidget* anchor, const QStringList& choices, const QString& objectName,
                   const QString& accessibleName) {
  QListWidget list(anchor->window());
  list.setWindowFlags(Qt::Popup);
  list.setObjectName(objectName);
  list.setAccessibleName(accessibleName);
  list.setFont(anchor->font());
  list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.addItems(choices);
  list.setCurrentRow(0);
  PlaceUnder(list, *anchor);

  int chosen = -1;
  QEventLoop loop;
  ListWatch watch(list, loop);
  const auto choose = [&list, &chosen](QListWidgetItem* item) {
    chosen = list.row(item);
    list.hide();
  };
  QObject::connect(&list, &QListWidget::itemActivated, &list, choose);
  QObject::connect(&list, &QListWidget::itemClicked, &list, choose);
  list.show();
  list.activateWindow();
  list.setFocus(Qt::PopupFocusReason);
  QPointer<QWidget> alive(anchor);
  // If the list is already hidden, its Hide event has passed and nothing would end the loop.
  if (list.isVisible()) loop.exec();
  // Code run during the wait may destroy the anchor; the choice is then dropped.
  return alive ? chosen : -1;
}

}  // namespace lumetra
