#pragma once

#include <nettle/md5.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Internal.h"

namespace orvessa {

// Checksums are fed in blocks of this many bytes (1 MiB); files are read through one buffer of
// this size.
inline constexpr size_t kMd5BlockSize = size_t{1} << 20;

// MD5 of the bytes as 32 lower-case hexadecimal digits, the form in which checksums travel.
std::string Md5Hex(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view text);
// A finished 16-byte MD5 digest in the same form, for sums computed piece by piece.
std::string Md5HexOfDigest(std::span<const uint8_t, 16> digest);

// MD5 of the whole file at `path`, read once through one kMd5BlockSize buffer. Throws
// std::runtime_error naming the path when the file cannot be opened or read.
std::string Md5HexOfFile(const std::string& path);

// The MD5 of input that arrives in pieces: HexDigest gives what Md5Hex gives for all the pieces
// joined, and starts a new sum.
class ORVESSA_INTERNAL Md5Stream {
 public:
  Md5Stream();

  // Adds the bytes, kMd5BlockSize at a time.
  void Update(std::span<const uint8_t> bytes);
  std::string HexDigest();

 private:
  md5_ctx context_;
};

}  // namespace orvessa
