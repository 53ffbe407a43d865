// The scout in its script form: every member of a map element and of a creature (the scout's
// overrides answer), then its own unit, move-effect members and effect nodes.
#include <memory>
#include <string>

#include "marches/MapBiologyMemberBindings.h"
#include "marches/MarchesSubsystem.h"
#include "marches/ScoutItem.h"
#include "marches/ScoutItem_lua.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// A scout made with New belongs to no registry; the march manager makes the real ones.
void RegisterScoutItem(lua::LuaState& state) {
  using S = ScoutItem;
  procedural_family::JoinProceduralFamily<S>();
  lua::SharedClassBinder<S> binder(state, "ScoutItem");
  procedural_bindings::BindProceduralElememtMembers(binder);
  map_biology_binding::BindMapBiologyMembers(binder, state);
  binder.Static("New", [] { return std::make_shared<S>(); })
      .StaticField("TransportRootPrefab", [] { return std::string(S::TransportRootPrefab); })
      .Method("SetScoutUnit", [](S& self, bool isInit) { self.SetScoutUnit(isInit); })
      .Method("SetMoveEffectActive",
              [](S& self, int32_t status) { self.SetMoveEffectActive(status); })
      .Method("SetMoveEffectDire", [](S& self) { self.SetMoveEffectDire(); })
      .Property("effectRoot", [](const S& self) { return self.effectRoot(); })
      .Property("moveEffect", [](const S& self) { return self.moveEffect(); });
}

}  // namespace orvessa
