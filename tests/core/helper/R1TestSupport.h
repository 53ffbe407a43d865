#pragma once

// What the deciphering tests and the launcher-check tests share: the signature, the test key,
// the script-import log bit and data that does not decipher.

#include <cstdint>
#include <vector>

#include "core/codecs/CodecSettings.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppLogMask.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/LzmaHelper.h"
#include "support/ScopedSettings.h"

namespace r1_test {

using codec_test::Concat;
using codec_test::ReadFixture;
using codec_test::ReadFixtureText;
using orvessa::AppDefine;
using orvessa::Bytes;

inline const Bytes& Signature() {
  static const Bytes signature(orvessa::LzmaHelper::LzmaSignature.begin(),
                               orvessa::LzmaHelper::LzmaSignature.end());
  return signature;
}

inline orvessa::CodecSettings WithTestKey() {
  orvessa::CodecSettings settings;
  settings.r1PrivateKeyXml = ReadFixtureText("test-r1-key.xml");
  return settings;
}

// The script-import log bit, on for one test.
class ScopedLuaImportLog : testing_support::ScopedValue<int32_t> {
 public:
  ScopedLuaImportLog()
      : ScopedValue(AppDefine::LogDev,
                    AppDefine::LogDev | static_cast<int32_t>(orvessa::AppLogMask::LuaImport)) {}
};

struct BadR1Case {
  const char* name;
  Bytes data;
};

inline std::vector<BadR1Case> BadR1Cases() {
  const Bytes r1 = ReadFixture("plain.r1");
  Bytes flipped = r1;
  flipped[30 + 128 + 5] ^= 0x40;
  Bytes aboveModulus = Signature();
  aboveModulus.resize(30 + 128, 0xff);
  return {
      {"a changed byte", flipped},
      {"a cut last block", Bytes(r1.begin(), r1.end() - 20)},
      {"plain text behind the signature", Concat(Signature(), ReadFixture("plain.lua"))},
      {"a block above the modulus", aboveModulus},
  };
}

}  // namespace r1_test
