#pragma once

#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The zoom-driven streaming ranges: at each change of the sight distance it sets the streaming
// manager's level-A and level-B tile radii from two zoom curves (template fields "_curveType",
// "_curveTypeB") and hands the trees' zoom scale to the shaders as the global "_TreeScale".
// Each frame it also hands the camera pivot's local position to the shaders as the global
// vector "_ViewCenter" (x, y, z, 0), when it moved. Main thread only.
class LodProcedural : public LodBase {
  ENGINE_COMPONENT(LodProcedural)

 public:
  ZoomCurveType _curveType = ZoomCurveType::ProceduralTileRange;
  ZoomCurveType _curveTypeB = ZoomCurveType::ProceduralTileRangeB;

  // While enabled and a streaming manager exists: level-A radius = the first curve's value
  // (default 1) rounded to the nearest integer, halves to the even neighbour; a new radius is
  // stored and asks streaming to re-evaluate its tiles. Level-B radius from the second curve,
  // rounded the same way, stored without that request. Then "_TreeScale" = the value of
  // TreeScaleCurve (default 1). A curve value that is no finite number, or lies beyond the
  // 32-bit range, leaves that radius as it is, with an error line.
  void UpdateLod() override;

 protected:
  // The pivot is the camera mover's look-at transform, looked up until found (nothing while
  // there is no camera rig, mover or pivot); the global is written when the pivot's local
  // position differs from the last one written in some axis by more than a rounding error.
  void OnTick() override;

 private:
  float treeScale = 1.0f;
  engine::Vector3 viewCenter;
  engine::Ref<engine::Transform> viewAgent;
};

}  // namespace orvessa
