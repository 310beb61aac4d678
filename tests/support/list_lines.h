#pragma once

#include <QListWidget>
#include <QStringList>

namespace lumetra::testing {

// The lines of a list box, top down.
inline QStringList ListLines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

}  // namespace lumetra::testing
