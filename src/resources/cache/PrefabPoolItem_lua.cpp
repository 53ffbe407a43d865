/*
 * Gives Lua scripts the pooled component, with its constructor, its pool name and the same notice
 * and registration methods that the C++ pool calls.
 */
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/PrefabPoolItem.h"

namespace orvessa {

// PrefabPoolItem.New(obj); field _poolName; the pool's notices and nested-object registration.
void RegisterPrefabPoolItem(lua::LuaState& state) {
  // Writing _poolName only changes the string. The object is not moved, but its next Disable
  // returns it to the group of the new name.
  lua::ClassBinder<PrefabPoolItem>(state, "PrefabPoolItem")
      .Static("New", lua::ComponentConstructor<PrefabPoolItem>())
      .Property(
          "_poolName", [](const PrefabPoolItem& self) { return self._poolName; },
          [](PrefabPoolItem& self, const std::string& name) { self._poolName = name; })
      .Method("OnObjectSpawn", &PrefabPoolItem::OnObjectSpawn)
      .Method("OnObjectUnSpawn", &PrefabPoolItem::OnObjectUnSpawn)
      .Method("Disable", &PrefabPoolItem::Disable)
      .Method("PreUnSpawnChild", &PrefabPoolItem::PreUnSpawnChild)
      .Method("SearchParent", &PrefabPoolItem::SearchParent)
      .Method("RegisterChild", &PrefabPoolItem::RegisterChild)
      .Method("UnRegisterChild", &PrefabPoolItem::UnRegisterChild);
}

}  // namespace orvessa
