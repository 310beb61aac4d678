#pragma once

#include <QMdiArea>
#include <QRect>
#include <QWidget>
#include <cstdlib>

namespace lumetra {

// How far a window's centre lies from the centre of the window it opened over, in pixels along
// both axes together.
inline int OffCentre(const QWidget& window, const QWidget& over) {
  const QPoint off = window.geometry().center() - over.geometry().center();
  return std::abs(off.x()) + std::abs(off.y());
}

// A control's rectangle in the frame's client area, where the child windows are placed.
inline QRect InClientArea(const QWidget& control, const QMdiArea& area) {
  return {control.mapTo(area.viewport(), QPoint()), control.size()};
}

}  // namespace lumetra
