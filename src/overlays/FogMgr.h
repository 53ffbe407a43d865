#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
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
  // True when the manager exists and the fog's cell data is there: from the first start of a
  // manager on (no server data reaches the fog yet, so that start is what makes it ready).
  static bool IsReady();

  // The fog's grid numbers, class-wide, taken from the world's map settings when first read and
  // again at each OnMapSizeChanged: cells per side (World::TileCellCount × World::TileCountX;
  // the grid is square even when the map is not), map-coordinate units per cell along x and
  // along the map's y (World::MaxCoordX and World::MaxCoordY divided by the cells per side,
  // truncated) and the number of cells. A division by 0 gives 0, so an empty map gives an
  // empty grid; a side of 0 or less, or one whose square no 32-bit count holds, gives an empty
  // grid too, with an error line.
  ORVESSA_PROPERTY static int32_t CellCount();
  ORVESSA_PROPERTY static int32_t FogCellSizeXByMeter();
  ORVESSA_PROPERTY static int32_t FogCellSizeYByMeter();
  ORVESSA_PROPERTY static int32_t FogIndexMax();
  // The map size changed: the grid numbers are computed again. Class-wide: the map may be read
  // before any fog manager exists.
  static void OnMapSizeChanged();
  // The view centre entered another fine view tile: the picked cell is cleared and the fog-block
  // window is centred on the view centre's cell: its map coordinates divided by the cell sizes,
  // clamped to the grid for a view centre outside the home block. The fog blocks themselves are
  // not drawn here. Without a zoom-level manager the window stays where it was.
  void OnViewPointChangedC();
  // Back to the state at start-up: not ready, grid numbers from the current map settings.
  static void ResetStatics();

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
  void OnStart() override;
  void OnDestroy() override;

 private:
  float _cellSize = 10.0f;
  std::vector<engine::Vector2> _fogCells;
  // Cells a side of the square grid of `_cellSize` cells that the tap test uses.
  int32_t PickGridSide() const;
  bool IsFoggedCell(int32_t x, int32_t z) const;

  bool _hasPick = false;
  bool _quickRefresh = false;
  engine::Vector2 _picked;
  // The cell the fog-block window is centred on.
  int32_t _lastFogCenterX = 0;
  int32_t _lastFogCenterY = 0;
  // Tests read the window's centre.
  friend struct FogMgrAccess;

  static inline engine::Ref<FogMgr> instance;
  // Set by the first start of a manager; outlives the manager, as the fog's data does.
  static inline bool cellDataReady = false;
  static inline engine::Ref<engine::SceneObject> obj;
};

}  // namespace orvessa
