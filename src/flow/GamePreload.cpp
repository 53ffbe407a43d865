/*
 * Prepares assets, scripts and the common windows in one routine whose stages run strictly in
 * order. The asset cache and atlas dictionary come first, then the configured script lists and
 * "GameInit", then the scene's input script, the preloaded resources and the top windows. The
 * longer stages yield between pieces of work and send Game a pulse, 1 for the script stages and 2
 * for resources and windows. A missing cache or scene object is logged and the routine carries on.
 */
#include <array>
#include <memory>
#include <string>

#include "camera/KEGUIToolsCamera.h"
#include "camera/SceneManager.h"
#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaModule.h"
#include "flow/Game.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/preload/PreloadManager.h"
#include "sprites/AtlasPrefabRefDict.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/window/UILoadState.h"
#include "ui/window/UIModule.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

namespace {

constexpr const char* kSceneBehaviour = "Behaviour/SceneLuaMgr";
// The script lists of "PRELOADCONFIG" imported one a frame, in this order.
constexpr std::array<const char*, 2> kScriptLists = {"Config", "PreloadLua"};

// Gives the scene's input dispatcher its script behaviour.
void AttachSceneBehaviour() {
  engine::SceneObject* object = engine::SceneObject::Find("SceneManager");
  if (!object) {
    Log::Error("Game.PreloadResouceAndUI: no scene object SceneManager for {0}", kSceneBehaviour);
    return;
  }
  // Created first, so the behaviour is already on the object when the dispatcher's update runs.
  LuaBehaviour::Create(object, kSceneBehaviour);
  if (SceneManager* dispatcher = object->GetComponent<SceneManager>()) {
    dispatcher->UpdateLuaBehaviour();
  }
}

void SetPreloadRoot() {
  engine::SceneObject* root = engine::SceneObject::Find("Root");
  WindowInteractHelper* windows = KEGUIToolsWindows::GetWindowInteractHelper();
  if (!root || !windows) {
    Log::Error("Game.PreloadResouceAndUI: no Root object or window helper for preloaded windows");
    return;
  }
  windows->SetPreloadRoot(root->GetTransform());
}

}  // namespace

engine::Routine Game::PreloadResouceAndUI() {
  LuaModule& lua = *LuaModule::Instance();
  if (ResourceMgr* cache = ResourceMgr::Instance()) {
    auto cacheInit = engine::Yield::Routine(cache->InitAync());
    co_yield std::move(cacheInit);
  } else {
    Log::Error("Game.PreloadResouceAndUI: no asset cache to initialise");
  }

  AtlasPrefabRefDict::Init();
  // Imported before the global is read. If PRELOADCONFIG is then not a table, both lists are
  // skipped without an error line.
  lua.Import("PreloadConfig");
  const lua::Value config = lua.GetGloabl<lua::Value>("PRELOADCONFIG");
  if (config.GetKind() == lua::Value::Kind::Table) {
    const lua::LuaTable table = config.AsTable();
    for (const char* list : kScriptLists) {
      // Each import takes its own frame: lists of three and two names spread over five frames.
      for (const std::string& name : PreloadManager::GetStringFromTable(table, list)) {
        lua.Import(name);
        PulseStepUpdate(1);
        auto frame = engine::Yield::NextFrame();
        co_yield std::move(frame);
      }
    }
  }

  // Stepped here once a frame; its own yields are not honoured.
  engine::Routine gameInit =
      lua.CallScriptAsync("GameInit", true, [this](const lua::Value&) { PulseStepUpdate(1); });
  // The step comes before the yield, so a script that ends in its first step costs no frame.
  while (!gameInit.Step().ended) {
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }

  AttachSceneBehaviour();
  // Off until the flow's end switches it on.
  KEGUIToolsCamera::EnableSceneInput(false);

  const auto preload = std::make_shared<PreloadManager>(this);
  preload->StartPreloadResources();
  // The manager does its work across frames; the shared pointer in this routine keeps it alive
  // until it reports the end.
  while (!preload->IsPreloadFinished()) {
    PulseStepUpdate(2);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }

  for (const char* name : TopCommonUIs) {
    const std::shared_ptr<UILoadState> record = UIModule::Instance()->OpenWindow(name, {});
    // Waiting inside the loop makes the windows load one at a time in list order; a null record is
    // skipped.
    while (record && record->IsLoading) {
      PulseStepUpdate(2);
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
  }
  // Set last, after the common windows have been opened without it.
  SetPreloadRoot();
}

}  // namespace orvessa
