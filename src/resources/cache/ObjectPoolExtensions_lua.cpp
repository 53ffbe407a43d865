#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Component.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ObjectPoolExtensions.h"

namespace orvessa {

namespace {

using engine::Component;
using engine::Quaternion;
using engine::Vector3;

}  // namespace

// The pool's operations with the component first: ObjectPoolExtensions.Spawn(prefab, position).
void RegisterObjectPoolExtensions(lua::LuaState& state) {
  using Extensions = ObjectPoolExtensions;
  lua::ClassBinder<>(state, "ObjectPoolExtensions")
      .Static("CreatePool", [](Component* prefab) { Extensions::CreatePool(prefab); })
      .Static(
          "Spawn", [](Component* prefab) { return Extensions::Spawn(prefab); },
          [](Component* prefab, const Vector3& position) {
            return Extensions::Spawn(prefab, position);
          },
          [](Component* prefab, const Vector3& position, const Quaternion& rotation) {
            return Extensions::Spawn(prefab, position, rotation);
          })
      .Static("Recycle", [](Component* obj) { Extensions::Recycle(obj); })
      .Static("Count", [](Component* prefab) { return Extensions::Count(prefab); });
}

}  // namespace orvessa
