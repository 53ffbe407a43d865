/*
 * Reads and writes big-endian integers by shifting, so host byte order plays no part, and renders
 * bytes as diagnostic text. Both readers check their range first and throw before touching a byte;
 * both dumps share one loop and differ in how a value is written and where lines break.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"

namespace orvessa {
namespace {

[[noreturn]] void OutOfRange(size_t length, int32_t requested) {
  throw std::out_of_range(
      Format("Out of range, in byte array. len:{0} req:{1}", length, requested));
}

bool Holds(std::span<const uint8_t> bytes, int32_t start, size_t width) {
  // The sign test must come first: -1 cast to size_t is the largest value, and adding a width of 2
  // would wrap to 1 and pass.
  return start >= 0 && static_cast<size_t>(start) + width <= bytes.size();
}

// How many bytes a dump shows: all of them, or at most `count` when it is positive.
size_t DumpLength(std::span<const uint8_t> bytes, int32_t count) {
  return count > 0 ? std::min(bytes.size(), static_cast<size_t>(count)) : bytes.size();
}

// "{ " v0 " ," v1 " ," ... vn " }\n", with a line break after every index i >= 1 that is a
// multiple of `wrap` (wrap 0: none).
template <class WriteValue>
std::string Dump(std::span<const uint8_t> bytes, int32_t count, int32_t wrap, WriteValue write) {
  const size_t length = DumpLength(bytes, count);
  std::string text = "{ ";
  text.reserve(length * 7 + 4);
  for (size_t i = 0; i < length; ++i) {
    write(text, bytes[i]);
    if (i + 1 < length) text += " ,";
    if (wrap > 0 && i >= 1 && i % static_cast<size_t>(wrap) == 0) text += '\n';
  }
  text += " }\n";
  return text;
}

}  // namespace

uint16_t Helper::ReadUInt16(std::span<const uint8_t> bytes, int32_t start) {
  if (!Holds(bytes, start, 2)) OutOfRange(bytes.size(), start);
  // The shift happens in int, so no high bits are lost: 0x12, 0x34 gives 0x1234.
  return static_cast<uint16_t>(bytes[start] << 8 | bytes[start + 1]);
}

uint8_t Helper::ReadByte(std::span<const uint8_t> bytes, int32_t start) {
  if (!Holds(bytes, start, 1)) OutOfRange(bytes.size(), start);
  return bytes[start];
}

Bytes Helper::WriteUShort(uint16_t value) {
  return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

Bytes Helper::WriteInt(int32_t value) {
  // Shifting the unsigned pattern keeps negatives exact: -2 becomes FF FF FF FE.
  const auto bits = static_cast<uint32_t>(value);
  return {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
}

std::string Helper::ToHexString(std::span<const uint8_t> bytes, int32_t count, int32_t wrap) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return Dump(bytes, count, wrap, [](std::string& text, uint8_t byte) {
    text += "0x";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  });
}

std::string Helper::ToCharString(std::span<const uint8_t> bytes, int32_t count) {
  return Dump(bytes, count, 16,
              [](std::string& text, uint8_t byte) { text += std::to_string(byte); });
}

}  // namespace orvessa
