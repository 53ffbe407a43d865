#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/codecs/CodecError.h"
#include "core/entry/EngineConfigs.h"
#include "core/helper/Helper.h"
#include "core/helper/R1TestSupport.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Resources.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/LzmaHelper.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "support/LoaderStateReset.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"
#include "support/ScopedSettings.h"

using namespace codec_test;
using namespace r1_test;
using orvessa::AppDefine;
using orvessa::Bytes;
using orvessa::CryptographicError;
using orvessa::Helper;
using orvessa::SharedBytes;
namespace fs = std::filesystem;

namespace {

class R1DecryptTest : public testing::Test {
 protected:
  ScopedCodecSettings settings_{WithTestKey()};
  testing_support::LogCapture log_;
};

TEST_F(R1DecryptTest, DeciphersBlocksOpensslEnciphered) {
  const Bytes r1 = ReadFixture("plain.r1");
  EXPECT_EQ(Helper::R1DecryptBytes(r1, 30), ReadFixture("plain.lua"));
  EXPECT_EQ(*Helper::TryR1Decrypt(std::make_shared<const Bytes>(r1)), ReadFixture("plain.lua"));
  EXPECT_TRUE(Helper::IsCanR1Decrypt(r1, static_cast<int32_t>(r1.size())));
}

TEST_F(R1DecryptTest, SignatureAloneDeciphersToNothing) {
  const auto thirty = std::make_shared<const Bytes>(Signature());
  const SharedBytes result = Helper::TryR1Decrypt(thirty);
  ASSERT_NE(result, thirty);
  EXPECT_TRUE(result->empty());
  EXPECT_TRUE(Helper::IsCanR1Decrypt(*thirty, 30));
}

TEST_F(R1DecryptTest, ReturnsTheSameArrayWithoutTheSignature) {
  const SharedBytes inputs[] = {
      std::make_shared<const Bytes>(),
      std::make_shared<const Bytes>(Signature().begin(), Signature().end() - 1),
      std::make_shared<const Bytes>(ReadFixture("plain.lua")),
      nullptr,
  };
  for (const SharedBytes& input : inputs) {
    EXPECT_EQ(Helper::TryR1Decrypt(input), input);
    if (input) {
      EXPECT_FALSE(Helper::IsCanR1Decrypt(*input, static_cast<int32_t>(input->size())));
    }
  }
}

TEST_F(R1DecryptTest, BlocksThatDoNotDecipherAreCryptographicErrors) {
  for (const BadR1Case& c : BadR1Cases()) {
    const auto data = std::make_shared<const Bytes>(c.data);
    EXPECT_THROW(Helper::TryR1Decrypt(data), CryptographicError) << c.name;
    EXPECT_FALSE(Helper::IsCanR1Decrypt(c.data, static_cast<int32_t>(c.data.size()))) << c.name;
  }
  EXPECT_EQ(log_.Count(), 0u);  // the check line is written only with the import log bit
}

TEST_F(R1DecryptTest, FailedCheckIsLoggedUnderTheImportBitWithoutTheKey) {
  ScopedLuaImportLog importLog;
  const Bytes bad = BadR1Cases()[0].data;
  EXPECT_FALSE(Helper::IsCanR1Decrypt(bad, static_cast<int32_t>(bad.size())));
  EXPECT_EQ(log_.CountContaining("-- Check file failed, except:"), 1);
  const std::string key = ReadFixtureText("test-r1-key.xml");
  const std::string modulus = key.substr(key.find("<Modulus>") + 9, 40);
  EXPECT_FALSE(log_.Contains(modulus));
}

TEST_F(R1DecryptTest, MissingOrBrokenKeyIsACryptographicError) {
  const std::string key = ReadFixtureText("test-r1-key.xml");
  std::string noPrime = key;
  noPrime.erase(noPrime.find("<P>"), noPrime.find("</P>") + 4 - noPrime.find("<P>"));
  std::string wrongPrime = key;
  wrongPrime.replace(wrongPrime.find("<P>") + 3, 4, "AAAA");
  std::string notBase64 = key;
  notBase64.replace(notBase64.find("<Q>") + 3, 2, "!!");
  const Bytes r1 = ReadFixture("plain.r1");
  for (const std::string& broken : {std::string(), noPrime, wrongPrime, notBase64}) {
    orvessa::CodecSettings settings;
    settings.r1PrivateKeyXml = broken;
    ScopedCodecSettings scoped(settings);
    EXPECT_THROW(Helper::R1DecryptBytes(r1, 30), CryptographicError);
    EXPECT_FALSE(Helper::IsCanR1Decrypt(r1, static_cast<int32_t>(r1.size())));
  }
  // Applying the key again loads it again.
  ScopedCodecSettings restored(WithTestKey());
  EXPECT_EQ(Helper::R1DecryptBytes(r1, 30), ReadFixture("plain.lua"));
}

}  // namespace
