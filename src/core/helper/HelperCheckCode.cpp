#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "core/helper/CheckCodeSettings.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"

namespace orvessa {
namespace {

// The scratch buffer of the check code: the mapped body followed by the salted text. Shared by
// every call so that sending a frame allocates nothing (main thread only).
constexpr size_t kCrcBufferSize = 66559;
std::array<uint8_t, kCrcBufferSize>& CrcBuffer() {
  static std::array<uint8_t, kCrcBufferSize> buffer;
  return buffer;
}

// Every body byte becomes a 7-bit character other than NUL: the top bit is dropped, and the
// two bytes that would then be NUL (0x00, 0x80) become 'a'.
inline uint8_t MapBodyByte(uint8_t byte) {
  const uint8_t low = byte & 0x7f;
  return low == 0 ? uint8_t{0x61} : low;
}

// The same mapping eight bytes at a time. After masking, every byte is at most 0x7F, so adding
// 0x7F to each byte sets its top bit exactly when it was not zero and never carries into the
// next byte; the zero bytes then receive 0x61.
inline uint64_t MapBodyWord(uint64_t word) {
  constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
  constexpr uint64_t kTop = 0x8080808080808080ull;
  const uint64_t low = word & kLow7;
  const uint64_t zeroTops = ~(low + kLow7) & kTop;
  return low | (zeroTops >> 7) * 0x61;
}

void MapBody(const uint8_t* in, uint8_t* out, size_t count) {
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, in + i, 8);
    word = MapBodyWord(word);
    std::memcpy(out + i, &word, 8);
  }
  for (; i < count; ++i) out[i] = MapBodyByte(in[i]);
}

bool UsesSaltA(int32_t channel) {
  return channel == 11 || channel == 13;
}

}  // namespace

uint16_t Helper::MakeCrcCode(uint32_t sequence, uint16_t messageId, std::span<const uint8_t> body,
                             int32_t count) {
  if (count == -1) count = static_cast<int32_t>(std::min<size_t>(body.size(), INT32_MAX));
  const std::string& salt =
      UsesSaltA(Channel) ? CheckCodeSettings::Current().saltA : CheckCodeSettings::Current().saltB;
  // Decimal sequence, '-', salt, '-', decimal id: at most 10 + 1 + salt + 1 + 5 bytes.
  const size_t longestText = 17 + salt.size();
  if (count < 0 || static_cast<size_t>(count) > body.size() || count > MaxFrameBodyLength ||
      static_cast<size_t>(count) + longestText > kCrcBufferSize) {
    Log::Error(
        "MakeCrcCode: refused a body count of {0} (body of {1} bytes, a frame holds at "
        "most {2})",
        count, body.size(), MaxFrameBodyLength);
    throw std::length_error("MakeCrcCode: the body does not fit a frame");
  }

  std::array<uint8_t, kCrcBufferSize>& buffer = CrcBuffer();
  uint8_t* out = buffer.data();
  MapBody(body.data(), out, static_cast<size_t>(count));

  char* text = reinterpret_cast<char*>(out + count);
  char* const textEnd = reinterpret_cast<char*>(buffer.data() + kCrcBufferSize);
  text = std::to_chars(text, textEnd, sequence).ptr;
  *text++ = '-';
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result): a counted text, never a C string.
  std::memcpy(text, salt.data(), salt.size());
  text += salt.size();
  *text++ = '-';
  text = std::to_chars(text, textEnd, messageId).ptr;

  const size_t length = static_cast<size_t>(reinterpret_cast<uint8_t*>(text) - out);
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), out, static_cast<uInt>(length));
  return static_cast<uint16_t>(crc & 0xffffu);
}

}  // namespace orvessa
