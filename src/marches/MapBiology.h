#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "formations/EnumTexSheetAnimType.h"
#include "marches/IUnitMovingHandler.h"
#include "marches/MapBiologyData.h"
#include "marches/UnitType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/Value.h"
#include "world/objects/ProceduralElememt.h"

namespace orvessa {

class MapBiologyNodeHelper;
class MapBiologyOperation;
class MapModelBiologyNodeHelper;
class Tilod2item;
class TroopsUnit;

// The base of every moving creature of the world map (marches, scouts, carts, arena and dungeon
// marches, monsters): a streamed map element that adds the creature's data record, its full
// look (a root object with a mover and drawn units) and its far-zoom symbol, the choice between
// them by zoom level and sight, the drawn units' reaction to status changes, turning and
// battle-target facing, the calls into its script table, moving listeners and the life cycle of
// its objects; and, in its second half, where it stands on its server path at the present server
// time and how its mover walks the rest. Subclasses load the look and set loadPrefabOver. Held
// through std::shared_ptr. Main thread only.
class MapBiology : public ProceduralElememt {
 public:
  // The current point of a server-time walk, or the none point (-1, -1).
  using PointCallback = std::function<void(const engine::Vector2& point)>;
  using Action = std::function<void()>;
  // The none point: no current point.
  static constexpr engine::Vector2 NonePoint{-1.0f, -1.0f};

  // Level of the creature debug log; 0 at start, the game configuration's "Battle_Log" sets it.
  // Above 0, ready creatures other than monsters write their debug lines.
  static inline int32_t BattleLog = 0;

  MapBiology();
  MapBiology(int32_t x, int32_t z);

  // ------------------------------------------------------------------------------------------
  // Overrides of the element, in slot order
  // ------------------------------------------------------------------------------------------

  // A generation routine that yields once and ends; subclasses load their looks instead.
  engine::Routine Generate() override;
  // loadPrefabOver off, PrefabState 0, then the element's Destroy.
  void Destroy() override;
  // The element's Release, then the moving listeners are let go, last first.
  void Release() override;
  // Shows the full look (restarting the path from server time) or hides it on a change.
  void ChangeInSight(bool inSight) override;
  // A level not yet applied: the element's template check, then the look for the level.
  void CheckUpdatePrefabByLod(int32_t lod) override;
  // Returns itemObj to the asset cache; the flag has no effect.
  void DestroyMainObj(bool enableFade) override;

  // ------------------------------------------------------------------------------------------
  // The operations this class adds, in slot order
  // ------------------------------------------------------------------------------------------

  // The current look exists: the symbol (PrefabState 1) or the loaded full look (0).
  virtual bool ReadyState() const;
  virtual void AddMovingListener(const std::shared_ptr<IUnitMovingHandler>& handler);
  // The script's "OnClick" with the id, when ready.
  virtual void SelectState();
  // Takes the route line away and deactivates the full look.
  virtual void Hide();
  // Deactivates the full look for a zoom change; the script's "OndHide".
  virtual void LodHide();
  // Recomputes the path from server time, activates the full look; the script's "OnView".
  virtual void View(bool isCalculationPath);
  // Stops the mover.
  virtual void Stop();
  // Moves the creature to map coordinates.
  virtual void UpdateCurrPosition(int32_t x, int32_t z, bool isCurrWorldPos);
  virtual void UpdateBattleTarget(int64_t battleTarget);
  // The walking speed of the data and the mover.
  virtual void UpdateSpeed(float newSpeed);
  // The two directions differ by 1 degree or more (plainly, not around the circle).
  virtual bool DireDeviationBeyond(float dire1, float dire2) const;
  virtual void TurnTo(float dire, bool isPlayWalkAnim);
  virtual void DoTurnTo(float dire, bool isPlayWalkAnim);
  virtual void TurnToImmediate();
  virtual void ChangedStatus(int32_t status, bool isInit);
  // A new path while the creature may be walking.
  virtual void UpdateMovePoints(const std::vector<engine::Vector3>& newPath,
                                const engine::Vector3& nextPoint, bool isDisplayPath);
  virtual void DoAutoCalculateDirection(const engine::Vector3& nextPoint);
  // Applies the current zoom level, except for arena, dungeon and guide creatures.
  virtual void CheckLodOnCreated();
  // The rest of the data's path from its server-time position, in map
  // coordinates; `callback` (may be empty) gets the current point or the none point.
  virtual std::vector<engine::Vector2> CalculationNewPosition(const MapBiologyData* data,
                                                              const PointCallback& callback);
  virtual void SwithShadowMode(bool bSimpleShadow);
  // Tears the objects down; afterwards the creature holds no data record.
  virtual void ShiftDestroy();

  // ------------------------------------------------------------------------------------------
  // Accessors, queries, script calls, looks
  // ------------------------------------------------------------------------------------------

  ORVESSA_PROPERTY UnitType unitType() const { return _unitType; }
  void SetUnitType(UnitType value) { _unitType = value; }
  UnitType GetUnitType() const { return _unitType; }
  ORVESSA_PROPERTY engine::SceneObject* ItemObj() const { return itemObj.Get(); }
  ORVESSA_PROPERTY engine::Transform* ItemTran() const { return itemTran.Get(); }
  ORVESSA_PROPERTY const std::shared_ptr<orvessa::Tilod2item>& Tilod2item() const {
    return tilod2item;
  }
  const std::vector<engine::Ref<TroopsUnit>>& GetTroopsUnits() const { return troopsUnits; }
  const std::vector<engine::Vector3>& GetCorrectionPoints() const { return correctionPoints; }
  void SetLoadPrefabOverCallback(Action callback) { loadPrefabOverCallback = std::move(callback); }

  // The current look's object: the root object (PrefabState 0) or the symbol's (1); else none.
  engine::SceneObject* GetObject() const;
  // That object's world position when ready, else _worldPosition.
  engine::Vector3 GetPosition() const;
  // itemTran's position when there is one, else _worldPosition.
  engine::Vector3 GetCurrPosition() const;

  // The script's "OnFingerDown" / "OnDoubleClick" with the id, when ready and the id is ours.
  void OnFingerDown(int64_t id);
  void OnDoubleClick(int64_t id);

  // Plays the status's animation kind on every drawn unit, when ready; `force` has no effect.
  void PlayAnimByStatus(int32_t status, bool force);
  void PlayAnimByAnimType(EnumTexSheetAnimType animType, bool force);
  void ForceSetAnim(EnumTexSheetAnimType animType);
  // The animation kind a status plays: walk, attack or idle.
  static EnumTexSheetAnimType AnimTypeOfStatus(int32_t status);
  // Tints every drawn unit.
  void SetColor(const engine::Color& color);
  // The data's facing (and wanted facing: `dire` when `wantDire` is exactly -1), then the
  // script's "SetDirection".
  void SetDirection(float dire, float wantDire);

  // The look of a zoom level: full look at 0 and 1, symbol at 2, and at 3 and above (or a
  // negative level) the symbol for the own player's creatures only.
  void DoSwitchLod(int32_t newLod);
  void DoLod1();
  void DoLod2();
  void DoLod3();

  // ------------------------------------------------------------------------------------------
  // Walking against server time
  // ------------------------------------------------------------------------------------------

  // Stores the world path, corrects it against server time, snaps there and walks the rest
  // (when ready). `currPosition` is not used.
  void Move(const std::vector<engine::Vector3>& newPath, const engine::Vector3& currPosition);
  // When ready: snaps to server time and, with `isCalculationPath`, restarts the walk; the new
  // world path, or none.
  std::optional<std::vector<engine::Vector3>> RecalculationPath(bool isCalculationPath);
  // When ready: clears a walking mover, the path, the next point and the route line.
  void ClearPath();
  // The mover's remaining points when ready; else empty.
  std::vector<engine::Vector3> GetResiduePoints() const;

  // For subclasses: the data record (a march stores its TroopsData through it).
  void SetMapBiologyData(std::shared_ptr<MapBiologyData> data) { mapBiologyData = std::move(data); }

  // ------------------------------------------------------------------------------------------
  // fields
  // ------------------------------------------------------------------------------------------

  // Which look is current: 0 the full look, 1 the far-zoom symbol.
  int32_t PrefabState = 0;
  // The zoom level last applied; subclasses also set it when they load.
  int32_t lod = 0;
  // The sight distance last reported (kept by subclasses).
  float lodDistance = 0.0f;
  // The creature's data; a TroopsData for marches.
  std::shared_ptr<MapBiologyData> mapBiologyData;
  // The mover on the root object; none until a subclass found it.
  engine::Ref<MapBiologyOperation> mboScript;
  // The world path last ordered.
  std::vector<engine::Vector3> pathPoints;
  // The next path point the server named; zero when none.
  engine::Vector3 nextPoint;
  // Turn toward each path point the creature starts to walk to.
  bool AutoCalculateDirection = false;
  // The full look and its units are loaded.
  bool loadPrefabOver = false;

 protected:
  // Hands a path to the mover from `currPosition`: route line, scout turn,
  // StartPath with the creature's three handlers. `initPoints` fills correctionPoints when that
  // is empty.
  void NewPath(const engine::Vector3& currPosition, const std::vector<engine::Vector3>* initPoints,
               bool isDisplayPath);
  // A debug line from pairs of (name, value), when BattleLog is above 0.
  void MyDebug(const std::string& title, const std::vector<lua::Value>& list) const;

  std::vector<std::shared_ptr<IUnitMovingHandler>> movingHandlers;
  UnitType _unitType = UnitType::None;
  engine::Ref<engine::SceneObject> itemObj;
  engine::Ref<engine::Transform> itemTran;
  std::shared_ptr<orvessa::Tilod2item> tilod2item;
  engine::Ref<MapBiologyNodeHelper> mapBiologyNodeHelper;
  engine::Ref<MapModelBiologyNodeHelper> mapModelBiologyNodeHelper;
  std::vector<engine::Ref<TroopsUnit>> troopsUnits;
  // The rest of the path after correction against server time, handed to the mover.
  std::vector<engine::Vector3> correctionPoints;
  Action loadPrefabOverCallback;
  // The last direction handed to the units' turn.
  float m_tempDire = 0.0f;

 private:
  // The server-time walk reads the creature's id, data and readiness.
  friend class TroopsRunningHelper;

  // The snap to the server-time position, with and without moving itemTran;
  // the server-time list it computed.
  std::vector<engine::Vector2> SnapToServerTime(bool withTransform);
  // The route rule: a Troop when asked, Transport and Scout always.
  void DrawRouteLine(bool isDisplayPath);
  // The three handlers of a creature path.
  void OnPathNextPoint(const engine::Vector3& point);
  void OnPathMoving(const engine::Vector3& point);
  void OnPathEnd(bool isPathEnd);
  // A creature coming into sight: snap to server time and walk the rest.
  void RestartPathOnShowing();
  // A Scout with two or more correction points turns toward the second one.
  void TurnScoutTowardPath();
  // The world registry's move order reads the creature's id and world
  // position.
  friend class World;
  // The symbol for levels 2 and up: shown, or created.
  void ShowOrCreateSymbol();
};

}  // namespace orvessa
