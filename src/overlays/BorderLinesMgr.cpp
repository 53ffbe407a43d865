#include "overlays/BorderLinesMgr.h"

namespace orvessa {

std::pair<int32_t, int32_t> BorderLinesMgr::GetFixGridPos(int32_t coordX, int32_t coordY,
                                                          int32_t range) {
  // Integer division truncates toward zero, as the grid does for negative coordinates.
  int32_t x = GridCoordUnit * (coordX / GridCoordUnit);
  int32_t y = GridCoordUnit * (coordY / GridCoordUnit);
  if (range % 2 == 1) {
    x += GridCoordUnit / 2;
    y += GridCoordUnit / 2;
  }
  return {x, y};
}

}  // namespace orvessa
