/*
 * Exposes the declutter zoom component to Lua. Writes to its fields only store: the curve type,
 * maximum and rate count from the next UpdateLod that gets as far as computing a scale.
 */
#include "overlays/LodElement.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/TileCollideManager.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodElement(lua::LuaState& state) {
  lua::ClassBinder<LodElement> binder(state, "LodElement");
  binder.Static("New", lua::ComponentConstructor<LodElement>())
      .Method("UpdateLod", &LodElement::UpdateLod)
      .Property(
          "m_tile_collide", [](const LodElement& e) { return e.m_tile_collide.Get(); },
          [](LodElement& e, TileCollideManager* manager) {
            e.m_tile_collide = engine::Ref<TileCollideManager>(manager);
          });
  BindField(binder, "_curveType", &LodElement::_curveType);
  BindField(binder, "m_max_scale", &LodElement::m_max_scale);
  // A written scale reaches the manager through the late tick's pass, and the next scale UpdateLod
  // computes replaces it.
  BindField(binder, "_currentScale", &LodElement::_currentScale);
  BindField(binder, "_zoomRate", &LodElement::_zoomRate);
}

}  // namespace orvessa
