#pragma once

#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The fog-of-war manager, a component singleton of the world scene. Here: the fog as the scene
// input dispatcher asks it, a grid of square ground cells (scene fields "_cellSize", the cell
// edge in world units, and "_fogCells", the [x, z] indices of the cells in fog; cell (i, j)
// covers x in [i × size, (i + 1) × size) and z likewise). Instance() reads none once it is
// destroyed. Main thread only.
class FogMgr : public engine::Behaviour {
  ENGINE_COMPONENT(FogMgr)

 public:
  // The live manager, or none.
  static FogMgr* Instance();

  // True when the ground point under the screen point lies in a fogged cell, which is then
  // the picked cell; otherwise false, and no cell stays picked. A ray that misses the ground
  // picks nothing.
  bool ClickFog2(engine::Camera* camera, const engine::Vector3& screenPos);
  // Switches the per-frame quick refresh of the fog blocks on or off (on while the camera is
  // tweened); the cells here are refreshed on every ask, so only the mode is kept.
  void EnableQuickRefreshMode(bool flag) { _quickRefresh = flag; }

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  float _cellSize = 10.0f;
  std::vector<engine::Vector2> _fogCells;
  bool _hasPick = false;
  bool _quickRefresh = false;
  engine::Vector2 _picked;

  static inline engine::Ref<FogMgr> instance;
};

}  // namespace orvessa
