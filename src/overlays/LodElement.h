#pragma once

#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class TileCollideManager;

// The zoom component of a declutter container: at zoom levels 0 to 2 each change of the sight
// distance gives the sprite scale (the curve's value × `_zoomRate`, at most `m_max_scale`) to
// the declutter manager on the same object; after an item came (or a reset), its late tick asks
// the manager for a full pass at the current scale. Main thread only.
class LodElement : public LodBase {
  ENGINE_COMPONENT(LodElement)

 public:
  ZoomCurveType _curveType = ZoomCurveType::AllUIScaleCurve;
  // The declutter manager of the same object, taken at wake.
  engine::Ref<TileCollideManager> m_tile_collide;
  float m_max_scale = 1.0f;
  // The scale last given to the manager.
  float _currentScale = 1.0f;
  float _zoomRate = 1.0f;

  // Nothing without a manager or a zoom-level manager, or beyond zoom level 2.
  void UpdateLod() override;

 protected:
  void OnWake() override;
  void OnLateTick() override;
};

}  // namespace orvessa
