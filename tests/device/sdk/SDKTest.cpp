#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "device/sdk/SDK.h"
#include "platform/engine/app/PublisherSdk.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using orvessa::AppDefine;
using orvessa::SDK;
using testing_support::ScopedValue;

class SDKTest : public ScriptFixture {
 protected:
  SDKTest() {
    SDK::IsSdkInit = false;
    engine::PublisherSdk::Reset();
    Run(R"(
      sent = {}
      Events = { Emit = function(self, name) sent[#sent + 1] = name end }
    )");
  }
  ~SDKTest() override {
    SDK::IsSdkInit = false;
    engine::PublisherSdk::Reset();
  }
};

// The flows poll IsSdkInit once a frame after asking: the answer must not come inside the
// request, and must come after exactly as many frames as the SDK takes.
TEST_F(SDKTest, InitAnswersAfterTheSdksFramesAndTellsTheScripts) {
  for (const int frames : {1, 10}) {
    SCOPED_TRACE(frames);
    SDK::IsSdkInit = false;
    engine::PublisherSdk::SetAnswerFrames(frames);
    Run("sent = {} SDK.InitSdk()");
    EXPECT_FALSE(SDK::IsSdkInit);
    EXPECT_EQ(Run("return sent[1], #sent")[0].AsString(), "EVT.Game.InitSDK");
    StepFrames(frames - 1);
    EXPECT_FALSE(SDK::IsSdkInit);
    Step();
    EXPECT_TRUE(Run("return SDK.IsSdkInit")[0].AsBool());
  }
}

// The crash reporter starts only when the scripts' configuration switched it on; the switch is
// off until then.
TEST_F(SDKTest, TheCrashReporterStartsOnlyWhileItsSwitchIsOn) {
  ScopedValue<bool> saved{AppDefine::FireBaseLogOpen};
  struct Case {
    const char* config;
    bool started;
  } const cases[] = {
      {"", false},
      {"Helper.SetGameConfig({ FireBaseLogOpen = false })", false},
      {"Helper.SetGameConfig({ FireBaseLogOpen = true })", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    AppDefine::FireBaseLogOpen = false;
    engine::PublisherSdk::Reset();
    Run(std::string(c.config) + " SDK.InitThreePartLibs()");
    EXPECT_EQ(engine::PublisherSdk::IsCrashReporterOn(), c.started);
  }
}

TEST_F(SDKTest, OnlyTheUserIdentityPropertyReachesTheCrashReporter) {
  ScopedValue<bool> reporterSwitch{AppDefine::FireBaseLogOpen, true};
  Run(R"(
    SDK.SetConfig('SomethingElse', 'x', 'y')
    SDK.InitThreePartLibs()
  )");
  EXPECT_TRUE(engine::PublisherSdk::IsCrashReporterOn());
  EXPECT_EQ(engine::PublisherSdk::CrashReporterGameId(), "");
  Run("SDK.SetConfig('FireBaseUserID', 'game-7', 'player-42')");
  EXPECT_EQ(engine::PublisherSdk::CrashReporterGameId(), "game-7");
  EXPECT_EQ(engine::PublisherSdk::CrashReporterPlayerId(), "player-42");
  Run("SDK.SetConfig('FireBaseUserID', 'game-8')");
  EXPECT_EQ(engine::PublisherSdk::CrashReporterPlayerId(), "");
}

TEST_F(SDKTest, TheRegionalCodeIsTheDevicesRegionAndIsLogged) {
  EXPECT_EQ(Run("return SDK.GetRegionalCode()")[0].AsString(), "US");
  EXPECT_EQ(log_.CountContaining("--SDK.GetRegionalCode TwoLetterISORegionName: US \n"), 1);
}

}  // namespace
}  // namespace orvessa_testing
