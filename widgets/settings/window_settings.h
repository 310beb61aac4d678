#pragma once

#include <QRect>
#include <optional>

namespace lumetra {

// The settings of the windows' sizes, kept with the program's other settings.

// The text size the student chose (a factor), if any.
std::optional<double> RememberedTextScale();
void RememberTextScale(double factor);

// The frame's place and size when not maximised, and whether it was maximised.
struct FrameGeometry {
  QRect Normal;
  bool Maximized = false;
};
std::optional<FrameGeometry> RememberedFrameGeometry();
void RememberFrameGeometry(const FrameGeometry& geometry);

}  // namespace lumetra
