#include "core/lua/bindings/ScriptLists.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/SpawnGroupBehaviour.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSpawnGroupBehaviour(lua::LuaState& state) {
  using Group = SpawnGroupBehaviour;
  // The items read as an array of the present ones and are assigned whole.
  lua::ClassBinder<Group>(state, "SpawnGroupBehaviour")
      .Static("New", lua::ComponentConstructor<Group>())
      .Method("OnSpawn", &Group::OnSpawn)
      .Method("OnUnSpawn", &Group::OnUnSpawn)
      .Property(
          "items", [&state](const Group& group) { return TableOf(state, group.items); },
          [](Group& group, const lua::LuaTable& items) {
            group.items = RefsOf<SpawnBehaviour>(items, "SpawnGroupBehaviour.items");
          });
}

}  // namespace orvessa
