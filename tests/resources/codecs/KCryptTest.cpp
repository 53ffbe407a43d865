#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/entry/EngineConfigs.h"
#include "platform/engine/assets/Resources.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/KCrypt.h"
#include "support/PlayerFixture.h"

using namespace codec_test;
using orvessa::Bytes;
using orvessa::EngineConfigs;
using orvessa::KCrypt;

namespace {

Bytes SecretVector() {
  Bytes vector(8);
  for (int i = 0; i < 8; ++i) vector[i] = static_cast<uint8_t>(kDesSecret >> (8 * i));
  return vector;
}

// The engine configuration of each test comes from its own "AppConfigs" text.
class DesTest : public testing_support::PlayerFixture {
 protected:
  DesTest() { engine::Resources::SetFolder((Folder() / "resources").string()); }
  ~DesTest() override {
    engine::Resources::SetFolder("");
    EngineConfigs::PreloadConfigs(true);
  }
  void UseCryptKey(const std::string& key) {
    WriteAppConfigs("[Corvane]\nCryptKey = " + key + "\n");
  }
  void WriteAppConfigs(const std::string& text) {
    std::filesystem::create_directories(Folder() / "resources");
    std::ofstream(Folder() / "resources" / "AppConfigs.txt", std::ios::binary) << text;
    EngineConfigs::PreloadConfigs(true);
  }
};

TEST_F(DesTest, DeciphersWhatOpensslEnciphered) {
  UseCryptKey(kDesKey);
  const KCrypt crypt(SecretVector());
  EXPECT_EQ(crypt.DecryptDES(ReadFixtureText("des-cipher.txt")), ReadFixtureText("des-plain.txt"));
}

TEST_F(DesTest, RoundTripsAnyTextWithBothVectors) {
  UseCryptKey(kDesKey);
  const std::string texts[] = {"",
                               "a",
                               "exactly8",
                               "sixteen-bytes!!!",
                               "ünïcødé 更新中",
                               std::string(1000, 'x'),
                               "with\nline\nbreaks and \"quotes\""};
  for (const KCrypt& crypt : {KCrypt(), KCrypt(SecretVector())}) {
    for (const std::string& text : texts) {
      const std::string enciphered = crypt.EncryptDES(text);
      EXPECT_NE(enciphered, text);
      EXPECT_EQ(enciphered.size() % 4, 0u);
      EXPECT_EQ(crypt.DecryptDES(enciphered), text);
    }
  }
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(DesTest, KeyTextLongerThanEightCharactersActsAsItsFirstEight) {
  UseCryptKey(kDesKey);
  const std::string reference = KCrypt(SecretVector()).EncryptDES("same text");
  UseCryptKey(std::string(kDesKey) + "-and-more");
  EXPECT_EQ(KCrypt(SecretVector()).EncryptDES("same text"), reference);
  UseCryptKey(std::string(kDesKey) + "X");
  EXPECT_EQ(KCrypt(SecretVector()).DecryptDES(reference), "same text");
}

TEST_F(DesTest, TextThatDoesNotDecipherComesBackUnchanged) {
  UseCryptKey(kDesKey);
  const KCrypt crypt(SecretVector());
  const std::string openssl = ReadFixtureText("des-cipher.txt");
  const std::string inputs[] = {
      "not Base64 at all!",                   // outside the alphabet
      "QUJDREU=",                             // Base64 of 5 bytes: not whole blocks
      "QUJD",                                 // 3 bytes
      openssl.substr(0, openssl.size() - 1),  // cut padding
      "",
  };
  for (const std::string& input : inputs) EXPECT_EQ(crypt.DecryptDES(input), input) << input;
  // Deciphered with another key, the padding check fails.
  UseCryptKey("0therK3y");
  EXPECT_EQ(KCrypt(SecretVector()).DecryptDES(openssl), openssl);
}

struct UnusableCase {
  const char* name;
  const char* appConfigs;  // nullptr: no "CryptKey", the seven-character fallback
  Bytes vector;
};

TEST_F(DesTest, WeakKeyReachesTheCipherAsEightBytes) {
  WriteAppConfigs("[Corvane]\nCryptKey = \x01\x01\x01\x01\x01\x01\x01\x01\n");
  EXPECT_EQ(EngineConfigs::GetConfig("Corvane", "CryptKey", false), std::string(8, '\x01'));
}

TEST_F(DesTest, UnusableKeyOrVectorPassesTextsThroughWithOneWarning) {
  const UnusableCase cases[] = {
      {"no key configured", nullptr, SecretVector()},
      {"seven characters", "[Corvane]\nCryptKey = Sh0rt!!\n", SecretVector()},
      {"eight characters, nine bytes", "[Corvane]\nCryptKey = T3stK3yü\n", SecretVector()},
      {"weak key", "[Corvane]\nCryptKey = \x01\x01\x01\x01\x01\x01\x01\x01\n", SecretVector()},
      {"seven-byte vector", "[Corvane]\nCryptKey = T3stK3y!\n", Bytes(7, 1)},
  };
  for (const UnusableCase& c : cases) {
    WriteAppConfigs(c.appConfigs ? c.appConfigs : "[Corvane]\nOther = 1\n");
    log_.Clear();
    const KCrypt crypt(c.vector);
    for (const char* text : {"hello", "o/Mga5vBf163UolGT+kgkh0WZLjPMd4LxS+7y6pzGRo="}) {
      EXPECT_EQ(crypt.EncryptDES(text), text) << c.name;
      EXPECT_EQ(crypt.DecryptDES(text), text) << c.name;
    }
    EXPECT_EQ(log_.Warnings().size(), 1u) << c.name;
    EXPECT_EQ(log_.CountContaining("KCrypt"), 1) << c.name;
    EXPECT_FALSE(log_.Contains("T3stK3y")) << c.name;
  }
}

TEST_F(DesTest, MissingKeyIsComplainedAboutInTheLog) {
  WriteAppConfigs("[Corvane]\nOther = 1\n");
  log_.Clear();
  const KCrypt crypt;
  EXPECT_TRUE(log_.Contains("Cannot get config, section: Corvane, key: CryptKey"));
}

}  // namespace
