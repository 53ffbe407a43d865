/*
 * Registers the core one-shot script commands, each pairing a name with the kind of parameters it
 * takes and a handler. Commands without parameters go through Plain or ignore what they are given,
 * while both fades share TopFade. ScriptCommands looks names up by exact text, so a script must
 * send them spelled just as they are here.
 */
#include <functional>
#include <string>
#include <utility>

#include "core/entry/AppEngine.h"
#include "core/entry/FlowHook.h"
#include "core/helper/CommandParameters.h"
#include "core/helper/HelperConfig.h"
#include "core/helper/ScriptCommands.h"
#include "core/net/GameNetwork.h"
#include "core/settings/PPV2Manager.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SettingHelper.h"
#include "platform/engine/app/Application.h"

namespace orvessa {

namespace {

using Params = CommandParameters;

void TopFade(bool isFadeIn, const std::string& name, const Params& params) {
  // These values stand unless the parameter readers write to them. A reader that returns false
  // ends the command before any fade starts.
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
  // The lambda holds its own copy of the Lua function, because the callback may run after this
  // call has returned. Without an endcall, done stays an empty std::function.
  if (!endcall.IsEmpty()) done = [endcall] { endcall.Call(); };
  if (!flows->TopFadeInOut(isFadeIn, duration, hold, std::move(done))) {
    ReportMissingService(name, "Game entry");
  }
}

void RefreshVersion(const std::string& name, const Params&) {
  AppEngine* host = AppEngine::EngineInstance();
  if (!host) {
    ReportMissingService(name, "AppEngine");
    return;
  }
  host->SetVersion(std::string());
}

// A command that reads nothing.
ScriptCommand Plain(void (*action)()) {
  // The captured function pointer must be valid for as long as the command is registered; the
  // captureless lambdas passed below convert to such pointers.
  return {CommandParamKind::None, [action](const std::string&, const Params&) { action(); }};
}

}  // namespace

void RegisterCoreCommands(ConfigRegistrar& keys) {
  using Kind = CommandParamKind;
  keys.Command("SaveConfigToFile", Plain(&SettingHelper::Save))
      .Command("QualityApply", Plain(&QualityManager::Apply))
      .Command("TopFadeIn",
               {Kind::Fields,
                [](const std::string& name, const Params& params) { TopFade(true, name, params); }})
      .Command("TopFadeOut",
               {Kind::Fields, [](const std::string& name,
                                 const Params& params) { TopFade(false, name, params); }})
      .Command("RefrehVersion", {Kind::None, RefreshVersion})
      .Command("NetMsgCostProfilerStop", Plain([] { GameNetwork::CostProfiler = false; }))
      .Command("Quit", Plain([] { engine::Application::Quit(); }))
      .Command("NotUsePP", Plain([] { PPV2Manager::noPP = true; }));
}

}  // namespace orvessa
