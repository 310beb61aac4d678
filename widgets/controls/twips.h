#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace lumetra {

// Window geometry is documented in twips; 15 twips make one pixel at 96 dpi and a text size of
// 100 % (Qt scales the pixels on high-DPI screens). The text size multiplies every place, size and
// font of the windows, so they grow together.
constexpr int TwipsPerPixel = 15;

// The text size of the run as a factor (1 = 100 %). Set once before the first window is made, by
// SetTextScale (widgets/settings/text_size.h), which grows the application's type with it.
double TextScale();
void StoreTextScale(double factor);

// Pixels, unrounded, for a length in twips at the text size; and back.
inline double PixelsOfTwips(double twips) { return twips * TextScale() / TwipsPerPixel; }
inline double TwipsOfPixels(double pixels) { return pixels * TwipsPerPixel / TextScale(); }

inline int Twips(int twips) { return static_cast<int>(std::lround(PixelsOfTwips(twips))); }
inline QPoint TwipsPoint(int left, int top) { return {Twips(left), Twips(top)}; }
inline QSize TwipsSize(int width, int height) { return {Twips(width), Twips(height)}; }
inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsPoint(left, top), TwipsSize(width, height)};
}

// A font's documented size at the text size; above 100 % rounded down to whole pixels at 96 dpi,
// since type that grew a fraction of a pixel more than the places around it would be cut.
inline double ScaledPoints(double points) {
  constexpr double PixelsPerPoint = 96.0 / 72.0;
  if (TextScale() == 1.0) return points;
  return std::floor(points * TextScale() * PixelsPerPoint + 1e-6) / PixelsPerPoint;
}
inline int ScaledPixels(int pixels) { return static_cast<int>(std::lround(pixels * TextScale())); }

}  // namespace lumetra
