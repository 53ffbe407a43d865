#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ObjectPool.h"
#include "resources/cache/PoolOperations_lua.h"

namespace orvessa {

// ObjectPool.CreatePool(prefab), ObjectPool.Spawn(prefab[, position[, rotation]]),
// ObjectPool.Recycle(copy), ObjectPool.Count(prefab), ObjectPool.Clear() and
// ObjectPool.instance (the pool component, made on first use), over components.
void RegisterObjectPool(lua::LuaState& state) {
  lua::ClassBinder<ObjectPool> binder(state, "ObjectPool");
  BindPoolOperations<ObjectPool>(binder)
      .StaticField("instance", [] { return ObjectPool::instance(); })
      .Static("Clear", &ObjectPool::Clear);
}

}  // namespace orvessa
