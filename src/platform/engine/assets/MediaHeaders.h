#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Readers of the headers of the picture and sound files that assets are made from. Only the
// numbers the headless engine needs are read; the pixel and sample data are not decoded.
namespace engine::media {

struct PngHeader {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colorType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
};

// True for bytes that start like a PNG file.
bool LooksLikePng(const std::vector<uint8_t>& bytes);
// Reads the IHDR chunk (its CRC checked); false with `error` set otherwise.
bool ReadPngHeader(const std::vector<uint8_t>& bytes, PngHeader& out, std::string& error);

struct WavHeader {
  int format = 0;  // 1 PCM, 3 float, 0xFFFE extensible
  int channels = 0;
  int frequency = 0;
  int bitsPerSample = 0;
  uint64_t dataBytes = 0;

  // Sample frames in the data chunk.
  uint64_t Samples() const;
  // data bytes / (channels × bytes per sample × rate).
  double LengthSeconds() const;
};

// Reads the RIFF/WAVE "fmt " and "data" chunks; false with `error` set when a chunk is
// missing, cut short, or describes a format that has no fixed bytes per sample.
bool ReadWavHeader(const std::vector<uint8_t>& bytes, WavHeader& out, std::string& error);

}  // namespace engine::media
