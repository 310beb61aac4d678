#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace lumetra {

// Where windows go: plain geometry, so that every rule can be tried on any screen.

// The window moved (not resized) into the area as far as it fits; one larger than the area keeps
// its top left corner in it.
QRect KeptInside(QRect window, QRect area);

// The place of a window of the given size centred over the owner, kept inside the available area.
QPoint CentredOver(QSize window, QRect owner, QRect available);

// The frame's normal place and size. A remembered one is used when its top edge, where the title
// bar is, lies on one of the screens (its size kept within that screen); otherwise the wanted
// size, within the primary screen, centred on it.
QRect ChooseFrameRect(const std::optional<QRect>& remembered, const QList<QRect>& screens,
                      QRect primary, QSize wanted);

// What a tool must not hide and what it had better not hide, in the frame's client area.
struct WorkInView {
  QRect Template;            // the workspace window
  QList<QRect> KeepClear;    // Guide, Done, the answer box and the topic palette
  QList<QRect> Others;       // the other windows open in the frame
};

// The place of a tool in the client area: beside the template where there is room; otherwise the
// place that covers the least of Guide, Done, the answer box and the palette, then of the
// template and the other windows; of equal places, the one nearest the template's right side.
QPoint PlaceTool(QRect area, QSize tool, const WorkInView& work);

// What a window manager puts around a top-level window: its title bar and borders.
inline constexpr QMargins WindowDecoration(4, 30, 4, 4);

// The place of a dialog that would go at `wanted` (its top left corner, without the window
// manager's frame): there when neither the dialog nor its frame covers any of `keepClear`;
// otherwise the nearest place within the available area that covers none of them, or, where there
// is none, the least of them.
QPoint PlaceClearOf(QRect wanted, const QList<QRect>& keepClear, QRect available);

}  // namespace lumetra
