// Ground-tile entry points the streaming manager and the world call while the tiles are
// completed.

#include "world/ProceduralTile.h"

namespace orvessa {

ProceduralTile::ProceduralTile(ProceduralMgr* /*mgr*/, int32_t x, int32_t z)
    : ProceduralTile(x, z) {}
bool ProceduralTile::Refresh() {
  return true;
}
void ProceduralTile::UpdateForest(const engine::Vector3& /*pos*/, float /*distance*/) {}

}  // namespace orvessa
