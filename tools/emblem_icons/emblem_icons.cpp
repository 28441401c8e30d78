/*
 * Turns a plain PBM block pattern into icon files without an image library. parse_pbm reads the
 * bits into a Pattern, render scales it into a square of Pixel values, and png, ico and svg encode
 * the result. png writes a palette image whose pixel bytes are the Pixel enum values themselves,
 * wrapped in a zlib stream of stored blocks, with the CRC-32 and Adler-32 computed here. ico
 * renders the pattern again for each requested size, storing a 32-bit bitmap with a mask below 256
 * and an embedded PNG from 256 up. svg does no rasterising: it draws one rectangle per horizontal
 * run of black blocks over a white plate.
 */
#include "tools/emblem_icons/emblem_icons.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

namespace closeout::emblem_icons {
namespace {

// Little-endian, low byte first, as the BMP and ICO headers and the stored-block lengths need; the
// casts drop any bits above 16.
void put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}
// Big-endian, most significant byte first, as PNG chunk lengths, CRCs and the zlib Adler-32
// trailer need.
void put32_big(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Table-driven CRC-32 as PNG uses it: polynomial 0xEDB88320, a starting value of all ones and a
// final inversion. The table is built once, on the first call.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// A PNG chunk holds the data length, then the type and the data, then a CRC over the type and data
// only. That is why start marks the offset just after the length.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  put32_big(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32_big(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks: the images are
// small, and this needs no compressor.
std::vector<std::uint8_t> zlib_stored(const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out{0x78, 0x01};
  std::size_t at = 0;
  // A do-while, so empty data still yields one final block of length 0. Blocks hold at most 65535
  // bytes, and the leading byte is 1 only on the last one. For example, 100000 bytes give a block
  // of 65535 marked 0 and then a block of 34465 marked 1.
  do {
    const std::size_t n = std::min<std::size_t>(data.size() - at, 65535);
    out.push_back(at + n == data.size() ? 1 : 0);
    put16(out, static_cast<unsigned>(n));
    // A stored block's LEN is followed by its ones' complement, NLEN.
    put16(out, static_cast<unsigned>(~n & 0xFFFF));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < data.size());
  // Adler-32 over the uncompressed bytes, modulo 65521, with b in the high half.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put32_big(out, (b << 16) | a);
  return out;
}

// The pattern's place in a square of `size`: a margin of 1/16 on each side.
struct Placement {
  int left, top, width, height;
};
// The longer side of the pattern fills room and the other side is scaled by integer division,
// never below 1. Example: size 32 gives margin 2 and room 28; a 20x10 pattern then gets width 28,
// height 28*10/20=14, left (32-28)/2=2 and top (32-14)/2=9.
Placement place(const Pattern& pattern, int size) {
  const int margin = std::max(1, size / 16);
  const int room = size - 2 * margin;
  int width = room, height = room;
  if (pattern.width >= pattern.height) height = std::max(1, room * pattern.height / pattern.width);
  else width = std::max(1, room * pattern.width / pattern.height);
  return {(size - width) / 2, (size - height) / 2, width, height};
}

}  // namespace

bool parse_pbm(std::string_view text, Pattern* pattern, std::string* error) {
  // A comment runs from '#' to the end of its line. The newline itself is kept, so the tokens on
  // either side of it stay apart.
  std::string cleaned;  // comments removed
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    }
    if (i < text.size()) cleaned += text[i];
  }
  std::istringstream in(cleaned);
  std::string magic;
  Pattern result;
  if (!(in >> magic) || magic != "P1") {
    *error = "not a plain PBM (P1) file";
    return false;
  }
  // Each side is capped at 4096, which keeps width*height bounded. Every failure here gives the
  // same message.
  if (!(in >> result.width >> result.height) || result.width <= 0 || result.height <= 0 ||
      result.width > 4096 || result.height > 4096) {
    *error = "no width and height";
    return false;
  }
  char c;
  // `in >> c` skips whitespace, so "0 1 1" and "011" both give three pixels. Reading stops at
  // width*height, and any text after that is ignored.
  while (result.black.size() < static_cast<std::size_t>(result.width) * result.height && in >> c) {
    if (c != '0' && c != '1') {
      *error = std::string("a pixel is '") + c + "', not 0 or 1";
      return false;
    }
    result.black.push_back(c == '1');
  }
  if (result.black.size() != static_cast<std::size_t>(result.width) * result.height) {
    *error = "fewer pixels than width x height";
    return false;
  }
  *pattern = std::move(result);
  return true;
}

std::vector<Pixel> render(const Pattern& pattern, int size) {
  // Every pixel starts clear, so the margin and the area beside a non-square pattern stay
  // transparent.
  std::vector<Pixel> pixels(static_cast<std::size_t>(size) * size, Pixel::clear);
  const Placement p = place(pattern, size);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      // The block under the pixel's centre.
      const int bx = std::min(pattern.width - 1, (2 * x + 1) * pattern.width / (2 * p.width));
      const int by = std::min(pattern.height - 1, (2 * y + 1) * pattern.height / (2 * p.height));
      pixels[static_cast<std::size_t>(p.top + y) * size + p.left + x] =
          pattern.at(bx, by) ? Pixel::black : Pixel::white;
    }
  }
  return pixels;
}

std::vector<std::uint8_t> png(const std::vector<Pixel>& pixels, int size) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32_big(header, static_cast<std::uint32_t>(size));
  put32_big(header, static_cast<std::uint32_t>(size));
  // Bit depth 8, colour type 3 (palette), then zero for compression, filter and interlace.
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit palette indices
  chunk(out, "IHDR", header);
  // The palette order matches the Pixel enum (clear, white, black), so the Pixel values serve
  // directly as indices. tRNS gives alpha 0 to index 0 only; the other entries stay opaque.
  chunk(out, "PLTE", {0, 0, 0, 255, 255, 255, 0, 0, 0});  // clear, white, black
  chunk(out, "tRNS", {0});                               // index 0 transparent
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < size; ++y) {
    // Every scanline starts with a filter-type byte.
    rows.push_back(0);  // no filter
    for (int x = 0; x < size; ++x) rows.push_back(static_cast<std::uint8_t>(pixels[static_cast<std::size_t>(y) * size + x]));
  }
  chunk(out, "IDAT", zlib_stored(rows));
  chunk(out, "IEND", {});
  return out;
}

std::vector<std::uint8_t> ico(const Pattern& pattern, const std::vector<int>& sizes) {
  std::vector<std::vector<std::uint8_t>> images;
  for (int size : sizes) {
    const std::vector<Pixel> pixels = render(pattern, size);
    if (size >= 256) {
      images.push_back(png(pixels, size));
      continue;
    }
    // BITMAPINFOHEADER, the colours bottom-up as BGRA, then the 1-bit mask.
    std::vector<std::uint8_t> bmp;
    put32(bmp, 40);
    put32(bmp, static_cast<std::uint32_t>(size));
    // The bitmap header's height counts both the colour rows and the mask rows.
    put32(bmp, static_cast<std::uint32_t>(2 * size));  // colours and mask
    put16(bmp, 1);
    put16(bmp, 32);
    // Six zero fields: compression, image size, both resolutions and both colour counts.
    for (int i = 0; i < 6; ++i) put32(bmp, 0);
    for (int y = size - 1; y >= 0; --y) {
      for (int x = 0; x < size; ++x) {
        const Pixel p = pixels[static_cast<std::size_t>(y) * size + x];
        const std::uint8_t grey = p == Pixel::white ? 255 : 0;
        bmp.insert(bmp.end(), {grey, grey, grey, static_cast<std::uint8_t>(p == Pixel::clear ? 0 : 255)});
      }
    }
    // Mask rows use one bit per pixel, padded to a multiple of 4 bytes. Size 24 gives (55/32)*4=4
    // bytes; size 48 gives 8 bytes.
    const int mask_row = ((size + 31) / 32) * 4;
    for (int y = size - 1; y >= 0; --y) {
      std::vector<std::uint8_t> row(static_cast<std::size_t>(mask_row), 0);
      for (int x = 0; x < size; ++x) {
        // A set bit marks a clear pixel; the leftmost pixel is the byte's top bit.
        if (pixels[static_cast<std::size_t>(y) * size + x] == Pixel::clear) row[x / 8] |= 0x80 >> (x % 8);
      }
      bmp.insert(bmp.end(), row.begin(), row.end());
    }
    images.push_back(std::move(bmp));
  }
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);  // an icon
  put16(out, static_cast<unsigned>(sizes.size()));
  // Image data begins after the 6-byte header and one 16-byte entry per image. Each entry's offset
  // is that start plus the sizes of the images before it.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Width and height take one byte each, so 256 cannot fit and is written as 0.
    out.push_back(static_cast<std::uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));  // 0 stands for 256
    out.push_back(static_cast<std::uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
    out.push_back(0);
    out.push_back(0);
    put16(out, 1);
    put16(out, 32);
    put32(out, static_cast<std::uint32_t>(images[i].size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const std::vector<std::uint8_t>& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

std::string svg(const Pattern& pattern) {
  // In units of a block: the pattern with a margin, square.
  const int side = std::max(pattern.width, pattern.height) + 4;
  const int left = (side - pattern.width) / 2;
  const int top = (side - pattern.height) / 2;
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"256\" height=\"256\" viewBox=\"0 0 "
      << side << ' ' << side << "\" shape-rendering=\"crispEdges\">\n"
      << "  <title>Closeout History</title>\n"
      << "  <rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << pattern.width << "\" height=\""
      << pattern.height << "\" fill=\"#ffffff\"/>\n";
  // One rectangle per run of black blocks in a row.
  for (int y = 0; y < pattern.height; ++y) {
    // x advances either past one white block or past a whole black run, so each run becomes
    // exactly one rectangle.
    for (int x = 0; x < pattern.width;) {
      if (!pattern.at(x, y)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < pattern.width && pattern.at(end, y)) ++end;
      out << "  <rect x=\"" << left + x << "\" y=\"" << top + y << "\" width=\"" << end - x
          << "\" height=\"1\" fill=\"#000000\"/>\n";
      x = end;
    }
  }
  out << "</svg>\n";
  return out.str();
}

}  // namespace closeout::emblem_icons
