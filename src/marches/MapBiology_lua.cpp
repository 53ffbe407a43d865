#include <cstdint>
#include <memory>

#include "marches/MapBiology.h"
#include "marches/MapBiologyBindings.h"
#include "marches/MapBiologyMemberBindings.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// A creature made with New belongs to no registry; the managers make the real ones. A creature
// has every member of a map element (its overrides answer) and its own, with the path members
// (MapBiologyMemberBindings.h, shared with the classes built on it).
void RegisterMapBiology(lua::LuaState& state) {
  using M = MapBiology;
  procedural_family::JoinProceduralFamily<M>();
  MapBiologyBinder binder(state, "MapBiology");
  procedural_bindings::BindProceduralElememtMembers(binder);
  binder.Static(
      "New", [] { return std::make_shared<M>(); },
      [](int32_t x, int32_t z) { return std::make_shared<M>(x, z); });
  map_biology_binding::BindMapBiologyMembers(binder, state);
}

}  // namespace orvessa
