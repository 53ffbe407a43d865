/*
 * Performs the configuration step as a coroutine that does all its work when first resumed and
 * then waits one frame. The order carries the meaning: Lua globals come before the first script
 * import, and user settings are loaded before the scripts and the quality level that follow them.
 */
#include <string>

#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppVersionData.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SettingHelper.h"
#include "flow/Game.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

namespace {

// The Lua global naming the running platform; none for a platform that has no global.
const char* PlatformGlobal(engine::PlatformKind platform) {
  using engine::PlatformKind;
  // Players and editors of the three desktop systems share one global. WebGL and any value outside
  // the cases reach the nullptr below, so no platform global is set and scripts read nil for all
  // three names.
  switch (platform) {
    case PlatformKind::WindowsPlayer:
    case PlatformKind::WindowsEditor:
    case PlatformKind::OSXPlayer:
    case PlatformKind::OSXEditor:
    case PlatformKind::LinuxPlayer:
    case PlatformKind::LinuxEditor:
      return "PLATISPC";
    case PlatformKind::IPhonePlayer:
      return "PLATISIOS";
    case PlatformKind::Android:
      return "PLATISANDROID";
    case PlatformKind::WebGL:
      break;
  }
  return nullptr;
}

}  // namespace

engine::Routine Game::ConfigPreloadAndAppInit() {
  LuaModule& lua = *LuaModule::Instance();
  lua.SetGloabl("START_TIME", engine::Time::RealtimeSinceStartupAsDouble());
  if (const char* platform = PlatformGlobal(engine::Application::Platform())) {
    lua.SetGloabl(platform, true);
  }
  lua.SetGloabl("APP_BUILDNAME", AppVersionData::GetAppVersion());
  SettingHelper::Load();
  // Imported after the globals are set, so that the script can already read them while it loads.
  lua.Import("AppInit");
  lua.CallScript("SettingRecomm");
  KEGUITools::EmitEvent("EVT.SettingRecomm.Check");
  QualityManager::Apply();
  // A missing cache is logged but does not end the step; the flow goes on after the usual frame.
  if (ResourceMgr* cache = ResourceMgr::Instance()) {
    cache->InitLauncher();
  } else {
    Log::Error("Game.ConfigPreloadAndAppInit: no asset cache to read the launcher's index");
  }
  auto frame = engine::Yield::NextFrame();
  co_yield std::move(frame);
}

}  // namespace orvessa
