// Script bindings of the engine's time, resources folder, text asset and log.

#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Lua.h"

namespace orvessa {

using engine::Time;

// Forwards script access to the engine's clock, asset loading, text assets and log, keeping no
// state of its own. Time, Resources and Debug are bound without a C++ type because they have only
// static members; TextAsset is bound as a type because scripts hold instances of it, such as those
// that Resources.Load returns.
void RegisterTime(lua::LuaState& state) {
  // TimeScale and FixedDeltaTime are the two entries given a second function, so they are the
  // clock values a script can assign.
  lua::ClassBinder<>(state, "Time")
      .StaticField("DeltaTime", &Time::DeltaTime)
      .StaticField("UnscaledDeltaTime", &Time::UnscaledDeltaTime)
      .StaticField("TimeSeconds", &Time::TimeAsDouble)
      .StaticField("UnscaledTime", &Time::UnscaledTimeAsDouble)
      .StaticField("RealtimeSinceStartup", &Time::RealtimeSinceStartupAsDouble)
      .StaticField("TimeSinceLevelLoad", &Time::TimeSinceLevelLoad)
      .StaticField("FrameCount", &Time::FrameCount)
      .StaticField("TimeScale", &Time::TimeScale, &Time::SetTimeScale)
      .StaticField("FixedDeltaTime", &Time::FixedDeltaTime, &Time::SetFixedDeltaTime);
}

void RegisterResources(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Resources")
      // The asset's proxy (a TextAsset for a text file), nil when nothing matches.
      .Static("Load", [](const std::string& path) { return engine::Resources::Load(path); })
      .Static("UnloadAsset", [](engine::Object* asset) {
        // A null asset is skipped, so a script can pass on the result of a failed load.
        if (asset) engine::Resources::UnloadAsset(asset);
      });
}

void RegisterTextAsset(lua::LuaState& state) {
  lua::ClassBinder<engine::TextAsset>(state, "TextAsset")
      .Property("Text", &engine::TextAsset::GetText)
      .Property("Bytes", [](const engine::TextAsset& t) { return t.GetBytes(); });
}

void RegisterDebug(lua::LuaState& state) {
  // Each function takes a single string, so a script joins the parts of a message itself.
  lua::ClassBinder<>(state, "Debug")
      .Static("Log", [](const std::string& message) { engine::Debug::Log(message); })
      .Static("LogWarning", [](const std::string& message) { engine::Debug::LogWarning(message); })
      .Static("LogError", [](const std::string& message) { engine::Debug::LogError(message); });
}

}  // namespace orvessa
