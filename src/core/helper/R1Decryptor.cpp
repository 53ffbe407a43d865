/*
 * Loads an RSA private key from XML text into GMP numbers and deciphers single blocks with nettle.
 * The constructor does all the parsing and checking, so an object that exists holds a prepared
 * 1024-bit key. DecryptBlock then only reads that key and keeps its working number local.
 */
#include "core/helper/R1Decryptor.h"

#include <nettle/bignum.h>
#include <nettle/rsa.h>
#include <sys/random.h>

#include <random>
#include <string_view>

#include "core/codecs/Base64.h"
#include "core/codecs/CodecError.h"

namespace orvessa {
namespace {

// Random bytes for the blinding of each deciphering (it hides the key from timing).
void BlindingRandom(void*, size_t length, uint8_t* out) {
  // getrandom may return fewer bytes than asked, so the loop moves on by what it got. A result of
  // 0 or less ends it, and std::random_device fills the rest.
  while (length > 0) {
    const ssize_t got = getrandom(out, length, 0);
    if (got <= 0) break;
    out += got;
    length -= static_cast<size_t>(got);
  }
  if (length > 0) {
    std::random_device device;
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(device());
  }
}

// The Base64 text of <name>...</name> as a number.
void ReadNumber(std::string_view xml, std::string_view name, mpz_t number) {
  // The angle brackets belong to the search text, so looking for D does not stop at DP, nor P at
  // InverseQ.
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const size_t start = xml.find(open);
  const size_t end = start == std::string_view::npos ? start : xml.find(close, start);
  if (end == std::string_view::npos) {
    throw CryptographicError("the deciphering key has no " + std::string(name) + " element");
  }
  const size_t valueStart = start + open.size();
  const std::optional<Bytes> bytes = Base64Decode(xml.substr(valueStart, end - valueStart));
  if (!bytes || bytes->empty()) {
    throw CryptographicError("the " + std::string(name) +
                             " element of the deciphering key is "
                             "not Base64");
  }
  nettle_mpz_set_str_256_u(number, bytes->size(), bytes->data());
}

}  // namespace

// Owns the GMP numbers inside both nettle structures. When the decryptor's constructor throws
// halfway, key_ is already a complete member, so this destructor still frees them.
struct R1Decryptor::Key {
  rsa_public_key pub;
  rsa_private_key priv;
  Key() {
    rsa_public_key_init(&pub);
    rsa_private_key_init(&priv);
  }
  ~Key() {
    rsa_public_key_clear(&pub);
    rsa_private_key_clear(&priv);
  }
};

R1Decryptor::R1Decryptor(const std::string& keyXml) : key_(std::make_unique<Key>()) {
  if (keyXml.find("<RSAKeyValue>") == std::string::npos) {
    throw CryptographicError("no deciphering key is configured");
  }
  ReadNumber(keyXml, "Modulus", key_->pub.n);
  ReadNumber(keyXml, "Exponent", key_->pub.e);
  ReadNumber(keyXml, "P", key_->priv.p);
  ReadNumber(keyXml, "Q", key_->priv.q);
  ReadNumber(keyXml, "DP", key_->priv.a);
  ReadNumber(keyXml, "DQ", key_->priv.b);
  ReadNumber(keyXml, "InverseQ", key_->priv.c);
  ReadNumber(keyXml, "D", key_->priv.d);
  // The prepare calls work out the sizes in bytes, so they must follow the reading of the numbers
  // and come before any size is compared.
  if (!rsa_public_key_prepare(&key_->pub) || !rsa_private_key_prepare(&key_->priv) ||
      key_->pub.size != key_->priv.size) {
    throw CryptographicError("the deciphering key is not a usable RSA key");
  }
  if (key_->pub.size != BlockLength) {
    throw CryptographicError("the deciphering key is not a 1024-bit key");
  }
}

R1Decryptor::~R1Decryptor() = default;

size_t R1Decryptor::DecryptBlock(std::span<const uint8_t> block,
                                 std::span<uint8_t, BlockLength> plain) const {
  if (block.size() > BlockLength) throw CryptographicError("an enciphered block is too long");
  mpz_t cipher;
  mpz_init(cipher);
  nettle_mpz_set_str_256_u(cipher, block.size(), block.data());
  // Goes in as the room in the output, 128 bytes, and comes back as the length of the message
  // without its padding.
  size_t length = plain.size();
  // Also refuses a number not below the modulus; the result is checked against the public key,
  // so a key with inconsistent parts fails here instead of giving wrong text.
  const int ok = rsa_decrypt_tr(&key_->pub, &key_->priv, nullptr, BlindingRandom, &length,
                                plain.data(), cipher);
  // mpz_t has no destructor, so it is cleared before the throw below.
  mpz_clear(cipher);
  if (!ok) throw CryptographicError("an enciphered block does not decipher");
  return length;
}

}  // namespace orvessa
