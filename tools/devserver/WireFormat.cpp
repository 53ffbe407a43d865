// The two frame layouts and the check code, written from the wire format alone so that the
// server checks the client rather than repeating its code.

#include <zlib.h>

#include <string>

#include "devserver/DevServer.h"

namespace devserver {

namespace {

constexpr size_t kServerHeaderLength = 5;

void PutU16(std::vector<uint8_t>& out, size_t value) {
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// A body byte as the check code sees it: 7 bits and never NUL.
uint8_t MapForCheckCode(uint8_t byte) {
  if (byte == 0x00 || byte == 0x80) return 'a';
  if (byte > 0x80) return static_cast<uint8_t>(byte - 0x80);
  return byte;
}

std::vector<uint8_t> Deflate(std::span<const uint8_t> body) {
  uLongf size = compressBound(static_cast<uLong>(body.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, body.data(), static_cast<uLong>(body.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};  // only on memory exhaustion; an empty body is the harmless answer
  }
  out.resize(size);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeServerFrame(uint16_t messageId, std::span<const uint8_t> body,
                                       bool zip) {
  std::vector<uint8_t> deflated;
  if (zip) {
    deflated = Deflate(body);
    body = deflated;
  }
  std::vector<uint8_t> frame;
  frame.reserve(kServerHeaderLength + body.size());
  PutU16(frame, kServerHeaderLength + body.size());  // PutU16 keeps the low 16 bits
  PutU16(frame, messageId);
  frame.push_back(zip ? 1 : 0);
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

uint16_t ComputeCheckCode(uint32_t sequence, uint16_t messageId, std::span<const uint8_t> body,
                          const std::string& salt) {
  std::vector<uint8_t> text;
  text.reserve(body.size() + salt.size() + 20);
  for (uint8_t byte : body) text.push_back(MapForCheckCode(byte));
  const std::string tail = std::to_string(sequence) + "-" + salt + "-" + std::to_string(messageId);
  text.insert(text.end(), tail.begin(), tail.end());
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), text.data(), static_cast<uInt>(text.size()));
  return static_cast<uint16_t>(crc & 0xFFFF);
}

const std::string& SaltForChannel(const ServerSettings& settings) {
  return settings.channel == 11 || settings.channel == 13 ? settings.saltA : settings.saltB;
}

}  // namespace devserver
