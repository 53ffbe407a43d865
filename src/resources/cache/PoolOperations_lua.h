#pragma once

#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Component.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Binds the pool operations every pool front offers over components: CreatePool(prefab),
// Spawn(prefab[, position[, rotation]]), Recycle(copy) and Count(prefab). `ObjectPool` and
// `ObjectPoolExtensions` expose the same calls under their own names.
template <class Pool, class Binder>
Binder& BindPoolOperations(Binder& binder) {
  using engine::Component;
  using engine::Quaternion;
  using engine::Vector3;
  return binder.Static("CreatePool", [](Component* prefab) { Pool::CreatePool(prefab); })
      .Static(
          "Spawn", [](Component* prefab) { return Pool::Spawn(prefab); },
          [](Component* prefab, const Vector3& position) { return Pool::Spawn(prefab, position); },
          [](Component* prefab, const Vector3& position, const Quaternion& rotation) {
            return Pool::Spawn(prefab, position, rotation);
          })
      .Static("Recycle", [](Component* obj) { Pool::Recycle(obj); })
      .Static("Count", [](Component* prefab) { return Pool::Count(prefab); });
}

}  // namespace orvessa
