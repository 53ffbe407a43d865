#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ObjectPool.h"
#include "resources/cache/PoolOperations_lua.h"

namespace orvessa {

// ObjectPool.CreatePool(prefab), ObjectPool.Spawn(prefab[, position[, rotation]]),
// ObjectPool.Recycle(copy), ObjectPool.Count(prefab), ObjectPool.Clear() and
// ObjectPool.instance(), over components.
void RegisterObjectPool(lua::LuaState& state) {
  lua::ClassBinder<ObjectPool> binder(state, "ObjectPool");
  BindPoolOperations<ObjectPool>(binder)
      .Static("instance", &ObjectPool::instance)
      .Static("Clear", &ObjectPool::Clear);
}

}  // namespace orvessa
