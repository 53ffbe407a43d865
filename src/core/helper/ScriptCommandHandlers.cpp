#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/entry/AppEngine.h"
#include "core/entry/FlowHook.h"
#include "core/helper/CommandParameters.h"
#include "core/helper/ScriptCommands.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/net/GameNetwork.h"
#include "core/net/NetRecorder.h"
#include "core/settings/AppDefine.h"
#include "core/settings/PPV2Manager.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SceneObjectExtensions.h"
#include "core/settings/SettingHelper.h"
#include "device/ErrorLogReportHelper.h"
#include "device/SDK.h"
#include "device/SelfSafeAreaMgr.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/fonts/FontExtenUtil.h"
#include "ui/components/SelfStateChangeMonitor.h"
#include "world/ProceduralMgr.h"

namespace orvessa {

namespace {

using Handlers = std::unordered_map<std::string, ScriptCommands::Handler>;
using Params = CommandParameters;

// A command whose service is not there does nothing; the line says which one was missing.
void ReportMissing(const std::string& command, const char* service) {
  engine::Debug::LogWarning(
      Format("Helper.DoCmd {0}: there is no {1}; nothing is done", command, service));
}

void SetPid(const std::string& name, const Params& params) {
  std::vector<std::string> ids;
  if (!params.Texts(ids)) return;
  ids.resize(2);
  const std::string& playerId = ids[0];
  const std::string& gameId = ids[1];
  if (AppDefine::LogRecordNet) {
    if (NetRecorder* recorder = NetRecorder::Instance()) {
      recorder->SetPid(playerId);
    } else {
      ReportMissing(name, "NetRecorder");
    }
  }
  SDK::SetConfig("FireBaseUserID", gameId, playerId);
}

void TopFade(bool isFadeIn, const std::string& name, const Params& params) {
  lua::LuaFunction endcall;
  float duration = 0.3f;
  bool hold = false;
  if (!params.Function("endcall", endcall) || !params.Number("duration", duration) ||
      !params.Flag("hold", hold)) {
    return;
  }
  FlowHook* flows = FlowHook::For("Helper.DoCmd TopFade");
  if (!flows) return;
  std::function<void()> done;
  if (!endcall.IsEmpty()) done = [endcall] { endcall.Call(); };
  if (!flows->TopFadeInOut(isFadeIn, duration, hold, std::move(done))) {
    ReportMissing(name, "Game entry");
  }
}

void AtlasInfo(const std::string& name, const Params& params) {
  std::vector<std::string> sprites;
  if (!params.Texts(sprites)) return;
  SpriteResourceMgr* sprite = SpriteResourceMgr::Instance();
  if (!sprite) {
    ReportMissing(name, "SpriteResourceMgr");
    return;
  }
  for (const std::string& spriteName : sprites) sprite->DebugInfo(spriteName);
}

// The asset cache's commands: nothing to read, the cache must be there.
template <class Action>
ScriptCommands::Handler OnResourceMgr(Action action) {
  return [action](const std::string& name, const Params&) {
    ResourceMgr* cache = ResourceMgr::Instance();
    if (!cache) {
      ReportMissing(name, "ResourceMgr");
      return;
    }
    action(*cache);
  };
}

void FontExtenDefine(const std::string& name, const Params& params) {
  std::vector<std::string> lines;
  if (!params.Texts(lines)) return;
  FontExtenUtil* fonts = FontExtenUtil::Instance();
  if (!fonts) {
    engine::Debug::LogError(Format(
        "Helper.DoCmd {0}: there is no FontExtenUtil; the font ranges stay as they are", name));
    return;
  }
  fonts->ChangeExtenDefine(lines);
}

void AddMonitor(const std::string&, const Params& params) {
  if (!params.IsUsable()) return;
  const std::vector<lua::Value> items = params.Items();
  if (items.empty()) {
    engine::Debug::LogError(KEGUITools::Tick() +
                            "AddMonitor failed, the parameter holds no scene object \n");
    return;
  }
  const lua::Value& first = items.front();
  if (first.IsNil()) {
    engine::Debug::LogError(KEGUITools::Tick() + "AddMonitor failed, Target Is Missing \n");
    return;
  }
  auto* target = dynamic_cast<engine::SceneObject*>(first.AsObject().Get());
  if (!target) {
    params.ReportKind("item 1", first, "a scene object");
    return;
  }
  if (target->GetComponent<SelfStateChangeMonitor>()) {
    engine::Debug::LogError(KEGUITools::Tick() + "AddMonitor ignore, already existed!\n");
    return;
  }
  target->AddComponent<SelfStateChangeMonitor>();
  engine::Debug::Log(KEGUITools::Tick() +
                     "AddMonitor OK, target:" + SceneObjectExtensions::GetUri(target) + "\n");
}

void ErrorLogInfo(const std::string&, const Params& params) {
  std::string gid;
  std::string serverId;
  if (!params.Text("gid", gid) || !params.Text("serverid", serverId)) return;
  ErrorLogReportHelper* reporter = ErrorLogReportHelper::Find();
  if (!reporter) return;
  reporter->gid = gid;
  reporter->serverId = serverId;
}

void ErrorLogName(const std::string&, const Params& params) {
  std::string roleName;
  if (!params.Text("name", roleName)) return;
  ErrorLogReportHelper* reporter = ErrorLogReportHelper::Find();
  if (!reporter) return;
  reporter->roleName = roleName;
}

void SetSafeAreaOffset(const std::string&, const Params& params) {
  std::vector<int32_t> offsets;
  if (!params.Integers(offsets)) return;
  if (!offsets.empty()) SelfSafeAreaMgr::SafeAreaOffset = offsets.front();
}

void RefreshVersion(const std::string& name, const Params&) {
  AppEngine* host = AppEngine::EngineInstance();
  if (!host) {
    ReportMissing(name, "AppEngine");
    return;
  }
  host->SetVersion(std::string());
}

void RefreshFocusCity(const std::string& name, const Params&) {
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) {
    ReportMissing(name, "ProceduralMgr");
    return;
  }
  streaming->ResetFocusCity();
}

void FogInfo(const std::string& name, const Params& params) {
  std::vector<engine::Vector3> positions;
  if (!params.Vectors(positions) || positions.empty()) return;
  FogMgr* fog = FogMgr::Instance();
  if (!fog) {
    ReportMissing(name, "FogMgr");
    return;
  }
  fog->ShowFogInfo(positions.front());
}

void ReloadDict(const std::string& name, const Params&) {
  SpriteResourceMgr* sprite = SpriteResourceMgr::Instance();
  if (!sprite) {
    ReportMissing(name, "SpriteResourceMgr");
    return;
  }
  sprite->ReloadDict();
}

}  // namespace

void AddScriptCommandHandlers(Handlers& handlers) {
  handlers.emplace("SetPid", SetPid);
  handlers.emplace("SaveConfigToFile",
                   [](const std::string&, const Params&) { SettingHelper::Save(); });
  handlers.emplace("QualityApply",
                   [](const std::string&, const Params&) { QualityManager::Apply(); });
  handlers.emplace("TopFadeIn", [](const std::string& name, const Params& params) {
    TopFade(true, name, params);
  });
  handlers.emplace("TopFadeOut", [](const std::string& name, const Params& params) {
    TopFade(false, name, params);
  });
  handlers.emplace("RefrehVersion", RefreshVersion);
  handlers.emplace("RefreshFocusCity", RefreshFocusCity);
  handlers.emplace("AtlasInfo", AtlasInfo);
  handlers.emplace("BundleProfileBegin",
                   OnResourceMgr([](ResourceMgr& cache) { cache.SetEnableLoadRecorde(true); }));
  handlers.emplace("BundleProfileEnd",
                   OnResourceMgr([](ResourceMgr& cache) { cache.SetEnableLoadRecorde(false); }));
  handlers.emplace("NetMsgCostProfilerStop",
                   [](const std::string&, const Params&) { GameNetwork::CostProfiler = false; });
  handlers.emplace("Quit", [](const std::string&, const Params&) { engine::Application::Quit(); });
  handlers.emplace("FontExtenDefine", FontExtenDefine);
  handlers.emplace("FogInfo", FogInfo);
  handlers.emplace("AddMonitor", AddMonitor);
  handlers.emplace("Debug.ErrorLog.Info", ErrorLogInfo);
  handlers.emplace("Debug.ErrorLog.Info.Name", ErrorLogName);
  handlers.emplace("NotUsePP", [](const std::string&, const Params&) { PPV2Manager::noPP = true; });
  handlers.emplace("SetSafeAreaOffset", SetSafeAreaOffset);
  handlers.emplace("ForceReleseLoader",
                   OnResourceMgr([](ResourceMgr& cache) { cache.ForceReleseLoader(); }));
  handlers.emplace("ReloadDict", ReloadDict);
}

}  // namespace orvessa
