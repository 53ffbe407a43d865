/*
 * Pulls a few numbers out of PNG and WAV bytes held in memory, checking sizes before any field is
 * read. The small byte readers at the top do no bounds checks, so each caller first proves that
 * the bytes are there. The PNG reader looks at fixed offsets, while the WAV reader walks from
 * chunk to chunk until it meets the sample data. Both fill `out` only on success.
 */
#include "platform/engine/assets/MediaHeaders.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine::media {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The bytes are widened before the shift, since a first byte of 0x80 or more shifted by 24 would
// not fit a signed int. PNG stores its numbers this way round: 00 00 01 00 is 256.
uint32_t ReadBigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// RIFF order, lowest byte first: 44 AC 00 00 is 0xAC44, or 44100.
uint32_t ReadLittleEndian32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint16_t ReadLittleEndian16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Reads four bytes at `p` unconditionally, so the caller must have checked that they exist.
bool IsTag(const uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

}  // namespace

bool LooksLikePng(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= kPngSignature.size() &&
         std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

bool ReadPngHeader(const std::vector<uint8_t>& bytes, PngHeader& out, std::string& error) {
  // Signature (8), IHDR length (4), "IHDR" (4), 13 bytes of header, CRC (4).
  constexpr size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4;
  if (!LooksLikePng(bytes)) {
    error = "not a PNG file";
    return false;
  }
  if (bytes.size() < kHeaderEnd) {
    error = "PNG file cut short before the end of its header";
    return false;
  }
  const uint8_t* chunk = bytes.data() + 8;
  // `chunk` points at the length field, the type follows at +4 and the data at +8.
  if (ReadBigEndian32(chunk) != 13 || !IsTag(chunk + 4, "IHDR")) {
    error = "PNG file does not start with an IHDR chunk";
    return false;
  }
  // A PNG chunk's CRC covers its type and data but not its length, hence 17 bytes starting at the
  // tag. The stored value follows them.
  const uint32_t crc = static_cast<uint32_t>(crc32(0L, chunk + 4, 4 + 13));
  if (crc != ReadBigEndian32(chunk + 4 + 4 + 13)) {
    error = "PNG header fails its CRC check";
    return false;
  }
  const uint8_t* header = chunk + 8;
  const uint32_t width = ReadBigEndian32(header);
  const uint32_t height = ReadBigEndian32(header + 4);
  // PNG limits both sides to 2^31 - 1, which also makes the casts to int below lossless.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
    error = "PNG size " + std::to_string(width) + "x" + std::to_string(height) + " is not valid";
    return false;
  }
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.bitDepth = header[8];
  out.colorType = header[9];
  return true;
}

// Whole frames only, a partial last frame is dropped. With 2 channels of 16 bits a frame is 4
// bytes, so 176400 data bytes are 44100 frames. An unfilled header gives 0 instead of dividing by
// zero.
uint64_t WavHeader::Samples() const {
  const uint64_t frameBytes = static_cast<uint64_t>(channels) * (bitsPerSample / 8);
  return frameBytes ? dataBytes / frameBytes : 0;
}

// Computed from the bytes, not from Samples(), so a partial frame still counts. The 176400 bytes
// above at 44100 Hz last 1.0 second.
double WavHeader::LengthSeconds() const {
  const int wholeBytesPerSample = bitsPerSample / 8;
  const double bytesPerSecond =
      static_cast<double>(channels) * wholeBytesPerSample * static_cast<double>(frequency);
  return bytesPerSecond > 0 ? static_cast<double>(dataBytes) / bytesPerSecond : 0.0;
}

bool ReadWavHeader(const std::vector<uint8_t>& bytes, WavHeader& out, std::string& error) {
  if (bytes.size() < 12 || !IsTag(bytes.data(), "RIFF") || !IsTag(bytes.data() + 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  WavHeader header;
  bool haveFormat = false;
  size_t offset = 12;
  // Each pass needs a full 8-byte chunk header. Unknown chunks are skipped by size: one of 7 bytes
  // moves the offset by 8 + 7 + 1 = 16. A size that leads past the end simply ends the loop.
  while (offset + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + offset;
    const uint64_t size = ReadLittleEndian32(chunk + 4);
    // Cannot wrap below zero, as the loop condition guarantees the 8 bytes taken off here.
    const uint64_t available = bytes.size() - offset - 8;
    if (IsTag(chunk, "fmt ")) {
      // The last field read below ends at chunk + 24, which is the chunk header plus these 16
      // bytes. Longer "fmt " chunks are accepted and their extra bytes ignored.
      if (size < 16 || size > available) {
        error = "WAVE \"fmt \" chunk is cut short";
        return false;
      }
      header.format = ReadLittleEndian16(chunk + 8);
      header.channels = ReadLittleEndian16(chunk + 10);
      // Dropping the top bit keeps the value from turning negative as an int.
      header.frequency = static_cast<int>(ReadLittleEndian32(chunk + 12) & 0x7FFFFFFF);
      header.bitsPerSample = ReadLittleEndian16(chunk + 22);
      haveFormat = true;
    } else if (IsTag(chunk, "data")) {
      if (!haveFormat) {
        error = "WAVE \"data\" chunk comes before its \"fmt \" chunk";
        return false;
      }
      if (size > available) {
        error = "WAVE \"data\" chunk runs past the end of the file";
        return false;
      }
      header.dataBytes = size;
      // The format is judged only here, once the sample data is found. Bits must be a multiple of
      // 8, because Samples() and LengthSeconds() divide by whole bytes: 12 bits would count as 1
      // byte.
      const bool knownFormat = header.format == 1 || header.format == 3 || header.format == 0xFFFE;
      if (!knownFormat || header.channels <= 0 || header.frequency <= 0 ||
          header.bitsPerSample <= 0 || header.bitsPerSample % 8 != 0) {
        error = "WAVE format " + std::to_string(header.format) + " with " +
                std::to_string(header.channels) + " channels, " + std::to_string(header.frequency) +
                " Hz, " + std::to_string(header.bitsPerSample) + " bits is not supported";
        return false;
      }
      out = header;
      return true;
    }
    // Chunks are padded to an even size.
    offset += 8 + static_cast<size_t>(size) + (size & 1);
  }
  error = haveFormat ? "WAVE file has no \"data\" chunk" : "WAVE file has no \"fmt \" chunk";
  return false;
}

}  // namespace engine::media
