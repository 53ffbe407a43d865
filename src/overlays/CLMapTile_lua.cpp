/*
 * Exposes the tile to scripts: the class-wide spacing has getters only, as it is constant, while
 * the remembered cell is bound as fields.
 */
#include "overlays/CLMapTile.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterCLMapTile(lua::LuaState& state) {
  lua::ClassBinder<CLMapTile> binder(state, "CLMapTile");
  binder.Static("New", lua::ComponentConstructor<CLMapTile>())
      .StaticField("OffsetX", [] { return CLMapTile::OffsetX; })
      .StaticField("OffsetY", [] { return CLMapTile::OffsetY; })
      .StaticField("RowOffsetX", [] { return CLMapTile::RowOffsetX; })
      .StaticField("OffsetZ", [] { return CLMapTile::OffsetZ; })
      .Method("resetPos", &CLMapTile::resetPos);
  // Writing these does not move the tile; the next resetPos replaces them with the cell found from
  // its position.
  BindField(binder, "mapX", &CLMapTile::mapX);
  BindField(binder, "mapY", &CLMapTile::mapY);
  BindField(binder, "mapZ", &CLMapTile::mapZ);
}

}  // namespace orvessa
