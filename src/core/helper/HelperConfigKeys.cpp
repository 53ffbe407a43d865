#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "core/entry/AppEngine.h"
#include "core/helper/HelperConfig.h"
#include "core/helper/HelperConfigSwitches.h"
#include "core/helper/HelperConfigValues.h"
#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppVersionData.h"
#include "core/settings/QualityManager.h"
#include "device/SoundManager.h"
#include "device/TestRendQueue.h"
#include "platform/engine/app/SystemInfo.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

namespace {

namespace values = config_values;

// A key whose value is one 32-bit number stored in its owner.
ConfigHandler IntInto(int32_t& target) {
  return [&target](const std::string& key, const lua::LuaTable& table) {
    if (const std::optional<int32_t> value = values::Int(table, key)) target = *value;
  };
}

// A key whose value is one flag stored in its owner.
ConfigHandler BoolInto(bool& target) {
  return [&target](const std::string& key, const lua::LuaTable& table) {
    if (const std::optional<bool> value = values::Bool(table, key)) target = *value;
  };
}

// A key whose flag is handed to a setter.
template <class Setter>
ConfigHandler BoolTo(Setter setter) {
  return [setter](const std::string& key, const lua::LuaTable& table) {
    if (const std::optional<bool> value = values::Bool(table, key)) setter(*value);
  };
}

// A development flag of the version text; the engine host's version line is cleared so the
// overlay shows the new letters.
ConfigHandler DevFlag(AppVersionData::DevFlag flag) {
  return BoolTo([flag](bool enabled) {
    AppVersionData::ChangeDevFlag(flag, enabled);
    if (AppEngine* host = AppEngine::EngineInstance()) host->SetVersion("");
  });
}

void ShowFps(const std::string& key, const lua::LuaTable& table) {
  const std::optional<bool> show = values::Bool(table, key);
  if (!show) return;
  Log::Info("==== ShowFps:{0}", *show);
  if (AppEngine* host = AppEngine::EngineInstance()) host->ShowFps = *show;
}

void GetOS(const std::string& key, const lua::LuaTable& table) {
  const std::optional<lua::LuaFunction> callback = values::Function(table, key);
  if (callback) callback->Call1(engine::SystemInfo::OperatingSystem());
}

void ProfilerUIFilter(const std::string& key, const lua::LuaTable& table) {
  if (const std::optional<std::vector<std::string>> names = values::List(table, key)) {
    KEGUITools::AddProfilerUIFilter(*names);
  }
}

// Every render-queue probe in the loaded scenes, active or not.
void PrintRenderQueues(const std::string&, const lua::LuaTable&) {
  std::vector<TestRendQueue*> probes;
  for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
    const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
    if (!scene.IsValid()) continue;
    for (engine::SceneObject* root : scene.GetRootObjects()) {
      if (!root) continue;
      for (TestRendQueue* probe : root->GetComponentsInChildren<TestRendQueue>(true)) {
        probes.push_back(probe);
      }
    }
  }
  for (TestRendQueue* probe : probes) probe->PrintQueueInfo();
}

void ReleaseResources(const std::string&, const lua::LuaTable&) {
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->ForceReleaseResouceItems();
}

}  // namespace

void AddGameConfigKeys(ConfigHandlers& handlers) {
  using AppFlag = AppVersionData::DevFlag;
  handlers["QualityApply"] = [](const std::string&, const lua::LuaTable&) {
    QualityManager::Apply();
  };
  handlers["GetOS"] = GetOS;
  handlers["ShowFps"] = ShowFps;
  handlers["Sprite_NotFoundLog"] = BoolInto(SpriteResourceMgr::NotFoundLog);
  handlers["Atlas_Log"] = IntInto(AppDefine::AtlasLog);
  handlers["SFX_Log"] = IntInto(SoundManager::DebugLog);
  handlers["NetMsg_Log"] = config_switches::NetMsgLog;
  handlers["LogRecordNet"] = config_switches::LogRecordNet;
  handlers["UI_Log"] = IntInto(AppDefine::UILog);
  handlers["Log"] = config_switches::LogThreshold;
  handlers["Profiler_Log"] = IntInto(AppDefine::ProfilerLog);
  handlers["LogToFile"] = config_switches::LogToFile;
  handlers["LogErrorToNet"] = config_switches::LogErrorToNet;
  handlers["LogDev"] = IntInto(AppDefine::LogDev);
  handlers["ErrorPanel"] = IntInto(AppDefine::ErrorPanel);
  handlers["Profiler_UIFilter"] = ProfilerUIFilter;
  handlers["TweenPause"] = config_switches::TweenPause;
  // Accepted so that older scripts' tables stay quiet; it switches nothing.
  handlers["EnableInvokeUpdate"] = [](const std::string&, const lua::LuaTable&) {};
  handlers["Recommend_Test"] = BoolInto(QualityManager::EnableTest);
  handlers["DynmaicUICamera"] = BoolTo(&CameraManager::SetDynmaicUICamera);
  handlers["PlayMode"] = config_switches::PlayMode;
  handlers["ReleaseResouce"] = ReleaseResources;
  handlers["IsDevelop"] = DevFlag(AppFlag::EnableDev);
  handlers["DevDebug"] = DevFlag(AppFlag::EnableDebug);
  handlers["FireBaseLogOpen"] = BoolInto(AppDefine::FireBaseLogOpen);
  handlers["Test1"] = PrintRenderQueues;
  handlers["TestInitSDK"] = config_switches::TestInitSDK;
  handlers["TestInitBundleDict"] = config_switches::TestInitBundleDict;
  AddWorldConfigKeys(handlers);
}

}  // namespace orvessa
