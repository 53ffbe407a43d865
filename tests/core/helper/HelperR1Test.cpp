#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/entry/EngineConfigs.h"
#include "core/helper/Helper.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Resources.h"
#include "resources/codecs/CodecError.h"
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
using orvessa::AppDefine;
using orvessa::Bytes;
using orvessa::CryptographicError;
using orvessa::Helper;
using orvessa::SharedBytes;
namespace fs = std::filesystem;

namespace {

const Bytes& Signature() {
  static const Bytes signature(orvessa::LzmaHelper::LzmaSignature.begin(),
                               orvessa::LzmaHelper::LzmaSignature.end());
  return signature;
}

orvessa::CodecSettings WithTestKey() {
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

struct BadR1Case {
  const char* name;
  Bytes data;
};

std::vector<BadR1Case> BadR1Cases() {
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

// --- the launcher check and the enciphered-script digests ---

std::string TextOf(const orvessa::SharedBytes& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<null>");
}

class R1LauncherCheckTest : public testing_support::PlayerFixture {
 protected:
  R1LauncherCheckTest() {
    // The check reads through the shared byte loaders and the resource roots: none from an
    // earlier test may answer for this one's folders.
    testing_support::ForgetLoaderState();
    engine::Resources::SetFolder((Folder() / "resources").string());
    fs::create_directories(Folder() / "resources");
    std::ofstream(Folder() / "resources" / "AppConfigs.txt") << "[Larkspan.Lua]\nLuaPath = Lua\n";
    orvessa::EngineConfigs::PreloadConfigs(true);
  }
  ~R1LauncherCheckTest() override {
    testing_support::ForgetLoaderState();
    engine::Resources::SetFolder("");
    orvessa::EngineConfigs::PreloadConfigs(true);
  }
  fs::path LauncherCopy() const {
    return fs::path(engine::Application::PersistentDataPath()) / "Lua" / "Launcher.lua.bytes";
  }
  void WriteLauncher(const Bytes& bytes) const {
    fs::create_directories(LauncherCopy().parent_path());
    std::ofstream(LauncherCopy(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  ScopedCodecSettings settings_{WithTestKey()};
  ScopedTestSalts salts_;
};

TEST_F(R1LauncherCheckTest, NoHotUpdatedCopyDoesNothing) {
  ScopedLuaImportLog importLog;
  log_.Clear();
  Helper::CheckAndDeleteFile("Launcher");
  ASSERT_EQ(log_.Count(), 1u);
  EXPECT_EQ(log_.Lines()[0].message, "--- Check file :" + LauncherCopy().string() + " \n");
}

TEST_F(R1LauncherCheckTest, KeepsAnEncipheredCopy) {
  WriteLauncher(ReadFixture("plain.r1"));
  ScopedLuaImportLog importLog;
  Helper::CheckAndDeleteFile("Launcher");
  EXPECT_TRUE(fs::exists(LauncherCopy()));
  EXPECT_TRUE(log_.Contains("--- Vaild file OK:" + LauncherCopy().string()));
}

TEST_F(R1LauncherCheckTest, DeletesACopyThatDoesNotDecipher) {
  for (const Bytes& copy : {ReadFixture("plain.lua"), BadR1Cases()[0].data, Bytes{}}) {
    WriteLauncher(copy);
    log_.Clear();
    Helper::CheckAndDeleteFile("Launcher.lua");
    EXPECT_FALSE(fs::exists(LauncherCopy()));
    EXPECT_TRUE(log_.Warnings().empty());
  }
}

TEST_F(R1LauncherCheckTest, ACopyTheSearchOrderDoesNotReadIsNotJudged) {
  // Under the in-app priority the shipped copy is what the byte loader reads: its bytes say
  // nothing about the hot-update copy, which stays.
  WriteLauncher(ReadFixture("plain.lua"));
  const fs::path shipped =
      fs::path(engine::Application::StreamingAssetsPath()) / "Lua" / "Launcher.lua.bytes";
  fs::create_directories(shipped.parent_path());
  std::ofstream(shipped) << "shipped";
  orvessa::KResourceModule::ResourcePathPriorityType =
      orvessa::KResourcePathPriorityType::InAppPathPriority;
  Helper::CheckAndDeleteFile("Launcher");
  EXPECT_TRUE(fs::exists(LauncherCopy()));

  orvessa::KResourceModule::ResourcePathPriorityType =
      orvessa::KResourcePathPriorityType::PersistentDataPathPriority;
  Helper::CheckAndDeleteFile("Launcher");
  EXPECT_FALSE(fs::exists(LauncherCopy()));
  // The loader of the deleted copy is gone at once: the next read of the path finds the
  // shipped copy, not the deleted bytes.
  EXPECT_EQ(orvessa::AbstractResourceLoader::UnUsesLoaderCount(), 0);
  EXPECT_EQ(orvessa::AbstractResourceLoader::GetCount<orvessa::HotBytesLoader>(), 0);
  EXPECT_EQ(
      TextOf(orvessa::HotBytesLoader::Load("Lua/Launcher.lua.bytes", orvessa::LoaderMode::Sync)
                 ->Bytes()),
      "shipped");
}

TEST_F(R1LauncherCheckTest, FailuresEndAsAWarningAndTheFileStays) {
  // A folder where the script should be: it cannot be read as a file.
  fs::create_directories(LauncherCopy());
  log_.Clear();
  EXPECT_NO_THROW(Helper::CheckAndDeleteFile("Launcher"));
  EXPECT_TRUE(fs::exists(LauncherCopy()));
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings()[0].find("--- Delete file failed:" + LauncherCopy().string()),
            std::string::npos);
}

TEST_F(R1LauncherCheckTest, DecryptLuaCrcHoldsTheLauncherDigest) {
  // digests.tsv: the CRC of "Launcher.lua.bytes-<salt B>" by Python.
  EXPECT_EQ(Helper::DecryptLuaCrc(), std::unordered_set<uint32_t>{230134572u});
}

}  // namespace
