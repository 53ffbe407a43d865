/*
 * Builds the log lines for frames in both directions. A body is scanned first: if all of it is
 * printable, CutText shortens it by whole characters, otherwise CutHex shows its first bytes as
 * digits. A single line feed is therefore enough to turn the whole body into hex.
 */
#include "devserver/FrameLog.h"

#include <optional>

namespace devserver {

namespace {

// Length of the UTF-8 sequence starting at `at` when it encodes a printable character, else
// empty. Control characters (C0, DEL, C1) are not printable: they would garble a log line.
std::optional<size_t> PrintableCharacterAt(std::span<const uint8_t> bytes, size_t at) {
  const uint8_t lead = bytes[at];
  if (lead < 0x20 || lead == 0x7F) return std::nullopt;
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + length > bytes.size()) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if ((bytes[at + i] & 0xC0) != 0x80) return std::nullopt;
    // Each further byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, which is 0xE9.
    code = (code << 6) | (bytes[at + i] & 0x3F);
  }
  // Indexed by length: the smallest code that needs so many bytes. C0 80 decodes to 0, below 0x80,
  // and is refused.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF) return std::nullopt;  // overlong, too big
  if (code >= 0xD800 && code <= 0xDFFF) return std::nullopt;             // surrogate halves
  if (code < 0xA0) return std::nullopt;                                  // C1 controls
  return length;
}

bool IsPrintableText(std::span<const uint8_t> bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const std::optional<size_t> length = PrintableCharacterAt(bytes, at);
    if (!length) return false;
    at += *length;
  }
  return true;
}

std::string CutText(std::span<const uint8_t> bytes) {
  std::string text;
  size_t characters = 0;
  for (size_t at = 0; at < bytes.size() && characters < kLoggedBodyCharacters; ++characters) {
    // Dereferenced without a test, so the bytes must have passed IsPrintableText.
    const size_t length = *PrintableCharacterAt(bytes, at);
    text.append(reinterpret_cast<const char*>(bytes.data() + at), length);
    at += length;
  }
  return text;
}

std::string CutHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // Two digits stand for a byte, so 80 characters show 40 bytes and no byte is cut in half.
  for (size_t i = 0; i < bytes.size() && text.size() + 2 <= kLoggedBodyCharacters; ++i) {
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return text;
}

std::string WithBody(std::string line, std::span<const uint8_t> body) {
  // Without this test an empty body would leave a blank at the end of the line.
  if (!body.empty()) line += " " + DescribeBody(body);
  return line;
}

}  // namespace

std::string DescribeBody(std::span<const uint8_t> body) {
  return IsPrintableText(body) ? CutText(body) : CutHex(body);
}

std::string DescribeClientFrame(const ClientFrame& frame) {
  return WithBody("<- id=" + std::to_string(frame.messageId) +
                      " seq=" + std::to_string(frame.sequence) +
                      " check=" + (frame.checkCodeValid ? "ok" : "BAD") +
                      " len=" + std::to_string(frame.body.size()),
                  frame.body);
}

std::string DescribeSentFrame(uint16_t messageId, std::span<const uint8_t> body, bool zip) {
  return WithBody("-> id=" + std::to_string(messageId) + " zip=" + (zip ? "1" : "0") +
                      " len=" + std::to_string(body.size()),
                  body);
}

std::string DescribeSentRaw(std::span<const uint8_t> bytes) {
  // Raw bytes are shown as hex even when they happen to be printable.
  return "-> raw len=" + std::to_string(bytes.size()) + " " + CutHex(bytes);
}

}  // namespace devserver
