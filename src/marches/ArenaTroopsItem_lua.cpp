#include <cstdint>
#include <memory>

#include "marches/BattleTroopsItem_lua.h"
#include "marches/MapBiologyMemberBindings.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsItemMemberBindings.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// The arena manager makes the real arena marches; one made with New belongs to no arena. An
// arena march has the element's and the creature's members, then its own.
void RegisterArenaTroopsItem(lua::LuaState& state) {
  using T = ArenaTroopsItem;
  procedural_family::JoinProceduralFamily<T>();
  lua::SharedClassBinder<T> binder(state, "ArenaTroopsItem");
  procedural_bindings::BindProceduralElememtMembers(binder);
  map_biology_binding::BindMapBiologyMembers(binder, state);
  troops_item_binding::BindTroopsItemMembers(binder);
  binder.Static("New", [] { return std::make_shared<T>(); })
      .Method("OnDrag", [](T& self) { self.OnDrag(); })
      .Method("SetPosition",
              [](T& self, const engine::Vector3& position) { self.SetPosition(position); })
      .Property(
          "stanceIdx", [](const T& self) { return self.stanceIdx; },
          [](T& self, int32_t value) { self.stanceIdx = value; })
      .Property(
          "targetIdx", [](const T& self) { return self.targetIdx; },
          [](T& self, int32_t value) { self.targetIdx = value; });
}

}  // namespace orvessa
