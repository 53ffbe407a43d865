/*
 * Snaps a tile by turning its local position into a cell and that cell back into a position, both
 * through static functions of CLGrid, so no grid has to exist.
 */
#include "overlays/CLMapTile.h"

#include <memory>

#include "overlays/CLGrid.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& CLMapTile::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CLMapTile", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CLMapTile>(); });
    info.AddField(engine::MakeField("mapX", &CLMapTile::mapX))
        .AddField(engine::MakeField("mapY", &CLMapTile::mapY))
        .AddField(engine::MakeField("mapZ", &CLMapTile::mapZ));
    return info;
  }();
  return type;
}

void CLMapTile::resetPos() {
  engine::Transform* transform = GetTransform();
  if (!transform) return;
  // Local (1.6, 3, 2.2) gives cell (2, 2, 0) and then position (2, 0, 2): with a layer height of 0
  // the tile ends at height 0.
  const engine::Vector3 cell = CLGrid::getGridPos(transform->LocalPosition());
  // getGridPos gives whole numbers within 32 bits.
  mapX = static_cast<int32_t>(cell.x);
  mapY = static_cast<int32_t>(cell.y);
  mapZ = static_cast<int32_t>(cell.z);
  transform->SetLocalPosition(CLGrid::getPos(mapX, mapY, mapZ));
}

}  // namespace orvessa
