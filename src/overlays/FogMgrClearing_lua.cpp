/*
 * Exposes to Lua the moveable and occupied-item calls of FogMgr; the Static entries take no
 * manager, while the Method entries run on one.
 */
#include "overlays/FogMgrBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindFogClearing(lua::ClassBinder<FogMgr>& binder) {
  using F = FogMgr;
  binder.Static("MoveableAdd", &F::MoveableAdd)
      .Static("MoveableUpdate", &F::MoveableUpdate)
      .Static("MoveableRemove", &F::MoveableRemove)
      .Static("UpdateMemeberCityBatch", &F::UpdateMemeberCityBatch)
      .Method("MoveOccupyItems", &F::MoveOccupyItems)
      .Method("RemoveOccupyItems", &F::RemoveOccupyItems);
}

}  // namespace orvessa
