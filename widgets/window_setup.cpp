#include "widgets/window_setup.h"

#include <QFont>
#include <QWidget>

namespace lumetra {

void SetUpWindow(QWidget& window, const char* className, const QString& caption, QSize size) {
  window.setObjectName(className);
  window.setWindowTitle(caption);
  window.setFixedSize(size);
  QFont small = window.font();
  small.setPointSizeF(8.25);
  window.setFont(small);
}

}  // namespace lumetra
