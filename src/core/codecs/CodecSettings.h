#pragma once

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvessa {

// Deployment settings of the codecs. The configuration code applies them once at start-up,
// before the game-server connection starts its receive thread (which inflates with the size
// limit); afterwards they are only read. Tests apply their own. Nothing logs the secrets.
struct ORVESSA_INTERNAL CodecSettings : AppliedSettings<CodecSettings> {
  static constexpr uint64_t DefaultMaxDecodedBytes = uint64_t{256} << 20;

  // The most bytes any decoder of outside data may produce (LZMA, zlib, gzip, zip entries):
  // data that states or inflates to more fails instead of exhausting memory.
  uint64_t maxDecodedBytes = DefaultMaxDecodedBytes;
  // The DES key text used when the engine configuration has no "CryptKey". It has seven
  // characters, fewer than a DES key needs, so without a configured key the preference cipher
  // passes texts through unchanged.
  std::string desFallbackKeyText = "Corvane";
  // The DES initialisation vector of a cipher object made without one.
  std::array<uint8_t, 8> desDefaultVector = {0x4b, 0x43, 0x72, 0x79, 0x70, 0x74, 0x49, 0x56};
  // The RSA private key of the enciphered scripts, as XML key-value text (RSAKeyValue with
  // Modulus, Exponent, P, Q, DP, DQ, InverseQ and D in Base64). Empty: no key, so enciphered
  // scripts do not decipher.
  std::string r1PrivateKeyXml;

  // Stores the settings and counts the call (see Generation).
  static void Apply(CodecSettings settings);
  // Counts the Apply calls, so that state derived from a setting (the loaded RSA key) can tell
  // that it is stale.
  static uint64_t Generation();
};

}  // namespace orvessa
