#include "overlays/BorderLinesMgr.h"

namespace orvessa {

namespace border_grid_detail {

// The largest snapped value, 715827 cells and a half, still fits 32 bits.
int32_t SnapToBorderGrid(int32_t coordinate, bool halfUnit) {
  const int32_t snapped =
      coordinate / BorderLinesMgr::GridCoordUnit * BorderLinesMgr::GridCoordUnit;
  return halfUnit ? snapped + BorderLinesMgr::GridCoordUnit / 2 : snapped;
}

}  // namespace border_grid_detail

std::pair<int32_t, int32_t> BorderLinesMgr::GetFixGridPos(int32_t coordX, int32_t coordY,
                                                          int32_t range) {
  const bool halfUnit = range % 2 == 1;
  return {border_grid_detail::SnapToBorderGrid(coordX, halfUnit),
          border_grid_detail::SnapToBorderGrid(coordY, halfUnit)};
}

}  // namespace orvessa
