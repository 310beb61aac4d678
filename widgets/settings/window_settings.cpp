/*
 * Reads and writes the remembered text scale and frame geometry through ProgramSettings, each pair
 * of functions sharing its keys.
 */
#include "widgets/settings/window_settings.h"

#include "widgets/settings/program_settings.h"
#include "widgets/settings/text_size.h"

namespace lumetra {

namespace {

constexpr const char* TextSizeKey = "Windows/TextSize";
constexpr const char* FrameKey = "Windows/Frame";
constexpr const char* MaximizedKey = "Windows/FrameMaximized";

}  // namespace

// A hand-edited value outside the steps' range is ignored.
std::optional<double> RememberedTextScale() {
  bool ok = false;
  const double factor = ProgramSettings::Value(TextSizeKey).toDouble(&ok);
  // The range test is negated as a whole so that NaN, which fails both comparisons, is refused
  // too.
  if (!ok || !(factor >= SmallestTextScale && factor <= LargestTextScale)) return std::nullopt;
  return factor;
}

void RememberTextScale(double factor) { ProgramSettings::Store(TextSizeKey, factor); }

std::optional<FrameGeometry> RememberedFrameGeometry() {
  const QRect normal = ProgramSettings::Value(FrameKey).toRect();
  // A missing or unreadable entry converts to a null rectangle, which is not valid, so the
  // maximised flag is never returned without a place.
  if (!normal.isValid()) return std::nullopt;
  return FrameGeometry{normal, ProgramSettings::Value(MaximizedKey).toBool()};
}

void RememberFrameGeometry(const FrameGeometry& geometry) {
  ProgramSettings::Store(FrameKey, geometry.Normal);
  ProgramSettings::Store(MaximizedKey, geometry.Maximized);
}

}  // namespace lumetra
