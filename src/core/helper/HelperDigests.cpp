#include <zlib.h>

#include <string>

#include "core/helper/CheckCodeSettings.h"
#include "core/helper/Helper.h"
#include "core/helper/Md5Hex.h"
#include "core/helper/TextUnits.h"

namespace orvessa {
namespace {

uLong Crc32(uLong crc, std::string_view text) {
  return crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
}

}  // namespace

uint32_t Helper::GetStrCrc(std::string_view text) {
  // The CRC runs over the text and then the salt suffix, so no buffer is needed and a text of
  // any length digests the same as when the pieces are laid out one after another.
  uLong crc = Crc32(crc32(0L, Z_NULL, 0), text);
  crc = Crc32(crc, "-");
  crc = Crc32(crc, CheckCodeSettings::Current().saltB);
  return static_cast<uint32_t>(crc);
}

std::string Helper::GetStrMd5(std::string_view text) {
  std::string salted(text);
  salted += '-';
  salted += CheckCodeSettings::Current().saltB;
  return Md5Hex(salted);
}

int32_t Helper::GetStrHash(std::string_view text) {
  if (text.empty()) return 0;
  uint32_t even = 5381;
  uint32_t odd = 5381;
  const std::u16string units = TextUnits::ToUtf16(text);
  for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
    uint32_t& accumulator = i % 2 == 0 ? even : odd;
    accumulator = (accumulator * 33u) ^ units[i];
  }
  return static_cast<int32_t>(even + odd * 1566083941u);
}

}  // namespace orvessa
