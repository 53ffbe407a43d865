#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "device/sdk/SDK.h"
#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/SystemInfo.h"
#include "platform/engine/core/SceneObject.h"
#include "support/ScopedSettings.h"

namespace sdk_testing {
namespace {

using engine::PlatformKind;
using orvessa::AppDefine;
using orvessa::SDK;
using testing::ElementsAre;
using testing_support::ScopedValue;

class SDKTest : public SdkFixture {};

// Off Android the answer is made up at the end of the frame that asked; only the Windows player
// and editor then send the two response events, a frame apart, each with true. No bridge call.
TEST_F(SDKTest, OffAndroidTheStartUpAnswersAtTheEndOfTheFrame) {
  struct Case {
    PlatformKind platform;
    bool responses;
  } const cases[] = {
      {PlatformKind::WindowsPlayer, true}, {PlatformKind::WindowsEditor, true},
      {PlatformKind::LinuxPlayer, false},  {PlatformKind::IPhonePlayer, false},
      {PlatformKind::WebGL, false},
  };
  MakeSdk();
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::PlatformKindName(c.platform));
    SDK::IsSdkInit = false;
    ForgetHeard();
    SetPlatform(c.platform);
    EXPECT_EQ(Run("return SDK.CheckIsUseSteamSDK()")[0].AsBool(), c.responses);
    // Asked from a tick, as the start-up flow does.
    int asked = -1;
    const int hook = Player().AddPhaseHook(engine::FramePhase::Tick, [&] {
      if (asked < 0) {
        asked = 1;
        Run("SDK.InitSdk()");
        EXPECT_FALSE(SDK::IsSdkInit) << "not inside the request";
      }
    });
    Step();
    Player().RemovePhaseHook(hook);
    EXPECT_TRUE(SDK::IsSdkInit) << "at the end of the frame that asked";
    EXPECT_THAT(Heard(), ElementsAre("EVT.Game.InitSDK"));
    Step();
    if (c.responses) {
      EXPECT_THAT(Heard(), ElementsAre("EVT.Game.InitSDK", "EVT.Game.SdkInitResponse:true"));
    }
    StepFrames(3);
    if (c.responses) {
      EXPECT_THAT(Heard(), ElementsAre("EVT.Game.InitSDK", "EVT.Game.SdkInitResponse:true",
                                       "EVT.Game.SdkLoginResponse:true"));
    } else {
      EXPECT_THAT(Heard(), ElementsAre("EVT.Game.InitSDK"));
    }
    EXPECT_TRUE(Bridge().Calls().empty());
  }
}

// On Android the routine sets up the bridge once, then waits until a publisher init answer
// with code 200 comes; a failed answer keeps it waiting but still reaches the scripts.
TEST_F(SDKTest, OnAndroidTheStartUpSetsUpTheBridgeAndWaitsForSuccess) {
  SetPlatform(PlatformKind::Android);
  orvessa::LuaModule::Instance()->SetGloabl("LOCAL_VERSION", 31415);
  MakeSdk("PublisherBridge");
  Run("SDK.InitSdk()");
  EXPECT_THAT(BridgeCalls(), ElementsAre("setSceneObjectName('PublisherBridge')",
                                         "setPublishSdkCallbackName('PublishSdkCallBack')",
                                         "initSdk(<com.zendrik.orvessa.PlayerActivity>, '31415')"));
  const std::string failed = R"({"messageType": 4096, "code": 500, "errorMessage": "busy"})";
  Bridge().Answer(engine::SdkBridge::Channel::Publish, failed);
  StepFrames(3);
  EXPECT_FALSE(SDK::IsSdkInit);
  const std::string done = R"({"messageType": 4096, "code": 200})";
  Bridge().Answer(engine::SdkBridge::Channel::Publish, done);
  Step();
  EXPECT_TRUE(SDK::IsSdkInit);
  StepFrames(3);
  EXPECT_THAT(Heard(), ElementsAre("EVT.Game.InitSDK", "EVT.SDK.Publish.Init:" + failed,
                                   "EVT.SDK.Publish.Init:" + done))
      << "no response events on Android";

  // A second start skips the set-up and only waits.
  Bridge().ClearCalls();
  Run("SDK.InitSdk()");
  EXPECT_TRUE(Bridge().Calls().empty());
  orvessa::LuaModule::Instance()->SetGloabl("LOCAL_VERSION", lua::Value());
}

// The version text falls back to 10000 without the scripts' global; an error of the Android
// side ends the set-up (logged by the engine) and the flag stays false.
TEST_F(SDKTest, OnAndroidTheSetUpReportsTheDefaultVersionAndEndsOnAnAndroidError) {
  SetPlatform(PlatformKind::Android);
  orvessa::LuaModule::Instance()->SetGloabl("LOCAL_VERSION", lua::Value());
  engine::AndroidJavaClass::Define(engine::AndroidJavaClass::PlayerClassName)
      ->SetStaticObject("currentActivity", nullptr);
  MakeSdk();
  Run("SDK.InitSdk()");
  EXPECT_THAT(BridgeCalls(), testing::Contains("initSdk(null, '10000')"));

  engine::AndroidDevice::Reset();
  SDK::ResetStatics();
  engine::DestroyImmediate(engine::SceneObject::Find("SDK"));
  MakeSdk();
  Bridge().FailCalls("setSceneObjectName", "java.lang.IllegalStateException: bridge down");
  log_.Clear();
  Run("SDK.InitSdk()");
  EXPECT_TRUE(log_.Contains("bridge down"));
  EXPECT_TRUE(Bridge().Calls().empty());
  StepFrames(2);
  EXPECT_FALSE(SDK::IsSdkInit);
}

TEST_F(SDKTest, WithoutAnSdkObjectTheStartUpIsAnErrorAfterTheEvent) {
  Run("SDK.InitSdk()");
  EXPECT_THAT(Heard(), ElementsAre("EVT.Game.InitSDK"));
  EXPECT_EQ(log_.CountContaining("there is no SDK object in the scene"), 1);
  StepFrames(2);
  EXPECT_FALSE(SDK::IsSdkInit);
}

// The start-up lines come with the developer log bit 16 only.
TEST_F(SDKTest, TheStartUpLinesFollowTheLogBit) {
  ScopedValue<int32_t> mask{AppDefine::LogDev};
  MakeSdk();
  for (const int32_t bits : {0, 16}) {
    SCOPED_TRACE(bits);
    AppDefine::LogDev = bits;
    log_.Clear();
    Run("SDK.InitSdk()");
    Run("SDK.InitThreePartLibs()");
    const int expected = bits ? 1 : 0;
    EXPECT_EQ(
        log_.CountContaining("systemLanguage: " + engine::Application::SystemLanguage() + "\n"),
        expected);
    EXPECT_EQ(log_.CountContaining("-- SDK-----InitSdk------ WindowsPlayer\n"), expected);
    EXPECT_EQ(log_.CountContaining("starting the crash reporter"), expected);
  }
}

// The game language reaches the SDKs with "cn" as "zh" and "zh" as "tw"; without any language
// the answer is "zh".
TEST_F(SDKTest, TheServiceLanguageRenamesTheChineseCodes) {
  MakeSdk();
  struct Case {
    const char* argument;
    const char* code;
  } const cases[] = {{"'cn'", "zh"}, {"'zh'", "tw"}, {"'en'", "en"}, {"nil", "zh"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(
        Run(std::string("return SDK.Instance:GetSystemLanguage(") + c.argument + ")")[0].AsString(),
        c.code);
  }
}

// Restart: the activity's "restartApp" with 300 on Android; a failure is a warning and a quit;
// no activity, nothing; any other platform quits.
TEST_F(SDKTest, RestartGoesThroughTheActivityOnAndroidAndQuitsElsewhere) {
  ScopedValue<int32_t> uiLog{AppDefine::UILog, 1};
  const auto activity = [] {
    return engine::AndroidJavaClass::Define(engine::AndroidJavaClass::PlayerClassName)
        ->GetStaticObject("currentActivity");
  };
  struct Case {
    const char* name;
    PlatformKind platform;
    const char* failure;  // of the activity's call; "" none
    bool withActivity;
    bool quits;
    const char* warning;
  } const cases[] = {
      {"android", PlatformKind::Android, "", true, false, nullptr},
      {"failing", PlatformKind::Android, "SecurityException: denied", true, true,
       "-- RestartApp failed, SecurityException: denied\n"},
      {"no activity", PlatformKind::Android, "", false, false, nullptr},
      {"desktop", PlatformKind::WindowsPlayer, "", true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AndroidDevice::Reset();
    engine::Application::Reset();
    SetPlatform(c.platform);
    if (*c.failure) activity()->FailCalls("restartApp", c.failure);
    const auto held = activity();
    if (!c.withActivity) {
      engine::AndroidJavaClass::Define(engine::AndroidJavaClass::PlayerClassName)
          ->SetStaticObject("currentActivity", nullptr);
    }
    log_.Clear();
    Run("SDK.RestartApp()");
    EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
    EXPECT_TRUE(log_.Contains("-- RestartApp current app.\n"));
    const bool called = c.platform == PlatformKind::Android && c.withActivity && !*c.failure;
    ASSERT_EQ(held->Calls().size(), called ? 1u : 0u);
    if (called) {
      EXPECT_EQ(Describe(held->Calls()[0]), "restartApp(300)");
    }
    if (c.warning) {
      EXPECT_THAT(log_.Warnings(), testing::Contains(c.warning));
    }
  }
  AppDefine::UILog = 0;
  SetPlatform(PlatformKind::LinuxPlayer);
  log_.Clear();
  Run("SDK.RestartApp()");
  EXPECT_FALSE(log_.Contains("-- RestartApp current app.")) << "below the interface log level 1";
}

// Kept as it is: the busy cursor is not offered by the SDK, and the calling script gets the
// error.
TEST_F(SDKTest, TheBusyCursorIsAScriptError) {
  EXPECT_THAT(ErrorOf("SDK.ShowBusyCursor(true, 2)"),
              testing::HasSubstr("SDK.ShowBusyCursor is not implemented"));
}

TEST_F(SDKTest, TheRegionalCodeIsTheDevicesRegionAndIsLogged) {
  EXPECT_EQ(Run("return SDK.GetRegionalCode()")[0].AsString(), "US");
  EXPECT_EQ(log_.CountContaining("--SDK.GetRegionalCode TwoLetterISORegionName: US \n"), 1);
}

// The flags and constants read as values; the flags take what the scripts write.
TEST_F(SDKTest, TheScriptsSeeTheFlagsAndConstantsAsValues) {
  Run("SDK.IsCsSdkIniting = true SDK.IsChatSdkInit = true");
  EXPECT_TRUE(SDK::IsCsSdkIniting);
  EXPECT_TRUE(SDK::IsChatSdkInit);
  EXPECT_FALSE(Run("return SDK.IsCsSdkInit")[0].AsBool());
  EXPECT_EQ(Run("return SDK.PUBLISH_SDK_PRODUCT + SDK.CUSTOMER_SDK_UPLOAD + SDK.GROUP_GUILD")[0]
                .AsInteger(),
            4101 + 12289 + 22);
  EXPECT_THAT(ErrorOf("SDK.SUCCESS = 201"), testing::HasSubstr("read-only"));
  EXPECT_TRUE(Run("return SDK.Instance == nil")[0].AsBool());
  MakeSdk("Bridge Target");
  EXPECT_EQ(Run("return SDK.Instance.name")[0].AsString(), "Bridge Target");
}

}  // namespace
}  // namespace sdk_testing
