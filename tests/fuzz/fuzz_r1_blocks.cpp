// Enciphered script blocks on arbitrary bytes behind the packed-data signature, deciphered
// with the test key of the codec fixtures. Undecipherable data is a CryptographicError and
// nothing else, and IsCanR1Decrypt agrees with TryR1Decrypt.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "core/codecs/CodecError.h"
#include "core/codecs/CodecSettings.h"
#include "core/helper/Helper.h"
#include "resources/codecs/LzmaHelper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  std::ifstream key(std::string(ORVESSA_TEST_FIXTURES) + "/codecs/test-r1-key.xml");
  orvessa::CodecSettings settings;
  settings.r1PrivateKeyXml.assign(std::istreambuf_iterator<char>(key), {});
  fuzz_support::Require(!settings.r1PrivateKeyXml.empty(), "the test key is readable");
  orvessa::CodecSettings::Apply(settings);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& signature = orvessa::LzmaHelper::LzmaSignature;
  auto file = std::make_shared<orvessa::Bytes>(signature.begin(), signature.end());
  file->insert(file->end(), data, data + size);
  const orvessa::SharedBytes input = file;

  bool deciphered = false;
  try {
    const orvessa::SharedBytes plain = orvessa::Helper::TryR1Decrypt(input);
    fuzz_support::Require(plain != input, "signed data is deciphered, not passed through");
    // Each 128-byte block holds at most 117 plain bytes.
    fuzz_support::Require(plain->size() <= (size + 127) / 128 * 117,
                          "a block deciphers to at most 117 bytes");
    deciphered = true;
  } catch (const orvessa::CryptographicError&) {
  }
  fuzz_support::Require(
      orvessa::Helper::IsCanR1Decrypt(*input, static_cast<int32_t>(input->size())) == deciphered,
      "IsCanR1Decrypt says whether the data deciphers");
  return 0;
}
