#include "widgets/controls/choice_list.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "widgets/controls/accessible_text.h"

namespace lumetra {

namespace {

// Ends the wait when the list goes: chosen, left with Escape, or left for another control (the
// focus moved on, or the mouse pressed anywhere else).
class ListWatch : public QObject {
 public:
  ListWatch(QListWidget& list, QEventLoop& loop) : list_(&list), loop_(loop) {
    list.installEventFilter(this);
    qApp->installEventFilter(this);
  }
  ~ListWatch() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (list_ == nullptr) return false;
    switch (event->type()) {
      case QEvent::Hide:
        if (watched == list_) loop_.quit();
        return false;
      case QEvent::FocusOut:
        if (watched == list_) list_->hide();
        return false;
      case QEvent::KeyPress:
        if (watched == list_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
          list_->hide();
          return true;
        }
        return false;
      case QEvent::MouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget != list_ && !list_->isAncestorOf(widget)) list_->hide();
        return false;
      }
      default:
        return false;
    }
  }

 private:
  QPointer<QListWidget> list_;
  QEventLoop& loop_;
};

// A list whose type-ahead starts at the top: the first choice is highlighted when it opens, and a
// list box's search would skip the highlighted row, so "m" went past "mean" to "mean2".
class ChoiceList : public QListWidget {
 public:
  using QListWidget::QListWidget;

  void keyboardSearch(const QString& search) override {
    const int before = currentRow();
    if (!typed_) setCurrentIndex(QModelIndex());
    typed_ = true;
    QListWidget::keyboardSearch(search);
    if (currentRow() < 0) setCurrentRow(before);  // nothing starts so: the highlight stays
  }

 private:
  bool typed_ = false;
};

// Under the anchor, as tall as its choices and as wide as the widest, inside the window that holds
// it (moved up above the anchor, or given a scroll bar, where the window is short).
void PlaceUnder(QListWidget& list, const QWidget& anchor) {
  const QWidget& window = *list.parentWidget();
  const int width = std::max(anchor.width(), list.sizeHintForColumn(0) + 2 * list.frameWidth() + 4);
  const int wanted = list.sizeHintForRow(0) * std::max(1, list.count()) + 2 * list.frameWidth();
  const QPoint below = anchor.mapTo(&window, QPoint(0, anchor.height()));
  const int height = std::min(wanted, window.height());
  QPoint place = below;
  if (place.y() + height > window.height()) place.setY(std::max(0, window.height() - height));
  place.setX(std::clamp(place.x(), 0, std::max(0, window.width() - width)));
  list.setGeometry(QRect(place, QSize(width, height)));
}

}  // namespace

int ChooseFromList(QWidget* anchor, const QStringList& choices, const QString& objectName,
                   const QString& accessibleName) {
  // A child of the window rather than a pop-up window of its own: assistive technology lists
  // pop-up windows nowhere, but reads a window's children. Made on the heap and watched, since the
  // window may go while the list waits (the run ended meanwhile).
  QPointer<QListWidget> list = new ChoiceList(anchor->window());
  list->setObjectName(objectName);
  list->setAccessibleName(accessibleName);
  list->setFont(anchor->font());
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFrameStyle(QFrame::Box | QFrame::Plain);
  list->addItems(choices);
  list->setCurrentRow(0);
  ReadCurrentItemOnFocus(list);
  PlaceUnder(*list, *anchor);

  int chosen = -1;
  QEventLoop loop;
  {
    ListWatch watch(*list, loop);
    QObject::connect(list, &QObject::destroyed, &loop, &QEventLoop::quit);
    const auto choose = [&list, &chosen](QListWidgetItem* item) {
      chosen = list->row(item);
      list->hide();
    };
    QObject::connect(list, &QListWidget::itemActivated, list, choose);
    QObject::connect(list, &QListWidget::itemClicked, list, choose);
    QPointer<QWidget> alive(anchor);
    list->show();
    list->raise();
    list->setFocus(Qt::PopupFocusReason);
    if (list->isVisible()) loop.exec();
    if (list == nullptr || alive == nullptr) chosen = -1;
  }
  delete list;  // null when the window took it along
  return chosen;
}

bool OpensChoiceList(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
      return true;
    case Qt::Key_Down:
      return key.modifiers().testFlag(Qt::AltModifier);
    default:
      return false;
  }
}

}  // namespace lumetra
