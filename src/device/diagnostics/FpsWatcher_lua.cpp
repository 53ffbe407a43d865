#include <memory>

#include "core/entry/AppEngine.h"
#include "device/DeviceSubsystem.h"
#include "device/diagnostics/FpsWatcher_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterFpsWatcher(lua::LuaState& state) {
  lua::SharedClassBinder<FpsWatcher>(state, "FpsWatcher")
      .Static("New", [](float sensitivity) { return std::make_shared<FpsWatcher>(sensitivity); })
      .StaticField("FpsMeasurePeriod", [] { return FpsWatcher::FpsMeasurePeriod; })
      .StaticField("FpsDisplay", [] { return FpsWatcher::FpsDisplay; })
      .StaticField("VersionFmt", [] { return FpsWatcher::VersionFmt; })
      .StaticField("WarningSeconds", [] { return FpsWatcher::WarningSeconds; })
      .StaticField("TextRefreshFrames", [] { return FpsWatcher::TextRefreshFrames; })
      .StaticField("WarningColor", [] { return FpsWatcher::WarningColor; })
      .StaticField("ProfilerColor", [] { return FpsWatcher::ProfilerColor; })
      .Property(
          "m_FpsAccumulator", [](const FpsWatcher& watcher) { return watcher.m_FpsAccumulator; },
          [](FpsWatcher& watcher, int frames) { watcher.m_FpsAccumulator = frames; })
      .Property(
          "m_FpsNextPeriod", [](const FpsWatcher& watcher) { return watcher.m_FpsNextPeriod; },
          [](FpsWatcher& watcher, float time) { watcher.m_FpsNextPeriod = time; })
      .Property(
          "m_CurrentFps", [](const FpsWatcher& watcher) { return watcher.m_CurrentFps; },
          [](FpsWatcher& watcher, float fps) { watcher.m_CurrentFps = fps; })
      .Method("OnUIUpdate", &FpsWatcher::OnUIUpdate)
      .Method("ClearText", &FpsWatcher::ClearText)
      .Method("PopWarning", &FpsWatcher::PopWarning)
      .Method("PopProfiler", &FpsWatcher::PopProfiler)
      .Method("ResetFps", &FpsWatcher::ResetFps)
      .Method("SetVersion", &FpsWatcher::SetVersion)
      .Method("UpdateResState", &FpsWatcher::UpdateResState)
      // The readings of the overlay, read only.
      .Property("Sensitivity", &FpsWatcher::Sensitivity)
      .Property("fps", &FpsWatcher::fps)
      .Property("CacheText", &FpsWatcher::CacheText)
      .Property("IsWarningShown", &FpsWatcher::IsWarningShown)
      .Property("WarningText", &FpsWatcher::WarningText)
      .Property("WarningTextColor", &FpsWatcher::WarningTextColor)
      .Property("TimeupText", &FpsWatcher::TimeupText)
      .Property("WarningTextHideTime", &FpsWatcher::WarningTextHideTime);
  // The engine host's overlay (nil until it is first shown); a script may put another in place.
  lua::ClassBinder<>(state, "AppEngine", lua::Registrant{"device"})
      .StaticField(
          "RenderWatcher", [] { return AppEngine::RenderWatcher; },
          [](const std::shared_ptr<FpsWatcher>& watcher) { AppEngine::RenderWatcher = watcher; });
}

}  // namespace orvessa
