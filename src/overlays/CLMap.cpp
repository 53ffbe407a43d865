/*
 * Makes a map owned by the caller alone, since `self` is weak.
 */
#include "overlays/CLMap.h"

namespace orvessa {

std::shared_ptr<CLMap> CLMap::New() {
  auto map = std::make_shared<CLMap>();
  self = map;
  return map;
}

}  // namespace orvessa
