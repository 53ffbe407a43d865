#include <string>

#include "core/CoreSubsystem.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/core/Component.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSceneObjectExtensions(lua::LuaState& state) {
  lua::ClassBinder<>(state, "SceneObjectExtensions")
      // The component type is named by its registered type name: the object's component of
      // that type, added when it has none; nil for no object or an unknown type (a log line).
      .Static("GetOrAddComponent",
              [](engine::SceneObject* object, const std::string& typeName) -> engine::Component* {
                if (!object) return nullptr;
                if (engine::Component* found = object->GetComponent(typeName)) return found;
                return object->AddComponent(typeName);
              })
      .Static("GetUri", &SceneObjectExtensions::GetUri);
}

}  // namespace orvessa
