/*
 * Makes and stores identifiers and converts text for the scripts. GetUUID and NewUUID both start
 * from NewRandomIdentifier, but only GetUUID reads and writes the stored preferences. ConvertMD5
 * first reduces its text through AsAscii, whereas the Base64 pair works on the raw bytes.
 */
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "core/codecs/Base64.h"
#include "core/helper/Md5Hex.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ToolkitSettings.h"
#include "core/settings/SeedRandom.h"
#include "platform/engine/app/StoredPreferences.h"

namespace orvessa {

namespace {

// A random (version 4) 128-bit identifier as 32 lower-case hexadecimal digits.
std::string NewRandomIdentifier() {
  static std::random_device device;
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t word = device();
    // Lowest byte first: the word 0x11223344 fills 44, 33, 22, 11.
    for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  // The version and variant bits: the 13th digit of the text is always 4 and the 17th is one of 8,
  // 9, a or b.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(32);
  for (const uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

// The text with every code point outside ASCII (and every byte that is not UTF-8) as "?".
std::string AsAscii(const std::string& text) {
  std::string ascii;
  ascii.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ascii += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The lead byte tells how long the sequence should be; a stray continuation byte counts as 1.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t taken = 1;
    // Stops at the first byte that is not a continuation, so a cut sequence does not swallow what
    // follows: E2 82 41 becomes "?A", and C3 A9 a single "?".
    while (taken < length && i + taken < text.size() &&
           (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
      ++taken;
    }
    ascii += '?';
    i += taken;
  }
  return ascii;
}

}  // namespace

std::string KEGUITools::GetUUID() {
  std::string stored = engine::StoredPreferences::GetString(UUIDKEY);
  // Only the length is tested. A stored value of any other length is overwritten below.
  if (stored.size() == 32 || stored.size() == 36) return stored;
  std::string id = NewRandomIdentifier();
  engine::StoredPreferences::SetString(UUIDKEY, id);
  return id;
}

std::string KEGUITools::NewUUID() {
  // 26 digits here and 6 check digits make 32; whoever has the salt can recompute the check from
  // the head.
  const std::string head = NewRandomIdentifier().substr(0, 26);
  const std::string check = Md5Hex(head + ToolkitSettings::Current().uuidSalt).substr(0, 6);
  return head + check;
}

std::string KEGUITools::StrToBase64(const std::string& text) {
  // The size is passed along, so zero bytes inside the text are encoded too.
  return Base64Encode(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string KEGUITools::Base64ToStr(const std::string& base64) {
  const std::optional<Bytes> bytes = Base64Decode(base64);
  if (!bytes) throw std::invalid_argument("Base64ToStr: the input is not a valid Base64 text");
  return std::string(bytes->begin(), bytes->end());
}

std::string KEGUITools::ConvertMD5(const std::string& text) {
  return Md5Hex(AsAscii(text));
}

int32_t KEGUITools::GetRandomNumBySeed(int64_t seed, int32_t minimum, int32_t maximum) {
  if (maximum < minimum) return 0;
  SeedRandom random(seed);
  const int64_t value = random.Value();
  // Widened before subtracting, since the full int32 range gives a span of 4294967295. The shift
  // below scales by 2^31: value 2^30 with bounds 10 and 20 gives 10 + 5 = 15.
  const int64_t span = static_cast<int64_t>(maximum) - minimum;
  return static_cast<int32_t>(minimum + ((value * span) >> 31));
}

}  // namespace orvessa
