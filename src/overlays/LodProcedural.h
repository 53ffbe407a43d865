#pragma once

#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"

namespace orvessa {

// The zoom-driven streaming ranges: at each change of the sight distance it sets the streaming
// manager's level-A and level-B tile radii from two zoom curves (scene fields "_curveType",
// "_curveTypeB") and hands the trees' zoom scale to the shaders as the global "_TreeScale".
class LodProcedural : public LodBase {
  ENGINE_COMPONENT(LodProcedural)

 public:
  // While enabled and a streaming manager exists: level-A radius = the first curve's value
  // (default 1) rounded to the nearest integer, halves to the even neighbour; a new radius is
  // stored and asks streaming to re-evaluate its tiles. Level-B radius from the second curve,
  // rounded the same way, stored without that request. Then "_TreeScale" = the value of
  // TreeScaleCurve (default 1). A curve value that is no finite number, or lies beyond the
  // 32-bit range, leaves that radius as it is, with an error line.
  void UpdateLod() override;

 private:
  ZoomCurveType _curveType = ZoomCurveType::ProceduralTileRange;
  ZoomCurveType _curveTypeB = ZoomCurveType::ProceduralTileRangeB;
};

}  // namespace orvessa
