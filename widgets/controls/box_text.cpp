/*
 * Fills a line edit, then moves the cursor back, since setText leaves it at the end.
 */
#include "widgets/controls/box_text.h"

#include <QLineEdit>
#include <QString>

namespace lumetra {

void FillBox(QLineEdit* box, const QString& text) {
  if (box == nullptr) return;
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace lumetra
