/*
 * Makes the pool usable from Lua: the static operations go on the PrefabPool table, and the groups
 * become objects of their own that share ownership with the pool's list.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/PrefabPoolItem.h"

// GetGroup returns a shared_ptr, and this marks the group type as one bound that way. It stands
// above the binder code because a specialisation must be declared before its first use.
template <>
struct lua::SharedClass<orvessa::PrefabPool::PrefabCacheGroup> : std::true_type {};

namespace orvessa {

// PrefabPool's operations on its class table (pool names are template asset paths), and the
// groups that PrefabPool.GetGroup(name) gives.
void RegisterPrefabPool(lua::LuaState& state) {
  using Group = PrefabPool::PrefabCacheGroup;
  // UnSpawn on a group goes straight to the stack and skips the quitting check that
  // PrefabPool.UnSpawn makes first.
  lua::SharedClassBinder<Group>(state, "PrefabPool.PrefabCacheGroup")
      .Method("Spawn", &Group::Spawn)
      .Method("UnSpawn", &Group::UnSpawn)
      .Method("NewEmptyObject", &Group::NewEmptyObject)
      .Method("TryClean", &Group::TryClean)
      .Method("Clear", &Group::Clear);

  // Reading CacheRoot may create the root, as in C++. A new CleanPoolTime applies from the next
  // TryClean, also to groups already waiting.
  lua::ClassBinder<>(state, "PrefabPool")
      .StaticField(
          "CleanPoolTime", [] { return PrefabPool::CleanPoolTime; },
          [](float seconds) { PrefabPool::CleanPoolTime = seconds; })
      .StaticField("CacheRoot", [] { return PrefabPool::CacheRoot(); })
      .Static("GetGroup", &PrefabPool::GetGroup)
      .Static("TrySpawn", &PrefabPool::TrySpawn)
      .Static("Spawn", &PrefabPool::Spawn)
      .Static("UnSpawn", &PrefabPool::UnSpawn)
      .Static("NewEmptyObj", &PrefabPool::NewEmptyObj)
      .Static("TryCleanPool", &PrefabPool::TryCleanPool)
      .Static("ForceCleanPool", &PrefabPool::ForceCleanPool)
      .Static("SetParent", &PrefabPool::SetParent)
      .Static("GetPoolCount", &PrefabPool::GetPoolCount)
      .Static("GetPoolGroupCount",
              [] {
                std::vector<lua::Value> lines;
                // The returned vector lives as long as the loop, so its strings can be moved out.
                for (std::string& line : PrefabPool::GetPoolGroupCount()) {
                  lines.emplace_back(std::move(line));
                }
                return lines;
              })
      .Static("GetStackCount", &PrefabPool::GetStackCount)
      .Static("PrintPoolInfo", &PrefabPool::PrintPoolInfo);
}

}  // namespace orvessa
