#pragma once
// The program's icon, made from the block pattern of the criteria window's
// emblem (src/criteria_window/emblem.pbm) at build time: PNG files of each
// size for desktops, an SVG, and an ICO for Windows. Black blocks on a white
// plate, centred on a transparent square. Plain C++, no libraries.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace closeout::emblem_icons {

// A plain PBM ("P1"): width x height bits, 1 for black.
struct Pattern {
  int width = 0;
  int height = 0;
  std::vector<bool> black;  // row by row
  bool at(int x, int y) const { return black[static_cast<std::size_t>(y) * width + x]; }
};

// Parses a plain PBM; false and *error on anything else.
bool parse_pbm(std::string_view text, Pattern* pattern, std::string* error);

enum class Pixel : std::uint8_t { clear, white, black };

// The icon as size x size pixels, row by row: the pattern scaled to fit
// with a margin, each pixel the block under its centre, on a white plate of
// the pattern's shape.
std::vector<Pixel> render(const Pattern& pattern, int size);

std::vector<std::uint8_t> png(const std::vector<Pixel>& pixels, int size);
// Windows icon with one image per size: 32-bit bitmaps, and PNG for 256.
std::vector<std::uint8_t> ico(const Pattern& pattern, const std::vector<int>& sizes);
std::string svg(const Pattern& pattern);

}  // namespace closeout::emblem_icons
