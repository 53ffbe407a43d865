#include <string>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/helper/ConfigRegistry.h"

namespace {

// Every key of Helper.SetGameConfig (the game keys and the show keys that join them) and of
// Helper.SetAppConfig.
const char* const kConfigKeys[] = {
    // Game keys.
    "QualityApply", "GetOS", "GraphicFog", "ShowFps", "Sprite_NotFoundLog", "Atlas_Log", "SFX_Log",
    "NetMsg_Log", "LogRecordNet", "UI_Log", "Battle_Log", "Log", "Profiler_Log", "LogToFile",
    "LogErrorToNet", "LogDev", "ErrorPanel", "Profiler_UIFilter", "TweenPause",
    "EnableInvokeUpdate", "Recommend_Test", "DynmaicUICamera", "PlayMode", "ShowTileDetail",
    "ReleaseResouce", "TimePoint", "InitTimePoint", "EnvSfxAreaLayerId", "EnvSfxLod", "Weather",
    "FogLog", "IsDevelop", "DevDebug", "FireBaseLogOpen", "Test1", "TestInitSDK",
    "TestInitBundleDict",
    // Show keys.
    "ShowCityBuild", "ShowMapBuild", "ShowTroops", "ShowMapTile", "ShowMapGround", "ShowPP",
    "ShowObject", "ShowEffect", "EnableInvokLoop",
    // Application keys.
    "PrefabUnloadUnusedTime", "LoaderDisposeTime", "InstanceAsynNum", "CleanPoolTime"};

// Every command of Helper.DoCmd.
const char* const kCommands[] = {"SetPid",
                                 "SaveConfigToFile",
                                 "QualityApply",
                                 "TopFadeIn",
                                 "TopFadeOut",
                                 "RefrehVersion",
                                 "RefreshFocusCity",
                                 "AtlasInfo",
                                 "BundleProfileBegin",
                                 "BundleProfileEnd",
                                 "NetMsgCostProfilerStop",
                                 "Quit",
                                 "FontExtenDefine",
                                 "FogInfo",
                                 "AddMonitor",
                                 "Debug.ErrorLog.Info",
                                 "Debug.ErrorLog.Info.Name",
                                 "NotUsePP",
                                 "SetSafeAreaOffset",
                                 "ForceReleseLoader",
                                 "ReloadDict"};

// Each subsystem registers the keys and commands of its own services; after the composition
// root has registered them all (twice, as test fixtures do), each name has exactly one
// registration.
TEST(ConfigKeysRegistry, EveryKeyAndCommandIsRegisteredOnceThroughTheCompositionRoot) {
  orvessa::app::RegisterSubsystems();
  orvessa::app::RegisterSubsystems();
  const orvessa::ConfigRegistry& registry = orvessa::ConfigRegistry::Shared();
  for (const char* key : kConfigKeys) {
    EXPECT_EQ(registry.KeyRegistrations(key), 1u) << "configuration key " << key;
  }
  for (const char* command : kCommands) {
    EXPECT_EQ(registry.CommandRegistrations(command), 1u) << "command " << command;
  }
}

}  // namespace
