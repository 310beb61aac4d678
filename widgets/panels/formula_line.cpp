/*
 * Watches the four boxes of a formula line, and the operator symbols beside it, through one event
 * filter. Returning false lets the box go on to handle the event itself, after the filter's own
 * change; returning true ends the event there. A drop on a box and a key on a symbol both end in
 * DropOn, which replaces the text. Texts then hands the four contents to the sheet arithmetic.
 */
#include "widgets/panels/formula_line.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include "widgets/controls/box_text.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/focus_mark.h"
#include "widgets/controls/language.h"
#include "widgets/controls/text_colours.h"
#include "widgets/controls/window_setup.h"

namespace lumetra {

namespace {

// Tab moves the focus on; it is no key typed into a box.
bool MovesFocus(const QEvent* event) {
  // The cast holds for key events only, so callers check the event type first.
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

void ToUpper(QLineEdit* box) {
  const QString upper = box->text().toUpper();
  // Leaves a box that is already upper case alone, since setting its text would drop the selection
  // and undo history.
  if (upper == box->text()) return;
  // Setting the text moves the cursor to the end, so its place is kept and put back.
  const int cursor = box->cursorPosition();
  box->setText(upper);
  box->setCursorPosition(cursor);
}

}  // namespace

FormulaLine::FormulaLine(QLineEdit* target, QLineEdit* first, QLineEdit* operation,
                         QLineEdit* second, QObject* parent)
    : QObject(parent), target_(target), first_(first), operation_(operation), second_(second) {
  // The boxes belong to their window; this object only watches them.
  for (QLineEdit* box : {target_, first_, operation_, second_}) box->installEventFilter(this);
}

FormulaTexts FormulaLine::Texts() const {
  // Only the second operand can be a typed number, so it alone goes through TypedNumber.
  return {target_->text().toStdString(), first_->text().toStdString(),
          operation_->text().toStdString(), TypedNumber(second_->text())};
}

void FormulaLine::DropOn(QLineEdit* box, const QString& text) {
  // A box that is not one of the four is ignored.
  if (box != nullptr && BoxOf(box) == box) FillBox(box, text);
}

QLineEdit* FormulaLine::BoxOf(const QObject* watched) const {
  for (QLineEdit* box : {target_, first_, operation_, second_}) {
    if (watched == box) return box;
  }
  return nullptr;
}

void FormulaLine::TakeSymbolsByKey(std::initializer_list<DragLabel*> symbols) {
  for (DragLabel* symbol : symbols) {
    symbols_.push_back(symbol);
    symbol->installEventFilter(this);
  }
}

bool FormulaLine::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (DragLabel* symbol : symbols_) {
      if (watched == symbol && IsPressKey(static_cast<QKeyEvent*>(event)->key())) {
        DropOn(operation_, symbol->text());
        // The key is used up here, so the symbol does not handle it as well.
        return true;
      }
    }
  }
  QLineEdit* box = BoxOf(watched);
  if (box == nullptr) return false;
  const bool letterBox = box == target_ || box == first_;
  switch (event->type()) {
    case QEvent::KeyPress:
      // This runs before the box sees the key: with A in the box, pressing b empties it, the box
      // then inserts b, and the release makes it B. Tab is excepted, or passing through would wipe
      // the letter.
      if (letterBox && !MovesFocus(event)) box->clear();
      return false;
    case QEvent::KeyRelease:
      if (letterBox || box == second_) ToUpper(box);
      return false;
    case QEvent::MouseButtonPress:
      if (box == operation_) box->clear();
      return false;
    case QEvent::DragEnter:
    // A drag enter event is also a drag move event, so one cast serves both.
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (drag->mimeData()->hasText()) drag->acceptProposedAction();
      else drag->ignore();
      // Keeps the box's own drag handling out, which would insert the text at the cursor instead
      // of replacing the contents.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->mimeData()->hasText()) {
        DropOn(box, drop->mimeData()->text());
        drop->acceptProposedAction();
      }
      return true;
    }
    default:
      return false;
  }
}

// The Space key works once the symbol has also been given to TakeSymbolsByKey; dragging does not
// depend on that.
DragLabel* OperatorSymbol(QWidget* parent, const char* name, const QString& symbol,
                          const QRect& place) {
  auto* label = new DragLabel(symbol, parent);
  label->setObjectName(name);
  label->setAccessibleDescription(
      FormulaLine::tr("Operator sign: drag it, or press Space, to put it in the operation box"));
  label->setGeometry(place);
  // Key presses reach the filter only while the symbol has the focus, which Tab gives it.
  label->setFocusPolicy(Qt::TabFocus);
  ShowFocusOf(label);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  // A label does not paint its background by default, so the white below needs this.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, ReadableRed);
  label->setPalette(palette);
  label->setCursor(Qt::OpenHandCursor);
  return label;
}

}  // namespace lumetra
