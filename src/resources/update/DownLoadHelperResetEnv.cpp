/*
 * Carries out the environment reset as a routine spread over several frames and steered by
 * DownLoadHelper's update flags. Languages and manifest come first; then either one frame passes,
 * or the Lua state is cleared and initialised again and the listed windows are reloaded. Windows,
 * languages and configuration are reached through callbacks in one shared services object, and an
 * absent callback costs a debug line and its step.
 */
#include "resources/update/DownLoadHelperResetEnv.h"

#include <utility>

#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/routine/Yield.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/update/DownLoadHelper.h"
#include "ui/window/LuaUIController.h"

namespace orvessa {

namespace {

// The Lua host's initialisation runs inside one step of the reset; its waits are stepped
// over, up to this many.
constexpr int kInitStepLimit = 10000;

std::vector<ResetEnvWindow> Windows() {
  const auto& windows = ResetEnvServices::Installed().windows;
  if (!windows) {
    Log::Debug("ResetEnv: no window table installed");
    return {};
  }
  return windows();
}

void ResetLanguages() {
  const auto& reset = ResetEnvServices::Installed().resetLanguages;
  if (reset) {
    reset();
  } else {
    Log::Debug("ResetEnv: no language module installed");
  }
}

void RefreshLanguageEmitters() {
  const auto& refresh = ResetEnvServices::Installed().refreshLanguageEmitters;
  if (refresh) {
    refresh();
  } else {
    Log::Debug("ResetEnv: no dynamic event emitters installed");
  }
}

engine::Routine ConfigPreloadAndAppInit() {
  const auto& config = ResetEnvServices::Installed().configPreloadAndAppInit;
  if (config) return config();
  Log::Debug("ResetEnv: no configuration and AppInit routine installed");
  return {};
}

// A window of the table that is opened again with the new scripts.
struct ReloadedWindow {
  std::string name;
  engine::Ref<LuaUIController> controller;
};

}  // namespace

// Returns the one shared object by reference, so callbacks are installed by writing to it.
ResetEnvServices& ResetEnvServices::Installed() {
  static ResetEnvServices services;
  return services;
}

void ReloadLanguageText() {
  const auto& apply = ResetEnvServices::Installed().applyLanguageTexts;
  for (const ResetEnvWindow& window : Windows()) {
    engine::Component* component = window.window.Get();
    if (component == nullptr) continue;
    // Tested inside the loop, so the debug line appears only when a live window needs texts.
    if (!apply) {
      Log::Debug("ResetEnv: no language texts installed");
      return;
    }
    apply(*component->GetSceneObject());
  }
}

engine::Routine ResetEnv() {
  using H = DownLoadHelper;
  if (H::IsUpdatedI18N) {
    ResetLanguages();
    Log::Info("Reset I18N.\n");
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  if (H::IsUpdatedManifest) {
    AssetBundleLoader::PreLoadManifest(true);
    Log::Info("Reset AssetManifest.\n");
    H::IsUpdatedManifest = false;
  }
  // Without new scripts the reset yields once, or twice when the languages changed.
  if (!H::IsReloadLuaModule) {
    if (H::IsUpdatedI18N) ReloadLanguageText();
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  } else {
    // The old scripts save what they must keep before anything of them is cleared.
    KEGUITools::EmitEvent("EVT.Game.SaveAppFlowCookie");
    std::vector<ReloadedWindow> reloaded;
    for (const ResetEnvWindow& window : Windows()) {
      auto* controller = dynamic_cast<LuaUIController*>(window.window.Get());
      // Windows without a valid Lua table are left out and not reopened.
      if (controller == nullptr || !controller->GetLua().IsValid()) continue;
      controller->ClearLuaTableCache();
      // Held as a Ref because frames pass before the reopening; a window gone by then yields null
      // and is skipped.
      reloaded.push_back({window.name, engine::Ref<LuaUIController>(controller)});
    }
    LuaBehaviour::ClearAll();
    LuaModule::Instance()->ClearAllCache();
    auto cleared = engine::Yield::NextFrame();
    co_yield std::move(cleared);

    LuaModule& host = *LuaModule::Instance();
    host.SetIsResetOnInit(true);
    engine::Routine init = host.Init();
    // Runs the initialisation within this frame; reaching the step limit is logged and the reset
    // goes on.
    if (!init.RunToEnd(kInitStepLimit)) {
      Log::Error("ResetEnv: the Lua host's initialisation did not end");
    }
    host.CallScript("Launcher");
    auto appInit = engine::Yield::Routine(ConfigPreloadAndAppInit());
    co_yield std::move(appInit);

    LuaBehaviour::ReloadAll();
    if (H::IsUpdatedI18N) ReloadLanguageText();
    for (const ReloadedWindow& window : reloaded) {
      if (LuaUIController* controller = window.controller.Get()) {
        controller->ReloadLua(controller->LastOnOpenArgs());
      }
    }
    H::IsReloadLuaModule = false;
    // Drops the window references before the last wait, since the routine's locals live on across
    // a yield.
    reloaded.clear();
    auto reopened = engine::Yield::NextFrame();
    co_yield std::move(reopened);
  }
  if (H::IsUpdatedI18N) {
    RefreshLanguageEmitters();
    // Cleared only here because the language steps above, on both branches, still read it.
    H::IsUpdatedI18N = false;
  }
}

}  // namespace orvessa
