#pragma once
// The window layouts are given in twips (1/1440 inch); at 96 dots per inch,
// 15 twips make one device-independent pixel.

#include <QRect>

constexpr int twips_to_pixels(int twips) { return twips / 15; }

constexpr QRect twips_rect(int left, int top, int width, int height) {
  return QRect(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
               twips_to_pixels(height));
}
