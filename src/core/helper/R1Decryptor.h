#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Internal.h"

namespace orvessa {

// The RSA private key of the enciphered script files and the deciphering of their blocks
// (PKCS#1 v1.5 padding). The key is the XML key-value text of the deployment: an RSAKeyValue
// element holding Modulus, Exponent, P, Q, DP, DQ, InverseQ and D as Base64 big-endian numbers.
// Deciphering only reads the key, so one decryptor serves any number of threads.
class ORVESSA_INTERNAL R1Decryptor {
 public:
  // One enciphered block: the modulus length of a 1024-bit key.
  static constexpr size_t BlockLength = 128;

  // Reads the key; a missing or non-Base64 element, numbers that do not form a key, or a key
  // that is not 1024 bits raise CryptographicError. The message never quotes the key.
  explicit R1Decryptor(const std::string& keyXml);
  ~R1Decryptor();
  R1Decryptor(const R1Decryptor&) = delete;
  R1Decryptor& operator=(const R1Decryptor&) = delete;

  // Deciphers one block (at most BlockLength bytes) into `plain`; returns the plain length.
  // A block that does not decipher or has bad padding raises CryptographicError.
  size_t DecryptBlock(std::span<const uint8_t> block, std::span<uint8_t, BlockLength> plain) const;

 private:
  struct Key;
  std::unique_ptr<Key> key_;
};

}  // namespace orvessa
