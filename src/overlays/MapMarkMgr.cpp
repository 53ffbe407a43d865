#include "overlays/MapMarkMgr.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& MapMarkMgr::StaticType() {
  static const engine::TypeInfo type("MapMarkMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapMarkMgr>(); });
  return type;
}

void MapMarkMgr::ShowTroopsPathEndPoint(const engine::Vector3& position) {
  if (MapMarkMgr* manager = Instance()) manager->pathArrowPosition_ = position;
}

}  // namespace orvessa
