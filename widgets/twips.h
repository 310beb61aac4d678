#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumetra {

// Window geometry is documented in twips; 15 twips make one pixel at 96 dpi (Qt scales the pixels
// on high-DPI screens).
constexpr int TwipsPerPixel = 15;

constexpr int Twips(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / TwipsPerPixel; }
inline QPoint TwipsPoint(int left, int top) { return {Twips(left), Twips(top)}; }
inline QSize TwipsSize(int width, int height) { return {Twips(width), Twips(height)}; }
inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace lumetra
