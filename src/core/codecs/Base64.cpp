#include "core/codecs/Base64.h"

#include <nettle/base64.h>

namespace orvessa {

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), bytes.data());
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  base64_decode_ctx context;
  base64_decode_init(&context);
  Bytes out(BASE64_DECODE_LENGTH(text.size()));
  size_t length = out.size();
  if (!base64_decode_update(&context, &length, out.data(), text.size(), text.data()) ||
      !base64_decode_final(&context)) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

}  // namespace orvessa
