/*
 * Lets scripts create and drive an FpsWatcher. The watcher sits inside a ScriptOwned wrapper, and
 * that wrapper is the bound type, so the lambdas reach the real object through `watcher.value` and
 * forward the call or the field access. The class constants, the counters, the actions and the
 * overlay readings are all bound in one chain.
 */
#include <string>

#include "device/DeviceSubsystem.h"
#include "device/FpsWatcher.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Runs once for each Lua state it is given. It creates no watcher itself; that happens when a
// script calls New with one number, which is passed on as a float.
void RegisterFpsWatcher(lua::LuaState& state) {
  using Owned = lua::ScriptOwned<FpsWatcher>;
  // The static fields have a getter only, and it reads the C++ value at each access. The three m_
  // properties also have setters, which write the member directly with no range check or
  // recalculation here. The readings at the end are functions in C++ but properties in Lua, so a
  // script reads `watcher.fps` without parentheses and each read calls the function again.
  lua::ClassBinder<Owned>(state, "FpsWatcher")
      .Static("New", lua::OwnedConstructor<FpsWatcher, float>())
      .StaticField("FpsMeasurePeriod", [] { return FpsWatcher::FpsMeasurePeriod; })
      .StaticField("FpsDisplay", [] { return FpsWatcher::FpsDisplay; })
      .StaticField("VersionFmt", [] { return FpsWatcher::VersionFmt; })
      .StaticField("WarningSeconds", [] { return FpsWatcher::WarningSeconds; })
      .StaticField("TextRefreshFrames", [] { return FpsWatcher::TextRefreshFrames; })
      .StaticField("WarningColor", [] { return FpsWatcher::WarningColor; })
      .StaticField("ProfilerColor", [] { return FpsWatcher::ProfilerColor; })
      .Property(
          "m_FpsAccumulator", [](const Owned& watcher) { return watcher.value.m_FpsAccumulator; },
          [](Owned& watcher, int frames) { watcher.value.m_FpsAccumulator = frames; })
      .Property(
          "m_FpsNextPeriod", [](const Owned& watcher) { return watcher.value.m_FpsNextPeriod; },
          [](Owned& watcher, float time) { watcher.value.m_FpsNextPeriod = time; })
      .Property(
          "m_CurrentFps", [](const Owned& watcher) { return watcher.value.m_CurrentFps; },
          [](Owned& watcher, float fps) { watcher.value.m_CurrentFps = fps; })
      .Method("OnUIUpdate", [](Owned& watcher) { watcher.value.OnUIUpdate(); })
      .Method("ClearText", [](Owned& watcher) { watcher.value.ClearText(); })
      .Method("PopWarning",
              [](Owned& watcher, const std::string& msg) { watcher.value.PopWarning(msg); })
      .Method("PopProfiler",
              [](Owned& watcher, const std::string& msg) { watcher.value.PopProfiler(msg); })
      .Method("ResetFps", [](Owned& watcher) { watcher.value.ResetFps(); })
      .Method("SetVersion",
              [](Owned& watcher, const std::string& version) { watcher.value.SetVersion(version); })
      .Method(
          "UpdateResState",
          [](Owned& watcher, const std::string& resInfo) { watcher.value.UpdateResState(resInfo); })
      // The readings of the overlay, read only.
      .Property("Sensitivity", [](const Owned& watcher) { return watcher.value.Sensitivity(); })
      .Property("fps", [](const Owned& watcher) { return watcher.value.fps(); })
      .Property("CacheText", [](const Owned& watcher) { return watcher.value.CacheText(); })
      .Property("IsWarningShown",
                [](const Owned& watcher) { return watcher.value.IsWarningShown(); })
      .Property("WarningText", [](const Owned& watcher) { return watcher.value.WarningText(); })
      .Property("WarningTextColor",
                [](const Owned& watcher) { return watcher.value.WarningTextColor(); })
      .Property("TimeupText", [](const Owned& watcher) { return watcher.value.TimeupText(); })
      .Property("WarningTextHideTime",
                [](const Owned& watcher) { return watcher.value.WarningTextHideTime(); });
}

}  // namespace orvessa
