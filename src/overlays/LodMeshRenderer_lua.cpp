/*
 * Gives Lua scripts the distance-driven mesh switch: its constructor, its update step and both
 * template fields.
 */
#include "overlays/LodMeshRenderer.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodMeshRenderer(lua::LuaState& state) {
  using Lod = LodMeshRenderer;
  lua::ClassBinder<Lod> binder(state, "LodMeshRenderer");
  binder.Static("New", lua::ComponentConstructor<Lod>()).Method("UpdateLod", &Lod::UpdateLod);
  BindField(binder, "_hideDistance", &Lod::_hideDistance);
  // Assigning a renderer does not switch it; UpdateLod does so only when the wanted state differs
  // from the last one recorded.
  binder.Property(
      "_meshRenderer", [](const Lod& lod) { return lod._meshRenderer.Get(); },
      [](Lod& lod, engine::MeshRenderer* renderer) { lod._meshRenderer = renderer; });
}

}  // namespace orvessa
