/*
 * Registers the game's overlay for scripts, together with the engine host's slot for it. The class
 * gets its own members first and the shared ones from BindFpsOverlay, all on one binder. Overlays
 * are held by shared pointer, so one made with New can be put into AppEngine.RenderWatcher and
 * stays alive while either side holds it.
 */
#include <memory>

#include "core/entry/AppEngine.h"
#include "device/DeviceSubsystem.h"
#include "device/diagnostics/FpsOverlay_lua.h"
#include "device/diagnostics/FpsWatcher_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterFpsWatcher(lua::LuaState& state) {
  lua::SharedClassBinder<FpsWatcher> binder(state, "FpsWatcher");
  binder.Static("New", [](float sensitivity) { return std::make_shared<FpsWatcher>(sensitivity); })
      .StaticField("FpsDisplay", [] { return FpsWatcher::FpsDisplay; })
      .StaticField("VersionFmt", [] { return FpsWatcher::VersionFmt; })
      .StaticField("ProfilerColor", [] { return FpsWatcher::ProfilerColor; })
      .Property(
          "Version", [](const FpsWatcher& watcher) { return watcher.Version(); },
          [](FpsWatcher& watcher, const std::string& version) { watcher.SetVersion(version); })
      .Method("UpdateResState", [](FpsWatcher& watcher, const std::string& resinfo) {
        watcher.UpdateResState(resinfo);
      });
  // The shared members go on the same binder, so scripts see them as members of FpsWatcher.
  BindFpsOverlay(binder);
  // The engine host's overlay (nil until it is first shown); a script may put another in place.
  lua::ClassBinder<>(state, "AppEngine", lua::Registrant{"device"})
      .StaticField(
          "RenderWatcher", [] { return AppEngine::RenderWatcher; },
          [](const std::shared_ptr<FpsWatcher>& watcher) { AppEngine::RenderWatcher = watcher; });
}

}  // namespace orvessa
