#include "widgets/controls/window_places.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumetra {

namespace {

std::int64_t Covered(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : static_cast<std::int64_t>(both.width()) * both.height();
}

std::int64_t Covered(const QRect& window, const QList<QRect>& rects) {
  std::int64_t total = 0;
  for (const QRect& rect : rects) total += Covered(window, rect);
  return total;
}

// The title bar's strip: a frame is reachable when enough of it is on a screen.
constexpr int TitleStrip = 30;
constexpr int TitleOnScreen = 100;

// The screen that shows the whole height of the frame's title bar and enough of its width, if any.
const QRect* ScreenOfTitle(const QRect& frame, const QList<QRect>& screens) {
  const QRect title(frame.left(), frame.top(), frame.width(), TitleStrip);
  for (const QRect& screen : screens) {
    const QRect seen = title.intersected(screen);
    if (seen.height() == TitleStrip && seen.width() >= std::min(TitleOnScreen, frame.width())) {
      return &screen;
    }
  }
  return nullptr;
}

}  // namespace

QRect KeptInside(QRect window, QRect area) {
  if (window.right() > area.right()) window.moveRight(area.right());
  if (window.bottom() > area.bottom()) window.moveBottom(area.bottom());
  if (window.left() < area.left()) window.moveLeft(area.left());
  if (window.top() < area.top()) window.moveTop(area.top());
  return window;
}

QPoint CentredOver(QSize window, QRect owner, QRect available) {
  QRect place(QPoint(), window);
  place.moveCenter(owner.center());
  return KeptInside(place, available).topLeft();
}

QRect ChooseFrameRect(const std::optional<QRect>& remembered, const QList<QRect>& screens,
                      QRect primary, QSize wanted) {
  const QRect* screen =
      remembered && remembered->isValid() ? ScreenOfTitle(*remembered, screens) : nullptr;
  if (screen != nullptr) {
    return KeptInside(QRect(remembered->topLeft(), remembered->size().boundedTo(screen->size())),
                      *screen);
  }
  QRect frame(QPoint(), wanted.boundedTo(primary.size()));
  frame.moveCenter(primary.center());
  return KeptInside(frame, primary);
}

namespace {

// The place of a window of `size` in `area` whose cost is least; of equal costs, the one nearest
// `anchor`, which is tried exactly (the grid of places to try may pass beside it).
template <typename Cost>
QPoint LeastCostPlace(QRect area, QSize size, QPoint anchor, Cost cost) {
  constexpr int Step = 8;
  const int lastLeft = std::max(area.left(), area.right() + 1 - size.width());
  const int lastTop = std::max(area.top(), area.bottom() + 1 - size.height());
  QPoint best = area.topLeft();
  std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
  std::int64_t bestDistance = 0;
  auto consider = [&](int left, int top) {
    const QRect place(QPoint(left, top), size);
    const std::int64_t placeCost = cost(place);
    const QPoint off = place.topLeft() - anchor;
    const std::int64_t distance = std::int64_t{off.x()} * off.x() + std::int64_t{off.y()} * off.y();
    if (placeCost < bestCost || (placeCost == bestCost && distance < bestDistance)) {
      best = place.topLeft();
      bestCost = placeCost;
      bestDistance = distance;
    }
  };
  for (int top = area.top(); top <= lastTop; top += Step) {
    for (int left = area.left(); left <= lastLeft; left += Step) consider(left, top);
    consider(lastLeft, top);
  }
  for (int left = area.left(); left <= lastLeft; left += Step) consider(left, lastTop);
  consider(lastLeft, lastTop);
  if (anchor.x() <= lastLeft) consider(std::max(anchor.x(), area.left()), std::clamp(anchor.y(), area.top(), lastTop));
  return best;
}

}  // namespace

QPoint PlaceTool(QRect area, QSize tool, const WorkInView& work) {
  const QPoint beside(work.Template.right() + 1 + 4, work.Template.top());
  // Guide, Done, the answer box and the palette weigh more than any amount of the rest.
  return LeastCostPlace(area, tool, beside, [&work](const QRect& place) {
    return Covered(place, work.KeepClear) * (std::int64_t{1} << 32) + Covered(place, work.Template) +
           Covered(place, work.Others);
  });
}

QPoint PlaceClearOf(QRect wanted, const QList<QRect>& keepClear, QRect available) {
  const auto covered = [&keepClear](const QRect& place) {
    return Covered(place.marginsAdded(WindowDecoration), keepClear);
  };
  if (covered(wanted) == 0) return wanted.topLeft();
  const QRect room = available.marginsRemoved(WindowDecoration);
  return LeastCostPlace(room, wanted.size(), wanted.topLeft(), covered);
}

}  // namespace lumetra
