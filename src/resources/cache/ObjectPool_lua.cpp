#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Component.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ObjectPool.h"

namespace orvessa {

namespace {

using engine::Component;
using engine::Quaternion;
using engine::Vector3;

}  // namespace

// ObjectPool.CreatePool(prefab), ObjectPool.Spawn(prefab[, position[, rotation]]),
// ObjectPool.Recycle(copy), ObjectPool.Count(prefab), ObjectPool.Clear() and
// ObjectPool.instance(), over components.
void RegisterObjectPool(lua::LuaState& state) {
  lua::ClassBinder<ObjectPool>(state, "ObjectPool")
      .Static("CreatePool", [](Component* prefab) { ObjectPool::CreatePool(prefab); })
      .Static(
          "Spawn", [](Component* prefab) { return ObjectPool::Spawn(prefab); },
          [](Component* prefab, const Vector3& position) {
            return ObjectPool::Spawn(prefab, position);
          },
          [](Component* prefab, const Vector3& position, const Quaternion& rotation) {
            return ObjectPool::Spawn(prefab, position, rotation);
          })
      .Static("Recycle", [](Component* obj) { ObjectPool::Recycle(obj); })
      .Static("Count", [](Component* prefab) { return ObjectPool::Count(prefab); })
      .Static("instance", &ObjectPool::instance)
      .Static("Clear", &ObjectPool::Clear);
}

}  // namespace orvessa
