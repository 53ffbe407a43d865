#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// PNG files written byte by byte, for tests that need real pictures: bundle sources, pictures
// served over HTTP.
namespace testing_support {

// One RGBA pixel as 0xRRGGBBAA.
using Rgba = uint32_t;

namespace png_detail {

inline void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline void AppendChunk(std::string& out, const char* type, const std::string& data) {
  AppendBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
  AppendBigEndian(out, static_cast<uint32_t>(crc32(0L, bytes, static_cast<uInt>(typed.size()))));
}

}  // namespace png_detail

// A PNG file (8-bit RGBA, no interlace) of the pixels, given row by row from the top.
inline std::string MakePng(int width, int height, const std::vector<Rgba>& pixelsTopDown) {
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows += '\0';  // filter: none
    for (int x = 0; x < width; ++x) {
      const Rgba pixel = pixelsTopDown[static_cast<size_t>(y) * width + x];
      png_detail::AppendBigEndian(rows, pixel);
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
               reinterpret_cast<const Bytef*>(rows.data()),
               static_cast<uLong>(rows.size())) != Z_OK) {
    throw std::runtime_error("zlib could not pack the picture");
  }
  packed.resize(packedSize);

  std::string header;
  png_detail::AppendBigEndian(header, static_cast<uint32_t>(width));
  png_detail::AppendBigEndian(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // depth 8, RGBA, deflate, filter, no interlace

  std::string png("\x89PNG\r\n\x1a\n", 8);
  png_detail::AppendChunk(png, "IHDR", header);
  png_detail::AppendChunk(png, "IDAT", packed);
  png_detail::AppendChunk(png, "IEND", "");
  return png;
}

// A picture of one colour.
inline std::string PlainPng(int width, int height, Rgba colour) {
  return MakePng(width, height, std::vector<Rgba>(static_cast<size_t>(width * height), colour));
}

}  // namespace testing_support
