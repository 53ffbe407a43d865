/*
 * Binds DrakGlow to Lua.
 */
#include "overlays/DrakGlow.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Assigning glowMesh only changes which renderer the next DoDrakOn switches; neither the old nor
// the new one is enabled or disabled here.
void RegisterDrakGlow(lua::LuaState& state) {
  lua::ClassBinder<DrakGlow>(state, "DrakGlow")
      .Static("New", lua::ComponentConstructor<DrakGlow>())
      .Property(
          "glowMesh", [](const DrakGlow& glow) { return glow.glowMesh.Get(); },
          [](DrakGlow& glow, engine::MeshRenderer* mesh) { glow.glowMesh = mesh; });
}

}  // namespace orvessa
