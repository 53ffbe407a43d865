#include <functional>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/KBehaviourEvent_lua.h"

namespace orvessa {
namespace {

// The quit callback as the scripts set it, so that reading the field gives their function
// back while it is still the one in place.
struct ScriptQuitCallback {
  lua::LuaFunction function;
  void operator()() const { function.Call({}); }
};

}  // namespace

void RegisterKBehaviour(lua::LuaState& state) {
  lua::ClassBinder<KBehaviour>(state, "KBehaviour")
      .Static("New", lua::ComponentConstructor<KBehaviour>())
      .Property("CachedTransform", [](KBehaviour& self) { return self.CachedTransform(); })
      .Property("CachedSceneObject", [](KBehaviour& self) { return self.CachedSceneObject(); })
      .Property("DestroyEvent", [](const KBehaviour& self) { return self.DestroyEvent; })
      .StaticField("StaticDestroyEvent", [] { return KBehaviour::StaticDestroyEvent; })
      .StaticField(
          "ApplicationQuitEvent",
          []() -> lua::Value {
            const auto* script = KBehaviour::ApplicationQuitEvent.target<ScriptQuitCallback>();
            return script ? lua::Value(script->function) : lua::Value();
          },
          [](const lua::LuaFunction& function) {
            if (function.IsEmpty()) {
              KBehaviour::ApplicationQuitEvent = nullptr;
            } else {
              KBehaviour::ApplicationQuitEvent = ScriptQuitCallback{function};
            }
          })
      .StaticField("IsApplicationQuited", [] { return KBehaviour::IsApplicationQuited(); })
      .Property(
          "TimeScale", [](const KBehaviour& self) { return self.TimeScale(); },
          [](KBehaviour& self, float value) { self.SetTimeScale(value); })
      .Method(
          "Delete", [](KBehaviour& self) { self.Delete(); },
          [](KBehaviour& self, float delay) { self.Delete(delay); })
      // The engine's own object base already has a member of that name, so the C++ name
      // differs; the scripts call it by the framework's name.
      .Method("DeleteSelf", [](KBehaviour& self) { self.DeleteSelfComponent(); });
}

}  // namespace orvessa
