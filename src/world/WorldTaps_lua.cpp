#include <cstdint>
#include <optional>

#include "platform/lua/Lua.h"
#include "world/World.h"
#include "world/WorldBindings.h"

namespace orvessa {

// Taps, picking and city moves are statics on the class table, except GetElement, called on
// the object (World.Instance) with ':' and answering the map object itself. GetElementByTouch
// answers the object's script table, or nil; the kind of SetTapCollider is an ElementTagType.
void BindWorldTaps(WorldBinder& binder, lua::LuaState& /*state*/) {
  binder.Static("OnTapCollider", &World::OnTapCollider)
      .Static("SetTapCollider", &World::SetTapCollider)
      .Method("GetElement", &World::GetElement)
      .Static("GetElementByTouch",
              [](const engine::Vector3& position, float radius) -> std::optional<lua::LuaTable> {
                lua::LuaTable script = World::GetElementByTouch(position, radius);
                if (!script.IsValid()) return std::nullopt;
                return script;
              })
      .Static("TestPos1", &World::TestPos1)
      .Static("FindElementByPos", &World::FindElementByPos)
      .Static("PosDistSqr", &World::PosDistSqr)
      .Static("UpdateCityPos", &World::UpdateCityPos)
      .Static("UpdateCityPosWithAnim", &World::UpdateCityPosWithAnim)
      .Static("BeginUpdateCityPos", &World::BeginUpdateCityPos);
}

}  // namespace orvessa
