/*
 * Enciphers and deciphers short texts with DES in CBC mode through Nettle. The constructor fixes
 * the key text, and each operation then has MakeCipher check key and vector and build a new
 * Cipher, so a change to CustomKeys or DefaultKeys takes effect on the next call. Encrypting pads,
 * enciphers and encodes as Base64; decrypting undoes these steps in reverse and returns the input
 * as soon as one fails.
 */
#include "resources/codecs/KCrypt.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <span>

#include "core/codecs/Base64.h"
#include "core/codecs/CodecSettings.h"
#include "core/entry/EngineConfigs.h"
#include "core/helper/TextUnits.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {
namespace {

// A key schedule and vector ready for use.
struct Cipher {
  des_ctx context;
  std::array<uint8_t, DES_BLOCK_SIZE> vector;
};

void ReportUnusableOnce(bool& reported) {
  if (reported) return;
  reported = true;
  engine::Debug::LogWarning(
      "KCrypt: the DES key or vector cannot be used (the key needs 8 one-byte characters and "
      "must not be weak, the vector 8 bytes); texts pass through unciphered");
}

std::optional<Cipher> MakeCipher(const std::string& keyText, std::span<const uint8_t> vector,
                                 bool& reported) {
  const std::string key = TextUnits::Substring(keyText, 0, DES_KEY_SIZE);
  Cipher cipher;
  // Characters and bytes are both counted: seven letters fail the first test, while eight
  // characters with one two-byte letter pass it but make nine bytes and fail the second.
  // des_set_key returns 0 for a weak key.
  if (TextUnits::Length(keyText) < DES_KEY_SIZE || key.size() != DES_KEY_SIZE ||
      vector.size() != DES_BLOCK_SIZE ||
      !des_set_key(&cipher.context, reinterpret_cast<const uint8_t*>(key.data()))) {
    ReportUnusableOnce(reported);
    return std::nullopt;
  }
  // CBC overwrites the vector as it runs, so each call works on its own copy.
  std::copy(vector.begin(), vector.end(), cipher.vector.begin());
  return cipher;
}

void Encrypt(const void* context, size_t length, uint8_t* out, const uint8_t* in) {
  des_encrypt(static_cast<const des_ctx*>(context), length, out, in);
}
void Decrypt(const void* context, size_t length, uint8_t* out, const uint8_t* in) {
  des_decrypt(static_cast<const des_ctx*>(context), length, out, in);
}

}  // namespace

KCrypt::KCrypt() : DefaultKeys(CodecSettings::Current().desDefaultVector) {
  keyText_ = EngineConfigs::GetConfig(engine_config_keys::CryptKey, true)
                 .value_or(CodecSettings::Current().desFallbackKeyText);
}

KCrypt::KCrypt(Bytes vector) : KCrypt() {
  CustomKeys = std::move(vector);
}

std::span<const uint8_t> KCrypt::Vector() const {
  // A custom vector that is present but empty is still used; it then fails the size check instead
  // of falling back to DefaultKeys.
  if (CustomKeys) return *CustomKeys;
  return DefaultKeys;
}

std::string KCrypt::EncryptDES(const std::string& text) const {
  std::optional<Cipher> cipher = MakeCipher(keyText_, Vector(), reportedUnusable_);
  if (!cipher) return text;
  // PKCS#7: 1 to 8 bytes, each holding the count.
  const size_t padding = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
  Bytes plain(text.begin(), text.end());
  // Five bytes gain three bytes of value 3; eight bytes gain a whole block of 8s, so the last byte
  // always states the padding.
  plain.insert(plain.end(), padding, static_cast<uint8_t>(padding));
  Bytes enciphered(plain.size());
  cbc_encrypt(&cipher->context, Encrypt, DES_BLOCK_SIZE, cipher->vector.data(), plain.size(),
              enciphered.data(), plain.data());
  return Base64Encode(enciphered);
}

std::string KCrypt::DecryptDES(const std::string& text) const {
  std::optional<Cipher> cipher = MakeCipher(keyText_, Vector(), reportedUnusable_);
  if (!cipher) return text;
  const std::optional<Bytes> enciphered = Base64Decode(text);
  // CBC works on whole blocks, and an empty result would leave plain.back() below with nothing to
  // read.
  if (!enciphered || enciphered->empty() || enciphered->size() % DES_BLOCK_SIZE != 0) return text;
  Bytes plain(enciphered->size());
  cbc_decrypt(&cipher->context, Decrypt, DES_BLOCK_SIZE, cipher->vector.data(), plain.size(),
              plain.data(), enciphered->data());
  const uint8_t padding = plain.back();
  if (padding == 0 || padding > DES_BLOCK_SIZE) return text;
  for (size_t i = plain.size() - padding; i < plain.size(); ++i) {
    if (plain[i] != padding) return text;
  }
  plain.resize(plain.size() - padding);
  // Read as UTF-8: bytes that are not valid UTF-8 become U+FFFD.
  return TextUnits::FromUtf16(TextUnits::ToUtf16(std::string(plain.begin(), plain.end())));
}

}  // namespace orvessa
