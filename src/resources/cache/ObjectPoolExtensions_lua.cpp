#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ObjectPoolExtensions.h"
#include "resources/cache/PoolOperations_lua.h"

namespace orvessa {

// The pool's operations with the component first: ObjectPoolExtensions.Spawn(prefab, position).
void RegisterObjectPoolExtensions(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "ObjectPoolExtensions");
  BindPoolOperations<ObjectPoolExtensions>(binder);
}

}  // namespace orvessa
