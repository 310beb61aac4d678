/*
 * Sets what assistive technology reads for labels, controls, pictures and lists, and reads it back
 * through Qt's accessibility interface. Most of the functions set properties once and are done;
 * ReadCurrentItemOnFocus instead leaves an event filter on the view that acts at each focus.
 */
#include "widgets/controls/accessible_text.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include "widgets/controls/announcement.h"

namespace lumetra {

void ReadAsShown(QLabel* label, const QString& purpose) {
  label->setAccessibleName(QString());
  label->setAccessibleDescription(purpose);
}

void NameControl(QWidget* control, const QString& name) {
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

void DescribePicture(QWidget* picture, const QString& description) {
  // Describing the same state again stays silent. A hidden picture takes the new description but
  // is not announced.
  if (picture->accessibleDescription() == description) return;
  picture->setAccessibleDescription(description);
  if (picture->isVisible()) Announce(picture, description);
}

void ReadOnlyWithCaret(QPlainTextEdit* text) {
  text->setReadOnly(true);
  // Must follow setReadOnly, which sets interaction flags itself and would take the keyboard's
  // away again.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setTabChangesFocus(true);
}

QPlainTextEdit* TextOverPicture(QWidget* picture, const QString& name) {
  auto* text = new QPlainTextEdit(picture->parentWidget());
  text->setObjectName(picture->objectName() + "Text");
  text->setAccessibleName(name);
  // Picture and text share a parent, so the geometry fits as it is. It is copied once: a picture
  // moved or resized later does not take the text along.
  text->setGeometry(picture->geometry());
  ReadOnlyWithCaret(text);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette clear = text->palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText,
                                   QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid,
                                   QPalette::Shadow, QPalette::Window}) {
    clear.setColor(role, Qt::transparent);
  }
  text->setPalette(clear);
  text->viewport()->setAutoFillBackground(false);
  text->raise();
  return text;
}

namespace {

// Belongs to the view as its child, so it lives as long as the view and needs no other owner.
class CurrentItemReader : public QObject {
 public:
  explicit CurrentItemReader(QAbstractItemView* view) : QObject(view), view_(view) {
    view->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // After the focus event of the list itself, which the screen reader reads first.
    if (watched == view_ && event->type() == QEvent::FocusIn) QTimer::singleShot(0, this, [this] { ReadCurrent(); });
    return false;
  }

 private:
  void ReadCurrent() {
    const QModelIndex current = view_->currentIndex();
    // The focus may have moved on before the timer fired.
    if (!current.isValid() || !view_->hasFocus()) return;
    // Setting the index that is already current would report nothing, so it is cleared first.
    // NoUpdate keeps the selection, but listeners to the current index see both changes.
    view_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    view_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  }

  QAbstractItemView* view_;
};

}  // namespace

void ReadCurrentItemOnFocus(QAbstractItemView* view) { new CurrentItemReader(view); }

namespace {

QString AccessibleText(QWidget* control, QAccessible::Text which) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  // A control without an accessible interface reads as empty text.
  return face == nullptr ? QString() : face->text(which);
}

}  // namespace

QString AccessibleNameOf(QWidget* control) { return AccessibleText(control, QAccessible::Name); }

QString AccessibleDescriptionOf(QWidget* control) {
  return AccessibleText(control, QAccessible::Description);
}

}  // namespace lumetra
