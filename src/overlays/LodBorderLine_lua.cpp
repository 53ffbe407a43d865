#include "overlays/LodBorderLine.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodBorderLine(lua::LuaState& state) {
  lua::ClassBinder<LodBorderLine>(state, "LodBorderLine")
      .Static("New", lua::ComponentConstructor<LodBorderLine>())
      .StaticField(
          "QuadHideDistance", [] { return LodBorderLine::QuadHideDistance; },
          [](float distance) { LodBorderLine::QuadHideDistance = distance; });
}

}  // namespace orvessa
