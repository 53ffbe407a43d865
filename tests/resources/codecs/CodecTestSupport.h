#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/codecs/CodecSettings.h"
#include "core/helper/ByteArray.h"
#include "core/helper/CheckCodeSettings.h"
#include "support/ScopedSettings.h"

// Shared by the codec tests here and the helper tests of tests/core: the vectors of
// tests/fixtures/codecs (made by make-fixtures.sh with outside tools) and the test settings
// those vectors were made with.
namespace codec_test {

inline constexpr const char* kSaltA = "TestSaltA0123456789";
inline constexpr const char* kSaltB = "TestSaltB0123456";
inline constexpr const char* kDesKey = "T3stK3y!";
inline constexpr uint64_t kDesSecret = 0x0123456789ABCDEFull;

inline std::string FixturePath(const std::string& name) {
  return std::string(ORVESSA_TEST_FIXTURES) + "/codecs/" + name;
}

inline orvessa::Bytes ReadFixture(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadFixtureText(const std::string& name) {
  const orvessa::Bytes bytes = ReadFixture(name);
  return {bytes.begin(), bytes.end()};
}

inline orvessa::Bytes BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

inline orvessa::Bytes Concat(orvessa::Bytes first, const orvessa::Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Codec settings for one test; the ones found before come back afterwards.
using ScopedCodecSettings = testing_support::ScopedSettings<orvessa::CodecSettings>;

inline orvessa::CodecSettings WithLimit(uint64_t maxDecodedBytes) {
  orvessa::CodecSettings settings;
  settings.maxDecodedBytes = maxDecodedBytes;
  return settings;
}

// The salts the fixtures were made with, for one test.
class ScopedTestSalts : testing_support::ScopedSettings<orvessa::CheckCodeSettings> {
 public:
  ScopedTestSalts() : ScopedSettings({{}, kSaltA, kSaltB}) {}
};

}  // namespace codec_test
