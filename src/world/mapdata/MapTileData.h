#pragma once

#include <memory>
#include <vector>

#include "world/mapdata/MapObjectData.h"

namespace orvessa {

// The static objects of one tile kind (tile define) or of one tile position (extra objects).
class MapTileData {
 public:
  std::vector<std::shared_ptr<MapObjectData>> objDataList;
};

}  // namespace orvessa
