#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "overlays/FogBitSet.h"
#include "overlays/FogBlockObject.h"
#include "overlays/FogGridNumbers.h"
#include "overlays/FogGroupoPickData.h"
#include "overlays/FogInfoType.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class SightManager;

// The fog of war over the world map, a component singleton on one scene object of the world
// scene. The map is covered by a square grid of cells (CellCount a side, by default 400 cells
// of 3000 map-coordinate units, 18 world units); each cell is open or fogged. The game server
// decides which cells are open and the scripts hand that state over (cell lists by kind, or
// bit sets of 64-bit words); moving units and member cities clear cells for a while on top
// (counts per cell). The manager answers the fog queries, draws the fog (a mask texture from
// afar, 3D fog blocks close up), lets the player pick a group of fogged cells to scout, and
// tells visible map objects to re-check themselves when cells change.
//
// State that the scripts may feed before the manager exists (the pending cell list, a bit set
// that arrived early, the switches and scene slots, the scout range) is class-wide and
// outlives a manager; the cell bits and counts belong to the live manager. The manager sleeps
// (its object inactive) from its wake until a switch turns the fog on; its first activation
// applies what the scripts sent so far and draws everything. Main thread only.
class FogMgr : public ComponentSingleton<FogMgr> {
  ENGINE_COMPONENT(FogMgr)

 public:
  // ---- grid and server data ----

  // The grid numbers, class-wide, from the world's map settings when first read and again at
  // each OnMapSizeChanged: cells per side (World::TileCellCount × World::TileCountX; square
  // even when the map is not), map-coordinate units per cell along x and along the map's y
  // (World::MaxCoordX and World::MaxCoordY over the cells per side, truncated), and the number
  // of cells. A division by 0 gives 0, so an empty map gives an empty grid; a side of 0 or
  // less, or one whose square no 32-bit count holds, gives an empty grid with an error line.
  ORVESSA_PROPERTY static int32_t CellCount();
  ORVESSA_PROPERTY static int32_t FogCellSizeXByMeter();
  ORVESSA_PROPERTY static int32_t FogCellSizeYByMeter();
  ORVESSA_PROPERTY static int32_t FogIndexMax();
  // A cell's side in world units.
  static constexpr float FogBlockSize = 18.0f;
  // The side of a scouting group in cells, 5 at start; the setter keeps it within 5..15.
  static int32_t ScoutRange();
  static void SetScoutRange(int32_t range);

  // Whether the fog is on for the current scene. A script writing it sets the flag only.
  static inline bool isFogOpen = false;
  // The fog's diagnostic level: above 0 listener and movement notes, 3 or more state dumps.
  static inline int32_t FogDebug = 0;

  // The map size changed: the grid numbers are computed again. A live manager rebuilds its
  // bits, mask and blocks at the new size, every cell fogged, and redraws.
  static void OnMapSizeChanged();
  // Back to the state at start-up (tests share one process): the class-wide fog state, the
  // grid numbers from the current map settings.
  static void ResetStatics();

  // True when the manager exists and the pending cell list does (a cell-list load came or the
  // manager started).
  static bool IsReady();
  // A cell-list load of the given kind (FogInfoType): the table's fog indexes join the pending
  // list, and a live manager applies the whole list with that kind.
  static void FogFromServer(int32_t flag, const lua::LuaTable& lt);
  // A bit-set load: the table maps word numbers from 1 to 64-bit words (cell i is bit i mod 64
  // of word i ÷ 64). A ready manager takes the bits and redraws; otherwise they wait for its
  // start.
  static void FogFromServerBit(int32_t flag, const lua::LuaTable& lt);
  // A ready manager switches the fog on for the current slot, fogs every cell and drops the
  // temporary clearing (no redraw, no event).
  static void Reset();
  // Opens the table's fog indexes and draws them open (with the opening effect in the block
  // window when `showEffect`); nothing without a manager.
  static void UnlockCellFog(const lua::LuaTable& lt, bool showEffect);
  // Scene slots 0..3: choose the current slot (its switch decides whether the fog is on), or
  // switch a slot on or off (-1: the current one). Another slot is refused with a script error.
  static void FogSetScene(int32_t sceneid);
  static void FogOn(int32_t sceneid);
  static void FogOff(int32_t sceneid);
  // Inverts the flag, and the fog object's own active state apart from it, then notifies.
  static void FogSwapOnOff();
  // Sets the flag and activates the fog object when on, deactivates it when off.
  static void EnableFog(bool b);

  // Conversions between fog indexes (x + y × CellCount), cells (x, y) and map coordinates.
  // "Clamped" is each axis held within 0..CellCount - 1.
  static int32_t ToFogIndex(int32_t x, int32_t y);
  static engine::Vector2Int FromFogIndex(int32_t idx);
  // As FromFogIndex, the cell's x and y as two results.
  static std::tuple<int32_t, int32_t> ParseFogIndex(int32_t idx);
  // The index of the cell of map coordinates; only the index is held within the grid, so an x
  // past the last column lands in the next row (fog indexes are the server's).
  static int32_t Coord2FogIndex(int32_t coordX, int32_t coordZ);
  // The clamped cell of map coordinates, as x and y.
  static std::tuple<int32_t, int32_t> Coord2FogCell(int32_t coordX, int32_t coordZ);
  // The clamped cell of a world position (its block is not looked at), and its index.
  static std::tuple<int32_t, int32_t> Pos2FogCell(const engine::Vector3& position);
  static int32_t Pos2FogIndex(const engine::Vector3& position);
  // Map coordinates of the cell's lower corner.
  static engine::Vector2Int FogIndex2Coord(int32_t idx);
  // Map coordinates of the centre of the clamped cell.
  static engine::Vector2Int FogCell2Coord(int32_t x, int32_t y);

  // Whether the cell is fogged by its bit; with `withTemp`, a temporarily cleared cell is not.
  // False outside the grid.
  bool IsInFog(int32_t fogIdx, bool withTemp) const {
    if (fogIdx < 0 || fogIdx >= Grid().indexMax) return false;
    // The bit first: an open cell needs no look into the temporary counts.
    if (fogUnlockData.Test(fogIdx)) return false;
    return !(withTemp && IsTempClear(fogIdx));
  }
  // Whether the cell of map coordinates is fogged, temporary clearing counted; false while the
  // fog is off and without a manager. Defined here, as every map object asks it at each refresh:
  // a call into another file costs more than the query.
  static bool IsInFog(int32_t coordX, int32_t coordZ) {
    if (!isFogOpen) return false;
    const FogMgr* fog = Instance();
    if (!fog) return false;
    const FogGridNumbers& grid = Grid();
    const int32_t idx = IndexOfCoord(grid, coordX, coordZ);
    if (idx < 0 || idx >= grid.indexMax) {
      LogInvalidCell(idx, coordX, coordZ);
      return false;
    }
    return !fog->fogUnlockData.Test(idx) && !fog->IsTempClear(idx);
  }
  // As above for a world position (wrapped into the map).
  static bool IsInFog(const engine::Vector3& position);
  // Whether any cell within `rangeBlock` cells on each axis of the cell of map coordinates is
  // fogged by its bit alone (temporary clearing and the switch are not looked at).
  static bool IsInFogByRange(int32_t coordX, int32_t coordY, int32_t rangeBlock);
  // The open cells, and their share of all cells (0..1); 0 without a manager.
  static int32_t GetUnlockCount();
  static float GetUnlockPercentage();

  // Raised after every change of fog state.
  ORVESSA_PROPERTY engine::Event<>& OnStateChanged() { return onStateChanged; }

  // Diagnostics: the map coordinates and cell state of a world position, as warnings; a text
  // picture of the cells around map coordinates (at FogDebug 3 or more).
  void ShowFogInfo(const engine::Vector3& position);
  void DebugShow(int32_t cx, int32_t cy, int32_t r);

  // ---- drawing ----

  // Mask colours of an open cell, a fogged cell, a re-fogged cell of the picked group, and the
  // default colour of the fog blocks.
  static inline const engine::Color FogColorOff{1.0f, 1.0f, 1.0f, 0.0f};
  static inline const engine::Color FogColorOn{1.0f, 1.0f, 1.0f, 1.0f};
  static inline const engine::Color FogColorPick{1.0f, 1.0f, 0.0f, 1.0f};
  static inline const engine::Color FogBlockColor{1.0f, 1.0f, 1.0f, 1.0f};
  // Mask pixels per cell side; the most blocks a forced rectangle creates; the last zoom level
  // drawn with blocks.
  static constexpr int32_t MaskScale = 2;
  static constexpr int32_t MaxBlockCountByRect = 110;
  static constexpr int32_t BoundLod = 1;
  // The mask texture (one MaskScale square of pixels a cell).
  ORVESSA_PROPERTY static engine::Texture2D* texture();

  void CreateFog();
  void SetMaskPixel(int32_t x, int32_t y, const engine::Color& color);
  void SetMaskPixel(int32_t idx, const engine::Color& color);
  void UpdateAll();
  void OnLodChanged(int32_t oldLod, int32_t newLod);
  void UseFogBlock(bool use);
  void UpdateFogBlockList();
  void OnViewPointChangedC();
  void OnViewPointChangedQuick();
  void EnableQuickRefreshMode(bool b);
  bool IsInLastViewRange(int32_t x, int32_t y) const;
  FogBlockObject* CreateFogBlock(int32_t x, int32_t z, bool hasShadow);
  void UpdateFogBlock(FogBlockObject* block, bool hasShadow);
  void OpenFogCell(int32_t idx, int32_t x, int32_t y, bool showEffect);
  void RevertFogCell(int32_t idx, int32_t x, int32_t y, bool showEffect);
  void DelayRefreshFogCell(int32_t idx, int32_t x, int32_t y);
  void PlayUnlockFogEffect(int32_t idx, int32_t x, int32_t y, bool isUnlock,
                           std::function<void()> endAction);
  void ResetFogBlockColor(FogBlockObject* block);
  void SetFogBlockColor(FogBlockObject* block);
  void UpdatePickedFogBlockOrder();
  void ResetFogQuadColor(int32_t x, int32_t y);
  static void ActiveFogBlock(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY);
  void ActiveFogBlockByRect(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY);
  static void UpdateViewTile();

  // ---- picking ----

  // Angular speed of the picked group's flash, radians per second of real time.
  float pickedFlashSpeed = 1.0f;

  bool ClickFog2(engine::Camera* camera, const engine::Vector3& screenPos);
  engine::Vector3 GetGroundPosFromTouch(engine::Camera* camera, const engine::Vector3& screenPos);
  bool ClickFog(const engine::Vector3& worldPos);
  void PickFogCell(bool shown, int32_t coordX, int32_t coordY, FogGroupoPickData* result);
  bool CheckPickedState(int32_t x, int32_t y);
  static void ClearClicked();
  void DoClearClicked();
  bool ClickFogGroup(const engine::Vector2Int& coord);
  static engine::Vector2Int FindUnlockFogGroup(const lua::LuaTable& lt);
  engine::Vector2Int DoFindUnlockFogGroup(const std::unordered_set<engine::Vector2Int>& expected);
  // The cell found and whether one was.
  std::tuple<bool, int32_t, int32_t> FindFogNeaset(
      int32_t x0, int32_t y0, const std::unordered_set<engine::Vector2Int>& expected);
  static void ClickLastFogGroup();
  static void UpdateUIGirdByPicked(engine::SceneObject* gridOb);
  void UpdateFogQuadPickedColor();
  void UpdateFogBlockPickedColor();

  // ---- temporary clearing ----

  static void MoveableAdd(int64_t id, int32_t fidx, int32_t depth);
  static void MoveableUpdate(int64_t id, int32_t fidx, int32_t depth, int32_t fidxOld);
  static void MoveableRemove(int64_t id, int32_t fidxOld, int32_t depth);
  static void UpdateMemeberCityBatch(const lua::LuaTable& param);
  void MoveOccupyItems(int32_t x, int32_t y, int32_t depth, int32_t oldIdx, bool showEffect);
  void RemoveOccupyItems(int32_t x, int32_t y, int32_t depth);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // ---- grid numbers (private) ----

  static inline FogGridNumbers grid_;
  static const FogGridNumbers& Grid() {
    if (!grid_.computed) ComputeGrid();
    return grid_;
  }
  static void ComputeGrid();
  // A quotient of the grid's numbers; a division by 0 gives 0.
  static int32_t GridQuotient(int32_t dividend, int32_t divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
  }
  // The fog index of map coordinates, only the index clamped (the fog indexes are the server's).
  static int32_t IndexOfCoord(const FogGridNumbers& grid, int32_t coordX, int32_t coordZ) {
    const int32_t idx = GridQuotient(coordX, grid.cellSizeX) +
                        GridQuotient(coordZ, grid.cellSizeY) * grid.cellCount;
    return std::max(0, std::min(idx, grid.indexMax - 1));
  }
  static void LogInvalidCell(int32_t idx, int32_t coordX, int32_t coordZ);

  // Tests reach the state that scripts do not see.
  friend struct FogMgrAccess;

  // ---- grid and server data (private) ----

  // Applies a cell list with a kind; an unknown kind logs and changes nothing.
  void UpdateFogUnlockData(int32_t flag, const std::vector<int32_t>& list);
  // Asks every visible map object on the given cells (all of them without cells) to re-check
  // itself through its script's "OnLodChanged"(nil, current zoom level).
  void UpdateWorldElement(const std::unordered_set<int32_t>* cells);
  // The fog's scene object takes the flag's active state.
  static void SyncObjectActive();
  // FogOn and FogOff: the slot's switch (-1: the current slot), and the flag for the current one.
  static void SetSceneSwitch(int32_t sceneid, bool on);
  // Holds a cell coordinate within 0..CellCount - 1 (0 for an empty grid).
  static int32_t ClampToGrid(int32_t axis);
  void StartFog();
  // After a map size change: bits, mask and blocks at the new size, every cell fogged.
  void FitToGrid();
  void ListenLod();
  void UnlistenLod();
  // Pending-list upkeep shared by the loads and the member cities.
  static void AddPendingCell(int32_t idx);
  static void RemovePendingCell(int32_t idx);
  // Whether the cell is clear for a while (a temporary count): a bit test, as every query asks.
  bool IsTempClear(int32_t idx) const { return tmpOccupyBits.Test(idx); }
  // The temporary counts change only through these, which keep the bit of each cell with a count
  // beside the counts: a count raised (a cell without one gets 1), an entry dropped, all dropped.
  void RaiseTempCount(int32_t idx);
  void EraseTempCount(std::unordered_map<int32_t, int32_t>::iterator entry);
  void ClearTempCounts();

  FogBitSet fogUnlockData;
  std::unordered_map<int32_t, int32_t> tmpOccupyItems;
  FogBitSet tmpOccupyBits;
  engine::Event<> onStateChanged;
  std::unordered_set<int32_t> fogCellDirtied;
  int32_t serverIdx = 0;
  bool started = false;
  int lodListenerId = 0;
  engine::Ref<SightManager> lodSource;

  static inline int32_t scoutRange = 5;
  static inline std::optional<std::vector<int32_t>> affectFogsLineIdx;
  static inline std::unordered_set<int32_t> affectFogsLineSet;
  static inline int32_t serverFogFlag = static_cast<int32_t>(FogInfoType::Locked);
  static inline std::optional<FogBitSet> serverUnlockDataCache;
  static inline std::array<bool, 4> fogStateByScene{true, false, false, false};
  static inline int32_t currentSceneId = 0;
  static inline engine::Ref<engine::SceneObject> obj;

  // ---- drawing (private) ----

  engine::Ref<engine::Material> fogMat;
  engine::Ref<engine::Material> fogShadowMat;
  bool isMaskDirty = false;
  bool isFogQuadMode = false;
  bool enableQuickModel = false;
  engine::Vector2Int lastFogCenter;
  std::unordered_map<engine::Vector2Int, std::unique_ptr<FogBlockObject>> fogBlockTiles;
  std::vector<std::unique_ptr<FogBlockObject>> fogBlockRecyle;
  std::optional<engine::MaterialPropertyBlock> fogBlockPropsDefault;
  std::optional<engine::MaterialPropertyBlock> fogBlockProps;
  std::string prefabFogBlock;
  std::string prefabFogBlockShadow;
  std::string prefabOpenEffect;
  std::string prefabCloseEffect;
  static inline engine::Ref<engine::Texture2D> maskTexture;
  // Tests reach the drawing state.
  friend struct FogDrawingAccess;

  // The world point a block or effect of cell (x, z) stands at.
  static engine::Vector3 BlockPosition(int32_t x, int32_t z);
  // The block window's half sides (x, z) in cells, from the ground the main camera sees.
  engine::Vector2Int WindowRadii() const;
  // The cell under the view centre (the window stays put without a zoom-level manager).
  engine::Vector2Int ViewCenterCell() const;
  // Whether a window refresh or a forced rectangle gives (x, y) a block: a fogged cell off
  // the grid's border.
  bool IsInnerFoggedCell(int32_t x, int32_t y) const;
  // A block shows its shadow part when the cell south of it is open (or it is on row 0).
  bool WantsShadow(int32_t x, int32_t y) const;
  // Updates the cell's block or makes one.
  void ShowFogBlock(int32_t x, int32_t y, bool hasShadow);
  // A fogged cell drawn at once: mask pixels and, in block mode, its block.
  void DrawFoggedCell(int32_t idx, int32_t x, int32_t y);
  // Lets the cell's block go and keeps its record for the next block.
  void ReleaseFogBlock(const engine::Vector2Int& cell);
  // The two property blocks of the fog blocks, "_CloudColor" = FogBlockColor, when missing.
  void EnsureFogBlockProps();

  // ---- picking (private) ----

  // The plane taps are projected onto: the top of the fog blocks, at height 10. A hit is moved
  // by PickOffset, which undoes the blocks' shift of -10 along z, to the ground it stands for.
  static inline const engine::Plane fogPickPlane{engine::Vector3(0.0f, 1.0f, 0.0f),
                                                 engine::Vector3(0.0f, 10.0f, 0.0f)};
  static constexpr engine::Vector3 PickOffset{0.0f, 0.0f, 10.0f};
  static constexpr engine::Vector2Int Zero{0, 0};
  // The cells of the scout-range square aligned to multiples of the range that holds the map
  // coordinates, clamped to the grid: start x, start y, end x, end y (inclusive), and the range.
  struct PickSquare {
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t endX = -1;
    int32_t endY = -1;
    int32_t range = 5;
  };
  static PickSquare PickSquareOf(int32_t coordX, int32_t coordY);
  // Tells the scripts how the last pick went: "EVT.Fog.WarningNotAdjoin" for a group that
  // touches no open ground, else "EVT.Fog.Clicked" with the corners, the range and, for a tap,
  // the tapped world position.
  void EmitPickEvent(const engine::Vector3* tapped) const;
  // The flash colour at this moment of real time.
  engine::Color PickedFlashColor() const;
  // Tests read the pick's state.
  friend struct FogPickAccess;

  std::unordered_set<engine::Vector2Int> fogPickedGroup;
  FogPickedState fogPickedState = FogPickedState::NoSelected;
  FogGroupoPickData pickResult;
  FogBitSet clickFogBool;
  bool isClickFog = false;
  engine::Vector2Int lastFindFogCoord;

  // ---- temporary clearing (private) ----

  std::unordered_map<int32_t, bool> moveingTemp;
  // Calls `visit`(fog index) for every cell within `depth` cells on each axis of (x, y) that
  // lies in the grid.
  static void ForEachSquareCell(int32_t x, int32_t y, int32_t depth,
                                const std::function<void(int32_t)>& visit);
  // A count more for the cell, or one less (the last one leaves the cell without an entry).
  void RaiseCount(int32_t idx);
  void LowerCount(int32_t idx);
  // Member cities: one less for each cell around a city's old cell, one more around its new
  // cell; every touched cell joins `noted`. `ready` is the fog's readiness when the batch came.
  void ReleaseMemberCity(int32_t cellX, int32_t cellY, bool ready,
                         std::unordered_set<int32_t>& noted);
  void OccupyMemberCity(int32_t cellX, int32_t cellY, std::unordered_set<int32_t>& noted);
};

}  // namespace orvessa
