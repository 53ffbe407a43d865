#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/entry/EngineConfigs.h"
#include "core/settings/KPrefs.h"
#include "platform/engine/app/StoredPreferences.h"
#include "platform/engine/assets/Resources.h"
#include "resources/codecs/CodecTestSupport.h"
#include "support/PlayerFixture.h"

using namespace codec_test;
using orvessa::KPrefs;

namespace {

// Preferences in the fixture's persistent folder; the cipher key of the test configuration.
class KPrefsTest : public testing_support::PlayerFixture {
 protected:
  KPrefsTest() {
    engine::StoredPreferences::Reset();
    engine::Resources::SetFolder((Folder() / "resources").string());
    std::filesystem::create_directories(Folder() / "resources");
    std::ofstream(Folder() / "resources" / "AppConfigs.txt")
        << "[Corvane]\nCryptKey = " << kDesKey << "\n";
    orvessa::EngineConfigs::PreloadConfigs(true);
  }
  ~KPrefsTest() override {
    engine::StoredPreferences::Reset();
    engine::Resources::SetFolder("");
    orvessa::EngineConfigs::PreloadConfigs(true);
  }
};

TEST_F(KPrefsTest, StoresPlainAndCipheredValuesOnDisk) {
  KPrefs prefs(kDesSecret);
  prefs.SetKey("plain", "visible", false);
  prefs.SetKey("secret", "hidden ü", true);
  EXPECT_EQ(engine::StoredPreferences::GetString("plain"), "visible");
  EXPECT_NE(engine::StoredPreferences::GetString("secret"), "hidden ü");

  engine::StoredPreferences::Reset();  // read back from the file SetKey wrote
  const KPrefs reader(kDesSecret);
  EXPECT_EQ(reader.GetKey("plain", false), "visible");
  EXPECT_EQ(reader.GetKey("secret", true), "hidden ü");
  // The vector comes from the secret: another user's secret does not give the text back.
  EXPECT_NE(KPrefs(kDesSecret + 1).GetKey("secret", true), "hidden ü");
  // A text that does not decipher comes back as it is.
  EXPECT_EQ(reader.GetKey("plain", true), "visible");
}

TEST_F(KPrefsTest, SecretBytesAreTheVectorLeastSignificantFirst) {
  const KPrefs prefs(kDesSecret);
  ASSERT_TRUE(prefs.Crypter.CustomKeys.has_value());
  EXPECT_EQ(*prefs.Crypter.CustomKeys,
            (orvessa::Bytes{0xef, 0xcd, 0xab, 0x89, 0x67, 0x45, 0x23, 0x01}));
  // The DES fixture was made by OpenSSL with this vector.
  EXPECT_EQ(prefs.Crypter.DecryptDES(ReadFixtureText("des-cipher.txt")),
            ReadFixtureText("des-plain.txt"));
}

TEST_F(KPrefsTest, EmptyOrMissingContentDeletesTheKey) {
  KPrefs prefs(kDesSecret);
  for (const std::optional<std::string>& content :
       {std::optional<std::string>(""), std::optional<std::string>()}) {
    prefs.SetKey("name", "value", true);
    prefs.SetKey("name", content, true);
    EXPECT_FALSE(engine::StoredPreferences::HasKey("name"));
    EXPECT_EQ(prefs.GetKey("name", true), std::nullopt);
    engine::StoredPreferences::Reset();
    EXPECT_FALSE(engine::StoredPreferences::HasKey("name"));
  }
  EXPECT_EQ(prefs.GetKey("never-set", false), std::nullopt);
}

}  // namespace
