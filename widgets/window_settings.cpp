/*
 * Keeps the text scale and the frame geometry in the user's QSettings store, where each reading
 * function uses the keys its writing partner wrote.
 */
#include "widgets/window_settings.h"

#include <QSettings>

#include "widgets/text_size.h"

namespace lumetra {

namespace {

constexpr const char* TextSizeKey = "Windows/TextSize";
constexpr const char* FrameKey = "Windows/Frame";
constexpr const char* MaximizedKey = "Windows/FrameMaximized";

// Each call opens the store anew; what was set is written out at the latest when the returned
// object is destroyed.
QSettings Settings() {
  return QSettings(QSettings::defaultFormat(), QSettings::UserScope, "Lumetra", "Lumetra");
}

}  // namespace

// A hand-edited value outside the steps' range is ignored.
std::optional<double> RememberedTextScale() {
  bool ok = false;
  const double factor = Settings().value(TextSizeKey).toDouble(&ok);
  // The negated test also refuses NaN, which fails both comparisons.
  if (!ok || !(factor >= SmallestTextScale && factor <= LargestTextScale)) return std::nullopt;
  return factor;
}

void RememberTextScale(double factor) { Settings().setValue(TextSizeKey, factor); }

std::optional<FrameGeometry> RememberedFrameGeometry() {
  QSettings settings = Settings();
  const QRect normal = settings.value(FrameKey).toRect();
  // A missing entry gives a null rectangle, which is not valid.
  if (!normal.isValid()) return std::nullopt;
  return FrameGeometry{normal, settings.value(MaximizedKey).toBool()};
}

void RememberFrameGeometry(const FrameGeometry& geometry) {
  QSettings settings = Settings();
  settings.setValue(FrameKey, geometry.Normal);
  settings.setValue(MaximizedKey, geometry.Maximized);
}

}  // namespace lumetra
