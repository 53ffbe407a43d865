/*
 * Checks the configuration functions that scripts call, Helper.SetGameConfig, SetAppConfig,
 * SetSetting and GetSetting, by running Lua and reading back the native values, scene objects and
 * log lines they change. The fixture starts each test without a game-configuration table and holds
 * a snapshot of the static targets, which are restored when the snapshot is destroyed. A derived
 * fixture adds a small world for weather and time of day. The remaining tests build the one object
 * their key looks for, and step frames only where the effect arrives later.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "camera/SightManager.h"
#include "core/entry/QuietEntry.h"
#include "core/helper/Helper.h"
#include "core/helper/HelperConfig.h"
#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "core/net/NetRecorder.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppVersionData.h"
#include "core/settings/PPV2Manager.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SettingHelper.h"
#include "device/devtest/TestRendQueue.h"
#include "device/diagnostics/Debugger.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "device/sdk/SDK.h"
#include "device/sound/SoundManager.h"
#include "marches/MapBiology.h"
#include "marches/TroopsMgr.h"
#include "overlays/DaynightMgr.h"
#include "overlays/FogMgr.h"
#include "overlays/WeatherMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/SystemInfo.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Shader.h"
#include "platform/tween/Tweens.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "sprites/SpriteResourceMgr.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using orvessa::AppDefine;
using orvessa::AppVersionData;
using orvessa::Log;
using orvessa::LogLevel;
using ::testing::HasSubstr;
using testing_support::ScopedValue;

// Every process-wide place a configuration key writes, saved when made and put back when it
// goes, so each case starts from the same state and leaves none behind.
struct SavedTargets {
  // Each member binds to its target when the snapshot is built and writes the old value back when
  // destroyed. A new key that writes another static needs a member here, or its value leaks into
  // later tests.
  ScopedValue<int32_t> atlasLog{AppDefine::AtlasLog};
  ScopedValue<int32_t> uiLog{AppDefine::UILog};
  ScopedValue<int32_t> profilerLog{AppDefine::ProfilerLog};
  ScopedValue<int32_t> logDev{AppDefine::LogDev};
  ScopedValue<int32_t> errorPanel{AppDefine::ErrorPanel};
  ScopedValue<int32_t> logRes{AppDefine::LogRes};
  ScopedValue<bool> logToFile{AppDefine::LogToFile};
  ScopedValue<bool> logToFileFull{AppDefine::LogToFileFull};
  ScopedValue<bool> fireBase{AppDefine::FireBaseLogOpen};
  ScopedValue<bool> logRecordNet{AppDefine::LogRecordNet};
  ScopedValue<bool> notFoundLog{orvessa::SpriteResourceMgr::NotFoundLog};
  ScopedValue<int32_t> sfxLog{orvessa::SoundManager::DebugLog};
  ScopedValue<bool> recommendTest{orvessa::QualityManager::EnableTest};
  ScopedValue<int32_t> devFlags{AppVersionData::flagTotal};
  ScopedValue<std::string> devFlagText{AppVersionData::devflag};
  ScopedValue<LogLevel> logLevel{Log::LogLevel};
  ScopedValue<bool> sdkInit{orvessa::SDK::IsSdkInit};
  ScopedValue<float> disposeTime{orvessa::AbstractResourceLoader::LoaderDisposeTime};
  ScopedValue<float> cleanPoolTime{orvessa::PrefabPool::CleanPoolTime};
  ScopedValue<int32_t> troops{orvessa::TroopsMgr::SimplyTroopsNum};
  ScopedValue<int32_t> battleLog{orvessa::MapBiology::BattleLog};
  ScopedValue<int32_t> envArea{orvessa::WeatherMgr::EnvSfxAreaLayerId};
  ScopedValue<int32_t> envLod{orvessa::WeatherMgr::EnvSfxLodBound};
  ScopedValue<bool> fogOpen{orvessa::FogMgr::isFogOpen};
  // These two are reached through a getter and a setter, so there is no variable for a ScopedValue
  // to hold. Their values are copied here and written back in the destructor.
  float unloadTime = orvessa::ResourceMgr::PrefabUnloadUnusedTime();
  engine::LogType filter = engine::Debug::FilterLogType();
  ~SavedTargets() {
    engine::Debug::SetFilterLogType(filter);
    orvessa::ResourceMgr::SetPrefabUnloadUnusedTime(unloadTime);
    // The tween time scale is set to 1 and not to a saved value, because the TweenPause case
    // brings it to 0.
    engine::tween::Tweens::SetTimeScale(1.0f);
  }
};

// A real Lua state whose scripts call the configuration functions; the game-configuration
// table starts missing, as in a fresh process.
class HelperConfig : public ScriptFixture {
 protected:
  // Clearing the table here as well as in the destructor covers a table left by tests outside this
  // fixture. The tests on first use depend on it being absent.
  HelperConfig() {
    orvessa::ResetGameConfigTable();
    orvessa::SettingHelper::Instance()->Init();
  }
  ~HelperConfig() override { orvessa::ResetGameConfigTable(); }

  void SetGameConfig(const std::string& entries) {
    // The text is pasted as Lua source between the braces, so strings need their own Lua quotes.
    // An empty text gives an empty table, which is still a real call.
    Run("Helper.SetGameConfig({ " + entries + " })");
  }

  // An entry object with the diagnostic children the switches look for.
  engine::SceneObject* MakeEntry() {
    engine::SceneObject* entry = Make("GameEntry");
    // The component makes this object the entry, under which the tests hang children such as
    // Debugger and ErrorReport.
    entry->AddComponent<testing_support::QuietEntry>();
    return entry;
  }

  // Kept in an optional so that a test can restore the targets and take a new snapshot midway. It
  // is built in place, so no copy of the snapshot is made or destroyed along the way.
  std::optional<SavedTargets> saved_{std::in_place};
};

// Gives booleans a text form, so that every readBack can return a string and one comparison serves
// all kinds of target.
std::string Flag(bool value) {
  return value ? "true" : "false";
}

// One game key: the Lua value the script sets and the target read back afterwards.
struct KeyCase {
  const char* key;
  // Lua source, not a plain value: "3" is the number 3, while "'3'" is a string and thus of the
  // wrong kind for a number key.
  const char* value;
  // Called after the script has run, so it reads the target as it stands at that moment.
  std::function<std::string()> readBack;
  const char* expected;
};

TEST_F(HelperConfig, EachGameKeyChangesItsTarget) {
  using orvessa::SoundManager;
  // The flags share one total, so a row checks the number as a whole. From a start of 0, IsDevelop
  // gives 1, PlayMode 'Official' 2 and DevDebug 4.
  const auto devFlags = [] { return std::to_string(AppVersionData::flagTotal); };
  const auto logLevel = [] { return std::to_string(static_cast<int>(Log::LogLevel)); };
  const auto filter = [] {
    return std::to_string(static_cast<int>(engine::Debug::FilterLogType()));
  };
  // One key drives two switches, so both are read as a pair: LogToFile = 2 gives "true,true" and 1
  // gives "true,false".
  const auto fileLog = [] {
    return Flag(AppDefine::LogToFile) + "," + Flag(AppDefine::LogToFileFull);
  };
  // A row stands alone, because the loop resets the targets first. Some keys appear twice since
  // they write two places: Log = 1 must set both the logger's level to 4 and the engine filter to
  // 2. Whole numbers may be written as floats, so 4.0 is stored as 4, but 2.5 is refused, and so
  // is 2^40, which does not fit 32 bits. The rows of the wrong kind expect the starting values set
  // in the loop, such as 1 for Atlas_Log.
  const std::vector<KeyCase> cases = {
      {"Sprite_NotFoundLog", "true", [] { return Flag(orvessa::SpriteResourceMgr::NotFoundLog); },
       "true"},
      {"Atlas_Log", "3", [] { return std::to_string(AppDefine::AtlasLog); }, "3"},
      {"Atlas_Log", "4.0", [] { return std::to_string(AppDefine::AtlasLog); }, "4"},
      {"SFX_Log", "2", [] { return std::to_string(SoundManager::DebugLog); }, "2"},
      {"UI_Log", "0", [] { return std::to_string(AppDefine::UILog); }, "0"},
      {"Profiler_Log", "2", [] { return std::to_string(AppDefine::ProfilerLog); }, "2"},
      {"LogDev", "32", [] { return std::to_string(AppDefine::LogDev); }, "32"},
      {"ErrorPanel", "0", [] { return std::to_string(AppDefine::ErrorPanel); }, "0"},
      {"Recommend_Test", "true", [] { return Flag(orvessa::QualityManager::EnableTest); }, "true"},
      {"FireBaseLogOpen", "true", [] { return Flag(AppDefine::FireBaseLogOpen); }, "true"},
      {"IsDevelop", "true", devFlags, "1"},
      {"DevDebug", "true", devFlags, "4"},
      {"PlayMode", "'Official'", devFlags, "2"},
      {"PlayMode", "'official'", devFlags, "0"},
      {"PlayMode", "'Unknown'", devFlags, "0"},
      {"Log", "1", logLevel, "4"},
      {"Log", "1", filter, "2"},
      {"Log", "0", logLevel, "5"},
      {"Log", "0", filter, "0"},
      {"Log", "2", logLevel, "0"},
      {"Log", "2", filter, "3"},
      {"LogToFile", "2", fileLog, "true,true"},
      {"LogToFile", "1", fileLog, "true,false"},
      {"LogToFile", "true", fileLog, "true,false"},
      {"LogToFile", "false", fileLog, "false,false"},
      {"Profiler_UIFilter", "{'WinConfigA', 'WinConfigB'}",
       [] { return Flag(orvessa::KEGUITools::CheckProfilerUI("WinConfigB")); }, "true"},
      {"TweenPause", "0", [] { return std::to_string(engine::tween::Tweens::TimeScale()); },
       "0.000000"},
      // Values of the wrong kind change nothing.
      {"Atlas_Log", "'3'", [] { return std::to_string(AppDefine::AtlasLog); }, "1"},
      {"Atlas_Log", "2.5", [] { return std::to_string(AppDefine::AtlasLog); }, "1"},
      {"Atlas_Log", "2^40", [] { return std::to_string(AppDefine::AtlasLog); }, "1"},
      {"Sprite_NotFoundLog", "1", [] { return Flag(orvessa::SpriteResourceMgr::NotFoundLog); },
       "false"},
      {"PlayMode", "5", devFlags, "0"},
      {"Log", "'0'", logLevel, "3"},
      {"LogToFile", "'2'", fileLog, "false,false"},
      {"Profiler_UIFilter", "{'WinConfigC', 7}",
       [] { return Flag(orvessa::KEGUITools::CheckProfilerUI("WinConfigC")); }, "false"},
  };
  for (const KeyCase& c : cases) {
    // Destroying the old snapshot puts the original values back, and only then is the new one
    // taken. A snapshot taken before the restore would record the last row's values as the
    // originals.
    saved_.reset();
    saved_.emplace();
    // Fixed starting values make 'unchanged' testable. A refused value must leave exactly these,
    // for instance level Info, which reads back as 3.
    AppDefine::AtlasLog = 1;
    orvessa::SpriteResourceMgr::NotFoundLog = false;
    AppVersionData::flagTotal = 0;
    AppDefine::LogToFile = false;
    AppDefine::LogToFileFull = false;
    Log::LogLevel = LogLevel::Info;
    log_.Clear();
    // The bracketed form takes the key as a string, so it works whatever characters the key holds.
    SetGameConfig(std::string("['") + c.key + "'] = " + c.value);
    // Read before the filter is reopened on the next line, since the filter itself is one of the
    // values under test.
    const std::string found = c.readBack();
    engine::Debug::SetFilterLogType(engine::LogType::Log);
    EXPECT_EQ(found, c.expected) << c.key << " = " << c.value;
  }
}

TEST_F(HelperConfig, TheLogKeyFiltersTheLoggerAndTheEngineLog) {
  // States which of the three kinds of line should still reach the log at a given value of the
  // key.
  struct Level {
    const char* value;
    bool info, warning, error;
  };
  // The values do not rise with the amount of output: 0 lets only errors through, 1 adds warnings
  // and 2 adds information lines.
  for (const Level& level : {Level{"1", false, true, true}, Level{"0", false, false, true},
                             Level{"2", true, true, true}}) {
    SetGameConfig(std::string("Log = ") + level.value);
    // Cleared after the key is set, so that only the four lines below are judged.
    log_.Clear();
    // Lines go alternately through the logger and straight to the engine log, so one value of the
    // key must govern both routes. Exceptions are expected at every setting.
    Log::Info("info line");
    engine::Debug::LogWarning("warning line");
    Log::Error("error line");
    engine::Debug::LogException("exception line");
    EXPECT_EQ(log_.Contains("info line"), level.info) << level.value;
    EXPECT_EQ(log_.Contains("warning line"), level.warning) << level.value;
    EXPECT_EQ(log_.Contains("error line"), level.error) << level.value;
    EXPECT_TRUE(log_.Contains("exception line")) << "exceptions always pass";
  }
}

// A world scene with weather and four time points (two days, two nights).
class HelperConfigWorld : public HelperConfig {
 protected:
  // The base constructor has already prepared the settings and the missing table. This one builds
  // the world and then runs one frame, so that the components have started before a key is
  // applied.
  HelperConfigWorld() {
    engine::SceneObject* world = Make("World");
    world->AddComponent<orvessa::SightManager>();
    weather_ = world->AddComponent<orvessa::WeatherMgr>();
    camera_test::InstantiateText("Daynight", R"({"format": 1, "root": {"name": "Daynight",
      "components": [{"type": "DaynightMgr", "fields": {"_defines": [
        {"night": false}, {"night": false}, {"night": true}, {"night": true}]}}]}})");
    Step();
  }
  // Runs before the base destructor, so the sight manager's statics are reset while the base
  // fixture is still intact.
  ~HelperConfigWorld() override { orvessa::SightManager::ResetStatics(); }

  // "<rain><thunder><snow>:<time point>" after the frame the order shows in.
  std::string WorldState() {
    // An order given by a key shows only after a frame, so the step belongs to reading the state.
    // Each call therefore also moves the world on by one frame.
    Step();
    const orvessa::DaynightMgr* daynight = orvessa::DaynightMgr::Instance();
    // Thunder alone at the first time point reads "010:0"; snow at the second would read "001:1".
    return std::string(weather_->IsRainning() ? "1" : "0") +
           (weather_->IsThundering() ? "1" : "0") + (weather_->IsSnowing() ? "1" : "0") + ":" +
           std::to_string(daynight->Current());
  }

  orvessa::WeatherMgr* weather_ = nullptr;
};

TEST_F(HelperConfigWorld, WorldKeysReachTheirServices) {
  struct Case {
    const char* entries;
    const char* state;
  };
  // The rows build on one another, so their order matters. Thunder replaces the snow of the first
  // row, and Next moves the time point from 0 to 1 before Prev brings it back. InitTimePoint = 5
  // lies beyond the four points and ends at 1, the remainder of 5 by 4. The last two rows give
  // values of the wrong kind and must keep the "000:1" reached before them.
  const Case cases[] = {
      {"Weather = 'Snow'", "001:0"},    {"Weather = 'Thunder'", "010:0"},
      {"Weather = 'thunder'", "010:0"}, {"Weather = 'StopRain'", "000:0"},
      {"Weather = 'Rain'", "100:0"},    {"Weather = 'Stop'", "000:0"},
      {"Weather = 'Next'", "000:1"},    {"Weather = 'Prev'", "000:0"},
      {"TimePoint = 2", "000:2"},       {"InitTimePoint = 5", "000:1"},
      {"TimePoint = 'two'", "000:1"},   {"Weather = true", "000:1"},
  };
  for (const Case& c : cases) {
    SetGameConfig(c.entries);
    EXPECT_EQ(WorldState(), c.state) << c.entries;
  }

  // Several keys in one table are all applied, whatever order Lua walks them in.
  SetGameConfig("GraphicFog = true, Battle_Log = 2, EnvSfxAreaLayerId = 5, EnvSfxLod = 3");
  EXPECT_TRUE(orvessa::FogMgr::isFogOpen);
  EXPECT_EQ(orvessa::MapBiology::BattleLog, 2);
  EXPECT_EQ(orvessa::WeatherMgr::EnvSfxAreaLayerId, 5);
  EXPECT_EQ(orvessa::WeatherMgr::EnvSfxLodBound, 3);
  SetGameConfig("FogLog = {1, 2, 'three'}");
  // The bad item is named by its place in the array, counted from 1 as in Lua.
  EXPECT_TRUE(log_.Contains("'FogLog[3]' is a string, not a 32-bit whole number"));
}

TEST_F(HelperConfigWorld, HidingEffectsStopsWeatherAndParticles) {
  // The Show keys are not among the game keys until this call, so without it the entries below
  // would be ignored.
  orvessa::AddShowConfigKeys();
  AppDefine::LogDev = 32;
  auto* particles = Make("Sparks")->AddComponent<engine::ParticleSystem>();
  particles->Play();
  SetGameConfig("Weather = 'Snow'");
  // The snow has to be under way before it is stopped, otherwise the check below would pass
  // without any effect.
  Step();
  SetGameConfig("ShowEffect = false, ShowTroops = false");
  // No frame is stepped after the call: particles and weather must stop within it.
  EXPECT_FALSE(particles->IsPlaying());
  EXPECT_FALSE(weather_->IsSnowing());
  EXPECT_TRUE(log_.Contains("== WeatherMgr StopAll."));
  EXPECT_TRUE(log_.Contains("== ShowEffect change to False."));
  EXPECT_TRUE(log_.Contains("== ShowTroops change to False."));
}

TEST_F(HelperConfig, AValueOfTheWrongKindIsReportedByKeyWithoutTheValue) {
  SetGameConfig("Atlas_Log = 'secret-looking text', UI_Log = 3");
  EXPECT_TRUE(log_.Contains("'Atlas_Log' is a string, not a 32-bit whole number"));
  EXPECT_FALSE(log_.Contains("secret-looking text"));
  // The refused key keeps the value it had, which is 1 when the test starts.
  EXPECT_EQ(AppDefine::AtlasLog, 1);
  EXPECT_EQ(AppDefine::UILog, 3) << "the other keys of the table still apply";
}

TEST_F(HelperConfig, TheTableIsMadeOnTheFirstCallAndUnknownKeysDoNothing) {
  EXPECT_FALSE(orvessa::GameConfigTableExists());
  // Even a call with no entries creates the table.
  SetGameConfig("");
  EXPECT_TRUE(orvessa::GameConfigTableExists());
  // A fixed count, so adding or removing a game key has to change it here and in the total of 46
  // checked with the show keys.
  EXPECT_EQ(orvessa::GameConfigKeyCount(), 37u);

  log_.Clear();
  // An unknown name and an integer key must pass without a line in the log, so a script may carry
  // keys that this side does not handle.
  SetGameConfig("NoSuchKey = 1, EnableInvokeUpdate = true, [7] = 'array item'");
  EXPECT_EQ(log_.Count(), 0u);

  Run("Helper.SetGameConfig(nil)");
  EXPECT_TRUE(log_.Contains("param:LuaTable is null."));
  Run("Helper.SetAppConfig(nil)");
  // The log has not been cleared since the first nil call, so the count of 2 is one line from each
  // function.
  EXPECT_EQ(log_.CountContaining("param:LuaTable is null."), 2);
}

TEST_F(HelperConfig, ShowKeysJoinOnceAndAreUnknownBefore) {
  orvessa::PPV2Manager::noPP = false;
  AppDefine::LogDev = 32;
  SetGameConfig("ShowPP = true");
  EXPECT_FALSE(log_.Contains("ShowPP change")) << "no show keys before the command table";
  EXPECT_FALSE(orvessa::HasGameConfigKey("ShowPP"));

  orvessa::AddShowConfigKeys();
  // The repeated call is the point: 37 game keys and 9 show keys make 46, and a second round must
  // not add to that.
  orvessa::AddShowConfigKeys();
  EXPECT_EQ(orvessa::GameConfigKeyCount(), 46u);
  SetGameConfig("ShowPP = false");
  // Exactly one line shows that a double registration does not make the key act twice.
  EXPECT_EQ(log_.CountContaining("== ShowPP change to False."), 1);

  // Before any SetGameConfig call the table is made with the game keys as well.
  orvessa::ResetGameConfigTable();
  // Adding the show keys on a missing table must create it with the game keys too. Otherwise a
  // later SetGameConfig would find a table and never fill in the rest.
  orvessa::AddShowConfigKeys();
  EXPECT_TRUE(orvessa::HasGameConfigKey("Atlas_Log"));
  EXPECT_TRUE(orvessa::HasGameConfigKey("EnableInvokLoop"));
}

TEST_F(HelperConfig, ShowObjectFindsARootOrItsDescendant) {
  orvessa::AddShowConfigKeys();
  engine::SceneObject* root = Make("ConfigRoot");
  // The inner Make runs first, which gives the chain ConfigRoot, Inner, Panel that the path below
  // follows.
  engine::SceneObject* panel = Make("Panel", Make("Inner", root));
  SetGameConfig("ShowObject = {'ConfigRoot/Inner/Panel', false}");
  EXPECT_FALSE(panel->ActiveSelf());
  // Only the object at the end of the path is switched; its ancestors keep their own state.
  EXPECT_TRUE(root->ActiveSelf());
  SetGameConfig("ShowObject = {'ConfigRoot/Missing', false}");
  EXPECT_FALSE(root->ActiveSelf()) << "a path that leads nowhere leaves the root";
  SetGameConfig("ShowObject = {'NoRoot', true}");
  // The first part of the path must be a root object; if there is none, the log names the path
  // that was asked for.
  EXPECT_TRUE(log_.Contains("ShowObject: no object at 'NoRoot'"));
  SetGameConfig("ShowObject = {'ConfigRoot', 'yes'}");
  EXPECT_FALSE(root->ActiveSelf());
  // The pair is a path and a boolean. The string 'yes' is not taken as true, and the message names
  // the second item.
  EXPECT_TRUE(log_.Contains("'ShowObject[2]' is a string, not a boolean"));
}

TEST_F(HelperConfig, TheFileLogSwitchDrivesTheDebuggerChild) {
  engine::SceneObject* entry = MakeEntry();
  engine::SceneObject* debugger = Make("Debugger", entry);
  auto* writer = debugger->AddComponent<orvessa::Debugger>();
  // Put away before its first frame, so the key has to find an inactive child and the writer has
  // not yet started.
  debugger->SetActive(false);
  SetGameConfig("LogToFile = true");
  EXPECT_TRUE(debugger->ActiveSelf());
  // The capture switch exists from the writer's first frame on.
  EXPECT_FALSE(writer->EnableLog());
  Step();
  EXPECT_TRUE(writer->EnableLog());
  EXPECT_TRUE(log_.Contains("== LogToFile change to True by 'True'."));
  EXPECT_TRUE(log_.Contains("== LogToFileFull change to False by'True'|0."));

  // The number 0 counts as off, like false. Switching off hides the child and also clears the
  // writer's capture switch, so both are checked.
  SetGameConfig("LogToFile = 0");
  EXPECT_FALSE(debugger->ActiveSelf());
  EXPECT_FALSE(writer->EnableLog());
}

TEST_F(HelperConfig, TheNetRecordSwitchMakesOneRecorder) {
  engine::SceneObject* entry = MakeEntry();
  SetGameConfig("LogRecordNet = true");
  // The same order given twice must find the existing recorder; the creation line may appear only
  // once.
  SetGameConfig("LogRecordNet = true");
  EXPECT_TRUE(AppDefine::LogRecordNet);
  EXPECT_NE(entry->GetTransform()->Find("NetRecorder"), nullptr);
  EXPECT_EQ(log_.CountContaining("-- LogRecordNet created"), 1);
  SetGameConfig("LogRecordNet = false");
  EXPECT_FALSE(AppDefine::LogRecordNet);
  EXPECT_NE(entry->GetTransform()->Find("NetRecorder"), nullptr) << "switching off keeps it";
}

TEST_F(HelperConfig, TheErrorReportSwitchNeedsThreeFields) {
  engine::SceneObject* child = Make("ErrorReport", MakeEntry());
  auto* reporter = child->AddComponent<orvessa::ErrorLogReportHelper>();
  // Inactive at first, so that activation can be seen as the effect of a complete value.
  child->SetActive(false);
  // Two fields are too few, so nothing may be applied, not even the two that are there. The
  // message states the rule without repeating the text.
  SetGameConfig("LogErrorToNet = 'gamekey|hotkey'");
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_FALSE(reporter->needReport);
  EXPECT_TRUE(log_.Contains("'LogErrorToNet' needs three '|'-separated fields"));
  EXPECT_FALSE(log_.Contains("gamekey"));
  SetGameConfig("LogErrorToNet = 'gamekey|hotkey|http://127.0.0.1/report'");
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_TRUE(reporter->needReport);
  // The fields are taken by position: first the game key, then the hot configuration key, then the
  // report address.
  EXPECT_EQ(reporter->gameKey, "gamekey");
  EXPECT_EQ(reporter->hotConfigKey, "hotkey");
  EXPECT_EQ(reporter->reportUrl, "http://127.0.0.1/report");
}

TEST_F(HelperConfig, ScriptCallbacksAndTheNetworkLogLevel) {
  // The script defines Network itself with a function that records its arguments, so the test sees
  // what the native side passes back into Lua.
  Run(R"(
    Network = { EnableLog = function(self, level) NetworkLevel = level; NetworkSelf = self end }
    Helper.SetGameConfig({ GetOS = function(text) OsText = text end, NetMsg_Log = 3 })
  )");
  EXPECT_EQ(Global("OsText").AsString(), engine::SystemInfo::OperatingSystem());
  EXPECT_EQ(Global("NetworkLevel").AsInteger(), 3);
  // Shows that the function is called as a method, with the Network table as its first argument.
  EXPECT_TRUE(Run("return NetworkSelf == Network")[0].AsBool());
  // With the table gone the key has nothing to call. NetworkLevel is left in place so that the old
  // 3 shows that no call was made.
  Run("Network = nil; NetworkSelf = nil");
  SetGameConfig("NetMsg_Log = 4, GetOS = 'not a function'");
  EXPECT_EQ(Global("NetworkLevel").AsInteger(), 3);
  EXPECT_TRUE(log_.Contains("'GetOS' is a string, not a function"));
}

TEST_F(HelperConfig, TheRenderQueueProbesReportTheirRenderers) {
  engine::SceneObject* probe = Make("Probe");
  probe->AddComponent<orvessa::TestRendQueue>();
  engine::SceneObject* cube = Make("Cube", probe);
  auto* renderer = cube->AddComponent<engine::MeshRenderer>();
  engine::Material* material = engine::Material::Create(engine::Shader::Find("Diffuse"));
  // A queue of 3100 set on the material differs from the 2000 in the report, so the two sources
  // cannot be confused.
  material->SetRenderQueue(3100);
  renderer->SetSharedMaterial(engine::Ref<engine::Material>(material));
  engine::SceneObject* hidden = Make("Hidden", probe);
  // It shares the material of the visible cube, so being inactive is the only difference that can
  // leave it out.
  hidden->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      engine::Ref<engine::Material>(material));
  hidden->SetActive(false);
  SetGameConfig("Test1 = true");
  EXPECT_TRUE(log_.Contains("--Cube:3100 q2:3100 qs:2000"));
  EXPECT_FALSE(log_.Contains("--Hidden:")) << "an inactive child is left out";
}

TEST_F(HelperConfig, TheSdkStartUpRoutineEndsWhenTheSdkAnswers) {
  // The routine has something to wait for only while this is false.
  orvessa::SDK::IsSdkInit = false;
  engine::SceneObject::Create("SDK")->AddComponent<orvessa::SDK>();
  SetGameConfig("TestInitSDK = true");
  // The call only starts the routine; the end is reported in a later frame.
  EXPECT_FALSE(log_.Contains("-- TestInitSDK finished!"));
  StepFrames(3);
  EXPECT_TRUE(orvessa::SDK::IsSdkInit);
  EXPECT_EQ(log_.CountContaining("-- TestInitSDK finished!"), 1);
}

TEST_F(HelperConfig, TheBundleIndexRoutineWaitsForTheCache) {
  SetGameConfig("TestInitBundleDict = true");  // no asset cache: nothing to start
  StepFrames(2);
  EXPECT_FALSE(log_.Contains("-- TestInitBundleDict finished!"));
  Make("Cache")->AddComponent<orvessa::ResourceMgr>();
  // The key has to be set again: the call without a cache left no routine behind that would notice
  // the new one.
  SetGameConfig("TestInitBundleDict = true");
  // The number of frames is not fixed, so the test steps until the line appears and fails if it
  // does not.
  EXPECT_TRUE(StepUntil([this] { return log_.Contains("-- TestInitBundleDict finished!"); }));
  // Clears the cache statics, so that later tests start without an asset cache again.
  orvessa::ResourceMgr::ResetStatics();
}

TEST_F(HelperConfig, AppKeysClampAndStore) {
  AppDefine::LogRes = 1;
  Run(R"(
    Helper.SetAppConfig({ PrefabUnloadUnusedTime = -5, LoaderDisposeTime = 2.5,
                          CleanPoolTime = -1, UI_Log = 7 })
  )");
  // Negative times are raised to 0: -5 and -1 both read back as 0, while 2.5 is stored as given.
  EXPECT_EQ(orvessa::ResourceMgr::PrefabUnloadUnusedTime(), 0.0f);
  EXPECT_EQ(orvessa::AbstractResourceLoader::LoaderDisposeTime, 2.5f);
  EXPECT_EQ(orvessa::PrefabPool::CleanPoolTime, 0.0f);
  EXPECT_TRUE(log_.Contains("Change LoaderDisposeTime to 2.5"));
  EXPECT_EQ(AppDefine::UILog, 1) << "a game key is no application key";
  Run("Helper.SetAppConfig({ LoaderDisposeTime = -3, CleanPoolTime = 30, InstanceAsynNum = 'x' })");
  EXPECT_EQ(orvessa::AbstractResourceLoader::LoaderDisposeTime, 0.0f);
  EXPECT_EQ(orvessa::PrefabPool::CleanPoolTime, 30.0f);
  // The wrong kind stops only its own key; the two times in the same table were applied.
  EXPECT_TRUE(log_.Contains("'InstanceAsynNum' is a string"));
  EXPECT_FALSE(orvessa::GameConfigTableExists()) << "the application table is its own";
}

TEST_F(HelperConfig, SettingsPassThroughTheUserSettings) {
  // The first result is read between the two writes, because the second write replaces the value.
  const auto results = Run(R"(
    Helper.SetSetting({ SimplyTroopsNum = 35 })
    local afterSet = Helper.GetSetting('SimplyTroopsNum')
    Helper.SetGameConfig({ SimplyTroopsNum = 40, UI_Log = 2 })
    return afterSet, Helper.GetSetting('SimplyTroopsNum'), Helper.GetSetting('NoSuchSetting')
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsInteger(), 35);
  EXPECT_EQ(results[1].AsInteger(), 40);
  // An unknown setting reads as 0 and raises no script error.
  EXPECT_EQ(results[2].AsInteger(), 0);
  // The setting also reaches the value the troops manager uses, not just the stored one.
  EXPECT_EQ(orvessa::TroopsMgr::SimplyTroopsNum, 40);
  Run("Helper.SetAppConfig({ SimplyTroopsNum = 50 })");
  EXPECT_EQ(orvessa::TroopsMgr::SimplyTroopsNum, 40) << "the application keys pass nothing on";
}

}  // namespace
}  // namespace orvessa_testing
