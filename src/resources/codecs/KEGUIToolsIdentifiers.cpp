/*
 * Converts between text and Base64 byte by byte, with no character conversion, so Base64ToStr may
 * return text that is not valid UTF-8.
 */
#include "resources/codecs/KEGUIToolsIdentifiers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "resources/codecs/Base64.h"

namespace orvessa {

std::string KEGUIToolsIdentifiers::StrToBase64(const std::string& text) {
  return Base64Encode(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string KEGUIToolsIdentifiers::Base64ToStr(const std::string& base64) {
  const std::optional<Bytes> bytes = Base64Decode(base64);
  // Bad input raises here, unlike in KCrypt::DecryptDES, which returns it unchanged.
  if (!bytes) throw std::invalid_argument("Base64ToStr: the input is not a valid Base64 text");
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace orvessa
