/*
 * Turns bytes, text or a whole file into 32 hexadecimal digits by way of a running nettle MD5
 * context. The one-shot functions each fill a local Md5Stream and then ask it for the digits,
 * which Md5HexOfDigest spells out. Empty input never reaches md5_update and gives the MD5 of zero
 * bytes.
 */
#include "core/helper/Md5Hex.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orvessa {

Md5Stream::Md5Stream() {
  md5_init(&context_);
}

void Md5Stream::Update(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const size_t block = std::min(bytes.size(), kMd5BlockSize);
    md5_update(&context_, block, bytes.data());
    bytes = bytes.subspan(block);
  }
}

std::string Md5Stream::HexDigest() {
  uint8_t digest[MD5_DIGEST_SIZE];
  // Digesting also starts the context afresh.
  md5_digest(&context_, sizeof digest, digest);
  return Md5HexOfDigest(std::span<const uint8_t, MD5_DIGEST_SIZE>(digest));
}

std::string Md5HexOfDigest(std::span<const uint8_t, 16> digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(2 * digest.size(), '0');
  for (size_t i = 0; i < digest.size(); ++i) {
    // The high half of the byte comes first: 0x0a becomes '0' then 'a', so small bytes keep their
    // leading zero.
    text[2 * i] = kDigits[digest[i] >> 4];
    text[2 * i + 1] = kDigits[digest[i] & 0xf];
  }
  return text;
}

std::string Md5Hex(std::span<const uint8_t> bytes) {
  Md5Stream stream;
  stream.Update(bytes);
  return stream.HexDigest();
}

std::string Md5Hex(std::string_view text) {
  return Md5Hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Md5HexOfFile(const std::string& path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    throw std::runtime_error("cannot open '" + path + "' for its MD5: " + std::strerror(errno));
  }
  Md5Stream stream;
  std::vector<uint8_t> buffer(kMd5BlockSize);
  for (;;) {
    const size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get());
    stream.Update(std::span(buffer.data(), read));
    // A short count means end of file or a read error, which ferror tells apart after the loop. A
    // file of exactly one buffer needs a second read, which returns 0.
    if (read < buffer.size()) break;
  }
  if (std::ferror(file.get())) {
    throw std::runtime_error("cannot read '" + path + "' for its MD5");
  }
  return stream.HexDigest();
}

}  // namespace orvessa
