#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Map streaming, one component in the world scene. Here: streaming as the camera, the zoom
// levels and the toolkit reach it. It follows the zoom-level manager's view centre and sight
// distance while it is enabled, keeps the ground tiles (180 units) around the view centre and
// the finest view tile (45 units), and tells the zoom-level manager's OnPositionChangedC when
// that finest tile changes. Instance() reads none once it is destroyed. Main thread only.
class ProceduralMgr : public engine::Behaviour {
  ENGINE_COMPONENT(ProceduralMgr)

 public:
  // The live streaming manager, or none (outside the world scene).
  static ProceduralMgr* Instance();

  // A new view centre (x, z): nothing while view-driven streaming is locked; otherwise the
  // ground tiles follow it, and a change of the finest view tile is reported.
  void UpdateViewPosition(float x, float z);
  // A new sight distance: nothing while locked; otherwise the ground tiles are chosen again at
  // the current zoom level.
  void UpdateSightDistance();
  // False locks view-driven streaming; true unlocks it and at once updates the ground tiles
  // around the current view centre at the current zoom level.
  void EnableViewUpdate(bool flag);
  // Takes the current view centre as the streaming view position, then re-evaluates the world's
  // visible objects with the level test.
  void UpdateViewForce();
  // Forgets the last view centre and tile positions (10000, 10000, 0), so that the next
  // streaming step recomputes everything.
  void RefreshCenterPos();
  // Marks the tiles as never updated, so that the next streaming step recomputes them.
  void RefreshUpdateTileFlag();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  void UpdateTiles(float x, float z);
  void UpdateViewTileC(float x, float z);

  bool _isViewUpdateLocked = false;
  engine::Vector3 _lastViewCenter{10000.0f, 10000.0f, 0.0f};
  engine::Vector3 _lastTilePos{10000.0f, 10000.0f, 0.0f};
  engine::Vector3 _lastTilePosC{10000.0f, 10000.0f, 0.0f};
  int _tileLevel = -1;
  float _lastUpdateTileTime = -1.0f;
  int _positionListener = 0;
  int _distanceListener = 0;

  static inline engine::Ref<ProceduralMgr> instance;
};

}  // namespace orvessa
