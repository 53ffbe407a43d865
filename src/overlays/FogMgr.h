#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The fog-of-war manager, a component singleton of the world scene. Here: the fog as the scene
// input dispatcher asks it, a grid of square ground cells (scene fields "_cellSize", the cell
// edge in world units, and "_fogCells", the [x, z] indices of the cells in fog; cell (i, j)
// covers x in [i × size, (i + 1) × size) and z likewise; the grid is square, as many cells a
// side as fit along the map's x extent). Instance() reads none once it is
// destroyed. Main thread only.
class FogMgr : public engine::Behaviour {
  ENGINE_COMPONENT(FogMgr)

 public:
  // The live manager, or none.
  static FogMgr* Instance();
  // True when the manager exists and the server's fog data has arrived.
  static bool IsReady();
  // The map size changed: the fog cell count and cell sizes follow. Class-wide: the map may be
  // read before any fog manager exists.
  static void OnMapSizeChanged();
  // The view centre moved to another fine view tile: the fog-block window follows it.
  void OnViewPointChangedC();

  // True when the ground point under the screen point lies in a fogged cell, which is then
  // the picked cell; otherwise false, and no cell stays picked. A ray that misses the ground
  // picks nothing.
  bool ClickFog2(engine::Camera* camera, const engine::Vector3& screenPos);
  // Switches the per-frame quick refresh of the fog blocks on or off (on while the camera is
  // tweened); the cells here are refreshed on every ask, so only the mode is kept.
  void EnableQuickRefreshMode(bool flag) { _quickRefresh = flag; }

  // Whether the fog is on for the current scene.
  static inline bool isFogOpen = false;
  // The fog's diagnostic level: at 3 or more DebugShow writes its picture.
  static inline int32_t FogDebug = 0;
  // Sets the fog-open flag and, while the fog's scene object exists, activates or deactivates
  // it.
  static void EnableFog(bool enabled);
  // Writes a picture of the cells within `r` cells of the cell under map coordinates (cx, cy),
  // clamped to the grid: one line per row, "O" for an open cell and "X" for a fogged one, as
  // "-- FogUnlock: <cx>,<cy> \n<picture>"; only at FogDebug 3 or more.
  void DebugShow(int32_t cx, int32_t cy, int32_t r);
  // Warns "--FogInfo Pos:(x, y, block)\n" with the position's map coordinates and block
  // index, and for a position in the home block "-- State fogIdx:<index>|<x>,<y> inFog:<fogged>
  // tmpFog:0\n".
  void ShowFogInfo(const engine::Vector3& position);

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  float _cellSize = 10.0f;
  std::vector<engine::Vector2> _fogCells;
  // Cells a side of the square grid.
  int32_t CellCount() const;
  bool IsFoggedCell(int32_t x, int32_t z) const;

  bool _hasPick = false;
  bool _quickRefresh = false;
  engine::Vector2 _picked;

  static inline engine::Ref<FogMgr> instance;
  static inline engine::Ref<engine::SceneObject> obj;
};

}  // namespace orvessa
