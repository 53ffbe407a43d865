/*
 * Writes small JSON files into a temporary folder, loads them as game or deployment settings, and
 * checks either the refusal text or the values that arrive. Game settings come back as an object,
 * which the tests inspect directly. Deployment settings land in process-wide state read through
 * Current(), so those tests share a fixture that copies five settings types before the body and
 * puts them back afterwards. The two types it does not copy are held by a ScopedSettings in the
 * tests that read them.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DeploymentSettings.h"
#include "app/GameSettings.h"
#include "core/codecs/CodecSettings.h"
#include "core/net/ActionRecordsSettings.h"
#include "core/net/NetworkHttpSettings.h"
#include "core/net/NetworkSettings.h"
#include "resources/update/UnpackSettings.h"
#include "resources/update/UpdateRequestSettings.h"
#include "sprites/web/WebSpriteSettings.h"
#include "support/ScopedSettings.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using orvessa::CodecSettings;
using orvessa::NetworkHttpSettings;
using orvessa::NetworkSettings;
using orvessa::UnpackSettings;
using orvessa::WebSpriteSettings;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the
// loader can open the file at once. Truncation matters because the tests rewrite one file name: a
// shorter text must leave no tail of the longer one before it.
void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct BadValue {
  const char* members;  // JSON members added to a file that is good without them
  const char* error;    // what the one error line says after the file's name
};

// Each bad value stops the client with one line that names the member, never with a crash.
TEST(GameSettingsFile, RefusesValuesOutOfRangeNamingTheMember) {
  // Some values would pass if they were narrowed before the range check: 4294967297 is 2^32 + 1
  // and would become a height of 1 in 32 bits. 1e400 does not fit a double, so it fails as JSON,
  // while 1e300 does fit and must be caught by the range of 'frameDelta'.
  const std::vector<BadValue> cases = {
      {R"("frames": 1e400)", ": not valid JSON ("},
      {R"("frames": -1)", ": 'frames' must be a whole number from 0 to 2147483647"},
      {R"("frames": 1e12)", ": 'frames' must be a whole number from 0 to 2147483647"},
      {R"("frames": 2147483648)", ": 'frames' must be a whole number from 0 to 2147483647"},
      {R"("frames": 18446744073709551615)",
       ": 'frames' must be a whole number from 0 to 2147483647"},
      {R"("frames": 2.5)", ": 'frames' must be a whole number from 0 to 2147483647"},
      {R"("frames": "10")", ": 'frames' has the wrong kind of value"},
      {R"("frameDelta": -0.1)", ": 'frameDelta' must be a number from 0 to 3600"},
      {R"("frameDelta": 1e300)", ": 'frameDelta' must be a number from 0 to 3600"},
      {R"("internetReachability": 3)",
       ": 'internetReachability' must be a whole number from 0 to 2"},
      {R"("screen": {"width": 0})", ": screen.'width' must be a whole number from 1 to 16384"},
      {R"("screen": {"height": 4294967297})",
       ": screen.'height' must be a whole number from 1 to 16384"},
      {R"("screen": {"dpi": 0})", ": screen.'dpi' must be a number from 1 to 10000"},
      {R"("screen": {"safeArea": [0, 0, -5, 10]})",
       ": screen.'safeArea' must be a number from 0 to 16384"},
      {R"("screen": {"safeArea": [0, 0, 1e39, 10]})",
       ": screen.'safeArea' must be a number from 0 to 16384"},
      {R"("screen": {"safeArea": [0, 0, 10]})",
       ": screen.safeArea needs four numbers (x, y, width, height)"},
      {R"("device": {"systemMemory": 0.5})",
       ": device.'systemMemory' must be a whole number from 1 to 2147483647"},
      {R"("device": {"systemMemory": true})",
       ": device.'systemMemory' has the wrong kind of value"},
      {R"("qualityLevels": ["Low", 2])", ": 'qualityLevels' has the wrong kind of value"},
      {R"("input": 5)", ": 'input' has the wrong kind of value"},
  };
  testing_support::TempDir game;
  for (const BadValue& c : cases) {
    // The bad member follows a good "scenes" list, so it alone can cause the refusal. For the
    // second case the file reads {"scenes": ["a.scene.json"], "frames": -1}.
    WriteText(game.Path() / "player.json",
              std::string(R"({"scenes": ["a.scene.json"], )") + c.members + "}");
    std::string error;
    EXPECT_FALSE(orvessa::app::LoadGameSettings(game.Path(), error)) << c.members;
    // rfind with position 0 can match only at the start, so this is a prefix test. A whole
    // comparison would not do, because the text expected for broken JSON stops at an opening
    // bracket and the detail after it is left open.
    EXPECT_EQ(error.rfind((game.Path() / "player.json").string() + c.error, 0), 0u)
        << c.members << " gave: " << error;
  }
}

TEST(GameSettingsFile, TakesTheRangesInclusiveAndWholeNumbersWrittenWithAFraction) {
  testing_support::TempDir game;
  // Each number sits on an end of its range or is written in an unusual form: 2147483647.0 and 4e3
  // have no fractional part, so they count as whole numbers.
  WriteText(game.Path() / "player.json", R"({"scenes": ["a.scene.json"], "frames": 2147483647.0,
      "frameDelta": 3600, "internetReachability": 0,
      "screen": {"width": 16384, "height": 1, "dpi": 1, "safeArea": [0, 0.5, 16384, 10]},
      "device": {"systemMemory": 4e3}, "qualityLevels": ["Low", "High", "Best"]})");
  std::string error;
  const auto settings = orvessa::app::LoadGameSettings(game.Path(), error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->frames, 2147483647);
  EXPECT_EQ(settings->frameDelta, 3600.0);
  EXPECT_EQ(settings->application.internetReachability, 0);
  EXPECT_EQ(settings->screen.width, 16384);
  EXPECT_EQ(settings->screen.height, 1);
  // The next check dereferences safeArea, so the test has to stop here when it is absent.
  ASSERT_TRUE(settings->screen.safeArea);
  EXPECT_EQ(settings->screen.safeArea->y, 0.5f);
  EXPECT_EQ(settings->device.systemMemorySize, 4000);
  EXPECT_EQ(settings->qualityLevels, (std::vector<std::string>{"Low", "High", "Best"}));
}

// Puts the process-wide settings a successful deployment file applies back as they were.
class DeploymentFile : public ::testing::Test {
 protected:
  // Runs after the test body even when an ASSERT ends that body early, so a failed test does not
  // leak its limits into later ones. A settings type that a deployment file newly writes to needs
  // a copy here or a ScopedSettings in its tests.
  ~DeploymentFile() override {
    CodecSettings::Apply(codecs_);
    NetworkSettings::Apply(network_);
    NetworkHttpSettings::Apply(http_);
    UnpackSettings::Apply(unpack_);
    WebSpriteSettings::Apply(webSprites_);
  }

  bool Apply(const std::string& text, std::string& error) {
    WriteText(folder_.Path() / "deployment.json", text);
    return orvessa::app::ApplyDeploymentSettings(folder_.Path() / "deployment.json", error);
  }

  testing_support::TempDir folder_;

 private:
  // These initialisers run while the fixture is constructed, before the test body, so they hold
  // the state from before any file was applied. GoogleTest builds a new fixture for each test,
  // which takes the copies afresh.
  CodecSettings codecs_ = CodecSettings::Current();
  NetworkSettings network_ = NetworkSettings::Current();
  NetworkHttpSettings http_ = NetworkHttpSettings::Current();
  UnpackSettings unpack_ = UnpackSettings::Current();
  WebSpriteSettings webSprites_ = WebSpriteSettings::Current();
};

TEST_F(DeploymentFile, RefusesValuesOutOfRangeNamingTheMemberAndAppliesNothing) {
  // The byte limits run from 1 to 2^32, so 0 and 4294967297 lie just outside. The key cases cover
  // one digit too few, a letter past F, and a JSON number where a string is needed.
  const std::vector<BadValue> cases = {
      {R"("maxDecodedBytes": 1e400)", ": not valid JSON"},
      {R"("maxInflatedMessageBytes": -1)",
       ": 'maxInflatedMessageBytes' must be a whole number from 1 to 4294967296"},
      {R"("maxInflatedMessageBytes": 0)",
       ": 'maxInflatedMessageBytes' must be a whole number from 1 to 4294967296"},
      {R"("maxInflatedMessageBytes": 1024.5)",
       ": 'maxInflatedMessageBytes' must be a whole number from 1 to 4294967296"},
      {R"("maxDecodedBytes": 18446744073709551615)",
       ": 'maxDecodedBytes' must be a whole number from 1 to 4294967296"},
      {R"("maxDecodedBytes": -0.5)",
       ": 'maxDecodedBytes' must be a whole number from 1 to 4294967296"},
      {R"("maxDecodedBytes": "big")", ": 'maxDecodedBytes' has the wrong kind of value"},
      {R"("httpRequestTimeoutSeconds": -1)",
       ": 'httpRequestTimeoutSeconds' must be a number from 0 to 86400"},
      {R"("httpRequestTimeoutSeconds": 1e9)",
       ": 'httpRequestTimeoutSeconds' must be a number from 0 to 86400"},
      {R"("checkCodeSaltA": 7)", ": 'checkCodeSaltA' has the wrong kind of value"},
      {R"("requestSignSalt": 16)", ": 'requestSignSalt' has the wrong kind of value"},
      {R"("maxUnpackedBytes": 0)",
       ": 'maxUnpackedBytes' must be a whole number from 1 to 4294967296"},
      {R"("maxWebPictureSide": 0)", ": 'maxWebPictureSide' must be a whole number from 1 to 8192"},
      {R"("maxWebPictureSide": 8193)",
       ": 'maxWebPictureSide' must be a whole number from 1 to 8192"},
      {R"("maxWebPictureBytes": 0)",
       ": 'maxWebPictureBytes' must be a whole number from 1 to 4294967296"},
      {R"("maxHttpAnswerBytes": 0)",
       ": 'maxHttpAnswerBytes' must be a whole number from 1 to 4294967296"},
      {R"("maxHttpAnswerBytes": 4294967297)",
       ": 'maxHttpAnswerBytes' must be a whole number from 1 to 4294967296"},
      {R"("actionRecordsKey": "0123456789ABCDE")",
       ": 'actionRecordsKey' must be 16 hexadecimal digits"},
      {R"("actionRecordsKey": "0123456789ABCDEG")",
       ": 'actionRecordsKey' must be 16 hexadecimal digits"},
      {R"("actionRecordsKey": 81985529216486895)",
       ": 'actionRecordsKey' has the wrong kind of value"},
  };
  // Read before the loop, as the value that must survive each refused file.
  const uint64_t inflateLimit = NetworkSettings::Current().maxInflatedBodyBytes;
  for (const BadValue& c : cases) {
    std::string error;
    // The good limit of 1000 comes first on purpose: a loader that applied members while reading
    // would already have stored it when it met the bad one. Three cases name the same member
    // again, and their expected error requires the later value to be the one checked.
    EXPECT_FALSE(
        Apply(std::string(R"({"maxInflatedMessageBytes": 1000, )") + c.members + "}", error))
        << c.members;
    // Here the whole message is compared, so any text after the expected part fails too.
    EXPECT_EQ(error, (folder_.Path() / "deployment.json").string() + c.error) << c.members;
    EXPECT_EQ(NetworkSettings::Current().maxInflatedBodyBytes, inflateLimit) << c.members;
  }
}

TEST_F(DeploymentFile, AppliesLimitsInsideTheirRanges) {
  std::string error;
  ASSERT_TRUE(Apply(R"({"maxDecodedBytes": 4294967296, "maxInflatedMessageBytes": 1.0,
                        "httpRequestTimeoutSeconds": 0.25, "maxUnpackedBytes": 4096,
                        "maxWebPictureSide": 8192, "maxWebPictureBytes": 1024})",
                    error))
      << error;
  // 2^32 needs a 64-bit field; cut to 32 bits it would read back as 0.
  EXPECT_EQ(CodecSettings::Current().maxDecodedBytes, uint64_t{1} << 32);
  // The member named maxInflatedMessageBytes in the file is stored as maxInflatedBodyBytes, and
  // 1.0 is taken as the whole number 1.
  EXPECT_EQ(NetworkSettings::Current().maxInflatedBodyBytes, 1u);
  EXPECT_EQ(NetworkHttpSettings::Current().requestTimeoutSeconds, 0.25);
  EXPECT_EQ(UnpackSettings::Current().maxUnpackedBytes, 4096u);
  EXPECT_EQ(WebSpriteSettings::Current().maxPictureSide, 8192);
  EXPECT_EQ(WebSpriteSettings::Current().maxPictureBytes, 1024);
}

// The request-sign salt reaches the update toolkit's settings as written; a file without it
// leaves it empty.
TEST_F(DeploymentFile, AppliesTheRequestSignSalt) {
  using orvessa::UpdateRequestSettings;
  testing_support::ScopedSettings<UpdateRequestSettings> saved;
  std::string error;
  ASSERT_TRUE(Apply(R"({"requestSignSalt": "Ab3dEf6hIj9lMn2p"})", error)) << error;
  EXPECT_EQ(UpdateRequestSettings::Current().requestSignSalt, "Ab3dEf6hIj9lMn2p");
  // Applied over the first file within the same test, so a loader that merely skipped absent
  // members would still show the earlier salt.
  ASSERT_TRUE(Apply("{}", error)) << error;
  EXPECT_EQ(UpdateRequestSettings::Current().requestSignSalt, "");
}

// The cap of answers kept in memory is read as a whole number of bytes; a file without it puts
// the built-in cap back.
TEST_F(DeploymentFile, AppliesTheAnswerCap) {
  using orvessa::UpdateRequestSettings;
  testing_support::ScopedSettings<UpdateRequestSettings> saved;
  std::string error;
  ASSERT_TRUE(Apply(R"({"maxHttpAnswerBytes": 4096})", error)) << error;
  EXPECT_EQ(UpdateRequestSettings::Current().maxAnswerBytes, 4096);
  ASSERT_TRUE(Apply("{}", error)) << error;
  EXPECT_EQ(UpdateRequestSettings::Current().maxAnswerBytes,
            UpdateRequestSettings::DefaultMaxAnswerBytes);
}

// The action records' cipher key is read as 16 hexadecimal digits, most significant first; a
// file without it puts the built-in key back.
TEST_F(DeploymentFile, AppliesTheActionRecordsKey) {
  using orvessa::ActionRecordsSettings;
  testing_support::ScopedSettings<ActionRecordsSettings> saved;
  // Taken from a freshly constructed object, not from Current(), so a key applied earlier in the
  // process cannot pass for the built-in one.
  const uint64_t builtIn = ActionRecordsSettings{}.cipherKey;
  std::string error;
  // The digits mix lower and upper case to show that both are accepted.
  ASSERT_TRUE(Apply(R"({"actionRecordsKey": "0123456789abcDEF"})", error)) << error;
  EXPECT_EQ(ActionRecordsSettings::Current().cipherKey, 0x0123456789ABCDEFULL);
  ASSERT_TRUE(Apply("{}", error)) << error;
  EXPECT_EQ(ActionRecordsSettings::Current().cipherKey, builtIn);
}

}  // namespace
