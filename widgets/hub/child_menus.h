#pragma once

#include <QList>
#include <QMenu>

namespace lumetra {

// A child window of the frame that brings its own menus: while it is the active child, the
// frame's menu bar shows them, as a multiple-document program does.
class ChildMenus {
 public:
  virtual ~ChildMenus() = default;
  virtual QList<QMenu*> Menus() const = 0;
};

}  // namespace lumetra
