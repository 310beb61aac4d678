/*
 * Shows the keyboard focus on labels by changing their frame or their colours. FocusWatch, an
 * event filter, calls MarkFocus whenever its label gains or loses the focus.
 */
#include "widgets/controls/focus_mark.h"

#include <QEvent>
#include <QLabel>

namespace lumetra {

namespace {

class FocusWatch : public QObject {
 public:
  explicit FocusWatch(QLabel* label) : QObject(label), label_(label) {
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
      MarkFocus(label_, event->type() == QEvent::FocusIn);
    }
    // False lets the label handle the event as well.
    return false;
  }

 private:
  QLabel* label_;
};

}  // namespace

void MarkFocus(QLabel* label, bool focused) {
  if (!label->pixmap().isNull()) {
    // Black on the light picture and on every background of the program, at least 3:1.
    QPalette palette = label->palette();
    // A plain frame is drawn in the WindowText colour.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFrameStyle(focused ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(3);
    return;
  }
  label->setAutoFillBackground(focused);
  label->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Window);
  label->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::WindowText);
}

// The label is the watcher's parent and deletes it. A label that already has the focus stays
// unmarked until the next change.
void ShowFocusOf(QLabel* label) { new FocusWatch(label); }

}  // namespace lumetra
