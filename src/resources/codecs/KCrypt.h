#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/helper/ByteArray.h"

namespace orvessa {

// DES (cipher-block chaining, PKCS#7 padding) over short texts, with Base64 text as the
// enciphered form; the preference store keeps ciphered values with it. The key is the first 8
// characters of the engine configuration's "CryptKey" ([Corvane]), or of
// CodecSettings::desFallbackKeyText when that is missing. Both operations return their input
// unchanged on any failure: a key that is not 8 one-byte characters (the fallback text has
// seven), a weak key, a vector that is not 8 bytes, text that is not Base64, bad padding.
// An unusable key or vector is reported with one warning per cipher object (never the key).
// Main thread only.
class KCrypt {
 public:
  // The vector of CodecSettings::desDefaultVector.
  KCrypt();
  // The given initialisation vector.
  explicit KCrypt(Bytes vector);

  std::string EncryptDES(const std::string& text) const;
  std::string DecryptDES(const std::string& text) const;

  // The vector given at construction, if any, and the built-in one used otherwise.
  std::optional<Bytes> CustomKeys;
  std::array<uint8_t, 8> DefaultKeys;

 private:
  std::span<const uint8_t> Vector() const;

  std::string keyText_;
  mutable bool reportedUnusable_ = false;
};

}  // namespace orvessa
