#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "formations/EnumTexSheetAnimType.h"
#include "marches/MapBiology.h"
#include "marches/TroopsData.h"
#include "marches/TroopsFormationStatus.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"

namespace orvessa {

class TroopsUnit;

// One march on the world map, and also a cart (UnitType Transport) and, through subclasses, an
// arena, dungeon or tutorial march. The march manager builds it from the scripts' table, gives
// it its data and starts its generation: the march loads its root object (a parked root when
// the manager has one), has the formation builder lay out its units, makes the drawn units,
// tells its script table "Init" and walks its path; from then on it follows its status (battle
// formation, effects, turning, losses), thins its formation at the nearest zoom, shows only its
// hero in simply mode, and is torn down through the manager's paced removal. Nearly every
// request that needs the units does nothing until the march is ready. Held through
// std::shared_ptr. Main thread only.
class TroopsItem : public MapBiology {
 public:
  using Callback = std::function<void()>;
  using UnitRecords = std::vector<std::shared_ptr<TroopsUnitData>>;

  // The template of a cart's root object.
  static constexpr const char* TransportRootPrefab = "Prefabs/troop/RootTransport.prefab";

  TroopsItem();

  // ==========================================================================================
  // Creation, units, zoom and destruction
  // ==========================================================================================

  // Stores the data and makes it the creature data as well; none raises
  // "Error: troops item 'SetTroopsData' fail! The troops data is null!".
  void SetTroopsData(const std::shared_ptr<TroopsData>& data);
  // The creature's readiness and data present.
  bool ReadyState() const override;
  // Loads the root (a parked one, the march-root template, or the cart template) and makes the
  // units.
  engine::Routine Generate() override;
  // Makes the drawn units from `records` (the formation builder's when none); a scale of zero
  // means (1, 1, 1). `callback` (may be empty) runs at the completion.
  void SetTroopsUnits(bool isInit, const UnitRecords* records, const engine::Vector3& scale,
                      const Callback& callback, bool formCache);
  // The cart's one unit; `isInit` is not used.
  void SetTransportUnit(bool isInit);
  // Troop, Arena, Dungeon and Guide marches can be shown simplified.
  bool IsCanUseSimply() const;
  // Follows the manager's simply mode; true when the march changed.
  bool UpdateSimplyMode();
  // A new sight distance from the manager: the near-zoom formation switch.
  void OnSightDistanceChanged(float distance);
  // The near-zoom formation switch: full at level 0 within distance 30, else thinned. -1 keeps
  // the stored distance.
  void DoLodByDist(float distance, bool force);
  void CheckUpdatePrefabByLod(int32_t lod) override;
  void CheckLodOnCreated() override;
  void Hide() override;
  void LodHide() override;
  void SwithShadowMode(bool bSimpleShadow) override;
  void View(bool isCalculationPath) override;
  // Deactivates the root object when there is one.
  void WaitDestroyHide();
  // A Troop march queues itself for the manager's paced destruction; any other is destroyed at
  // once and leaves the registry.
  void ShiftDestroy() override;
  // The state after the manager's paced destruction.
  void DelayShiftDestroyOver();

  // Script relays: each calls the named function of the script table with the table, the march
  // id and the arguments.
  void SelectTarget(int64_t targetId, int32_t targetType, const engine::Vector3& targetPosition);
  using MapBiology::Move;
  void Move(const engine::Vector3& targetPoint);
  virtual void OnDrag();
  void ReleasesSelect();

  // Fields and properties.
  ORVESSA_PROPERTY bool IsDelayDestory() const { return _isDelayDestory; }
  void SetIsDelayDestory(bool value) { _isDelayDestory = value; }
  ORVESSA_PROPERTY int32_t RowNumber() const { return rowNumber; }
  ORVESSA_PROPERTY int32_t MatrixNumber() const { return matrixNumber; }
  ORVESSA_PROPERTY bool isSimplyMode() const { return isSimply; }
  ORVESSA_PROPERTY const std::shared_ptr<TroopsData>& troopsData() const { return _troopsData; }

  int32_t recordSoliderNumWhenUnfold = 0;
  int64_t targetID = 0;
  std::string targetType;
  float endPointCheckDistance = 0.1f;
  bool m_isDeadUnitOnBattle = false;
  // -1 not decided, 0 full formation, 1 thinned.
  int32_t currFormationState = -1;
  float m_tempUnitMoveDist = 0.0f;
  int32_t m_tempFormationIndex = -1;

  // ==========================================================================================
  // Status, battle formation, turning, losses, positions, target
  // ==========================================================================================

  void ChangedStatus(int32_t status, bool isInit) override;
  // Nothing while IsDelayDestory; -1 plays the data's status. The base's two-argument form
  // stays reachable beside it.
  using MapBiology::PlayAnimByStatus;
  void PlayAnimByStatus(int32_t status);
  void SetMoveEffectActive(int32_t status);
  void SetMoveEffectDire();
  void SetBattleEffectActive(int32_t status);
  void SetKingdomBuffEffectActive(bool active);
  // The argument is not used.
  void Unfold(const Callback& callback);
  // Both arguments are not used.
  void Homing(const Callback& callback, bool flag);
  // Lays the formation out anew, with a new soldier map when given.
  void Redeploy(const std::shared_ptr<TroopsData::ArmyDict>& newArmy);
  void FormationAction(EnumTexSheetAnimType animType, TroopsFormationStatus status);
  void TurnTo(float direction, bool isPlayWalkAnim) override;
  void DoTurnTo(float direction, bool isPlayWalkAnim) override;
  // New soldier counts: losses in battle, a new layout outside it.
  void UpdateTroopsData(const TroopsData::SoldierMap& soldiers);
  // Places `num` losses of the soldier on random units; true when a unit died.
  bool LossSoldiers(int32_t soldierId, int32_t num);
  void WhenUnitDieOut(TroopsUnit* unit, int32_t row);
  void DoFormationCoverOnBattle(float direction, TroopsUnit* unit, int32_t limit);
  void OnDead();
  // Does nothing.
  void ClearTroopSoldierss();
  void UpdateCurrPosition(int32_t x, int32_t z, bool isCurrWorldPos) override;
  void ForceUpdateCurrPosition(int32_t x, int32_t z);
  void UpdateSpeed(float speed) override;
  void Stop() override;
  void StopMove();
  void Stationed();
  void Attack(int64_t targetId, const std::string& targetType);
  engine::Vector3 GetTargetPosition() const;
  // The largest row among the units (0 without units).
  int32_t GetRowNum() const;
  // The largest column among the units of the row; 0 when not ready.
  int32_t GetOneRowColumnNum(int32_t row) const;
  int32_t GetNotEmptyAndNotDeadArmyUnitCount() const;
  // The units' formation-move callbacks: the march plays its status animation when its
  // farthest-moving unit arrives.
  void UnitMoveOverCallback(int32_t formationIndex);
  void UnitStartMoveCallback(float distance, int32_t formationIndex);

 private:
  // The four statuses in which a march walks its path: 4, 1028, 16388 and 24580.
  static bool IsWalkingStatus(int32_t status);
  // A direction of 360 or more reduced modulo 360; others as they are.
  static float ReducedDirection(float direction);
  // The largest row among the units whose objects are active (0 when none).
  int32_t GetActiveRowNum() const;
  // The mover's slide in a battle status toward map coordinates (x, z).
  void SlideToCoord(int32_t x, int32_t z);
  // The animation kind of the data's status on every unit, with force.
  void PlayStatusAnimation();

 protected:
  // The battle scenes' generation: the march manager's root template through the asset cache,
  // handed to `arrived`; `who` names the class in the warning when there is no manager.
  engine::Routine GenerateFromRootTemplate(std::string who,
                                           std::function<void(engine::SceneObject*)> arrived);
  // A battle march's root set-up up to its units: taken (TakeRootObject), named, hung under
  // `parent` and placed at the march's map coordinates. False, the root given back to the asset
  // cache with a warning, for a march without data; false for no root.
  bool AdoptBattleRoot(engine::SceneObject* root, const std::string& name,
                       engine::Transform* parent);
  // Makes the root the march's object and takes its mover (adding the alternative mover when
  // the manager's settings ask for it, the mover's id the march's) and node component.
  void TakeRootObject(engine::SceneObject* root);
  // Sets up a loaded or parked root object and makes the units.
  void DoCreateTroopObj(engine::SceneObject* root, bool formCache);
  // Makes one unit from its object; `readyCounter` counts the units made so far by this call
  // (shared by its pending loads).
  void DoCreateTroopUnit(engine::SceneObject* object, const std::shared_ptr<TroopsUnitData>& record,
                         const engine::Vector3& scale, bool isLoad,
                         const std::shared_ptr<int32_t>& readyCounter);
  // The completion of the units.
  void OnTroopUnitCreateOver(const Callback& callback);

 private:
  // The steps of the creation and of the zoom switch
  using UnitArrival = std::function<void(engine::SceneObject* object)>;
  // Instantiates a unit template through the asset cache; `arrived` gets the instance, or none
  // when the path is refused or no instance can be made. An instance arriving after the march
  // is gone goes back to the cache.
  void LoadUnitTemplate(const std::string& path, UnitArrival arrived);
  // After each unit of a full formation (made, or its template failed): the completion once
  // every record is accounted for.
  void OnFormationUnitDone(const std::shared_ptr<int32_t>& readyCounter, size_t recordCount,
                           const Callback& callback);
  // The cart's completion once its unit is made.
  void OnTransportUnitCreateOver();
  // The creature debug line of a finished generation.
  void WriteGenerateDebugLine() const;
  // Simply mode: only the hero of row 0 with index 0 stays.
  void ThinToHero();
  // The completion's facing along the path of arena, dungeon and tutorial marches; false when
  // the completion ends there (no path point far enough from the root).
  bool FaceAlongPath();

 protected:
  bool _isDelayDestory = false;
  int32_t rowNumber = 0;
  int32_t matrixNumber = 0;
  bool isSimply = false;
  std::shared_ptr<TroopsData> _troopsData;

 private:
  // The older layouts' try-out makes a march of its own from a script table (id, script
  // table), as the march registry does.
  friend class FreeStandingMarch;
};

}  // namespace orvessa
