/*
 * Builds the script class for dungeon marches by running the member sets shared with other classes
 * over one binder and then adding the march's own drag, position and tutorial members, which
 * forward to the C++ object.
 */
#include <cstdint>
#include <memory>

#include "marches/BattleTroopsItem_lua.h"
#include "marches/MapBiologyMemberBindings.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsItemMemberBindings.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// The dungeon manager makes the real dungeon marches; one made with New belongs to no dungeon.
// A dungeon march has the element's and the creature's members, then its own.
void RegisterDungeonTroopsItem(lua::LuaState& state) {
  using T = DungeonTroopsItem;
  procedural_family::JoinProceduralFamily<T>();
  lua::SharedClassBinder<T> binder(state, "DungeonTroopsItem");
  procedural_bindings::BindProceduralElememtMembers(binder);
  map_biology_binding::BindMapBiologyMembers(binder, state);
  troops_item_binding::BindTroopsItemMembers(binder);
  // GuideDragTroopId has a getter only, so scripts can compare with it but not change it. While a
  // march has no itemTran, SetPosition and SetTroopsPosition do nothing. Writing legalPoint
  // changes the red or white verdict from the next OnDragInGuide on, and setting bStartDragInGuide
  // back to false makes the next tutorial drag of march 2001 send its start event again.
  binder.Static("New", [] { return std::make_shared<T>(); })
      .StaticField("GuideDragTroopId", [] { return T::GuideDragTroopId; })
      .Method("OnDrag", [](T& self) { self.OnDrag(); })
      .Method("OnDragInGuide", [](T& self) { self.OnDragInGuide(); })
      .Method("SetPosition",
              [](T& self, const engine::Vector3& position) { self.SetPosition(position); })
      .Method("SetTroopsPosition",
              [](T& self, const engine::Vector3& pos) { self.SetTroopsPosition(pos); })
      .Property(
          "stanceIdx", [](const T& self) { return self.stanceIdx; },
          [](T& self, int32_t value) { self.stanceIdx = value; })
      .Property(
          "targetIdx", [](const T& self) { return self.targetIdx; },
          [](T& self, int32_t value) { self.targetIdx = value; })
      .Property(
          "endPoint", [](const T& self) { return self.endPoint; },
          [](T& self, const engine::Vector3& value) { self.endPoint = value; })
      .Property(
          "legalPoint", [](const T& self) { return self.legalPoint; },
          [](T& self, const engine::Vector3& value) { self.legalPoint = value; })
      .Property(
          "bStartDragInGuide", [](const T& self) { return self.bStartDragInGuide; },
          [](T& self, bool value) { self.bStartDragInGuide = value; });
}

}  // namespace orvessa
