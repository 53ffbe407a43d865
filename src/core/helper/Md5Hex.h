#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvessa {

// MD5 of the bytes as 32 lower-case hexadecimal digits, the form in which checksums travel.
std::string Md5Hex(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view text);
// A finished 16-byte MD5 digest in the same form, for sums computed piece by piece.
std::string Md5HexOfDigest(std::span<const uint8_t, 16> digest);

}  // namespace orvessa
