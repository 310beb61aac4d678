#pragma once

#include <QAbstractItemView>
#include <QListWidget>
#include <QStringList>

namespace lumetra::testing {

// The lines of a list box, top down.
inline QStringList ListLines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// The lines of a list over a model, top down, as it shows them.
inline QStringList ListLines(const QAbstractItemView* list) {
  QStringList lines;
  for (int i = 0; i < list->model()->rowCount(); ++i) lines << list->model()->index(i, 0).data().toString();
  return lines;
}

}  // namespace lumetra::testing
