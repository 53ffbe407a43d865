#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "camera/IUserHandlerBase.h"
#include "camera/ZoomCurveType.h"
#include "core/Internal.h"
#include "formations/PathfindingMgr.h"
#include "formations/TroopsGuidePath.h"
#include "marches/EnumTroopsProfession.h"
#include "marches/MapBiologyData.h"
#include "marches/TroopsOPEventArgs.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ClassObjectPool.h"

namespace engine::gestures {
class FingerDownEvent;
class FingerUpEvent;
}  // namespace engine::gestures

namespace orvessa {

class CameraManager;
class SceneManager;
class ScoutItem;
class TroopsItem;

// The march manager, a component singleton of the scenes with marches: the class-wide march
// settings the scripts send, the unit and soldier tables, the pools of unit objects and march
// roots with the parked roots destroyed on a slow timer, simply mode, the distance-driven sound
// switch, the fixed rules of statuses, orientations and colours, and the registry of marches:
// the scripts' entry for creating, updating and removing them, the paced destruction of removed
// marches, the streaming, zoom and sight relays to every march, and the lookups other
// subsystems make, and the registry of scouts and carts beside it. It is also a gesture
// handler of the scene input dispatcher and relays the scripts' march-control requests to the
// touch control over the internal event bus. Instance() reads none once it is destroyed. Main
// thread only.
class TroopsMgr : public engine::Behaviour, public IUserHandlerBase {
  ENGINE_COMPONENT(TroopsMgr)

 public:
  static constexpr int32_t DefaultSimplyTroopsNum = 20;
  static constexpr int32_t DefaultSimplySkillNum = 10;

  // Marches shown before the display turns simplified.
  static inline int32_t SimplyTroopsNum = DefaultSimplyTroopsNum;
  // Skills shown before their display turns simplified.
  static inline int32_t SimplySkillNum = DefaultSimplySkillNum;

  // The scripts' switch of the distance-driven march sounds, its threshold, and the sound switch
  // it drives (true: the camera is far out, above the threshold).
  static inline bool CONFIG_TROOP_SOUND_SWITCH = true;
  static inline float TROOP_SOUND_SWITCH_Distance = 17.0f;
  static inline bool TROOP_SOUND_SWITCH = false;

  // Settings, unit tables, pools, simply mode and sounds

  // Capacity of the unit-object pool and of the march-root pool.
  static constexpr int32_t MAX_OBJ_CACHE_NUM_GROUP = 100;
  static constexpr int32_t MAX_OBJ_CACHE_NUM_LOD = 0;
  static constexpr int32_t MAX_OBJ_CACHE_NUM_ELEM = 0;
  static constexpr float DISTANCE_ATTACK = 2.0f;
  static constexpr bool TEXTURE_SHEET_SHADOW = true;

  // Class-wide settings that SetCfg writes (a key the table leaves out sets 0 / false); the
  // initial values below hold only until the first SetCfg. They outlive the component.
  static inline bool UseNewMonsterModel = false;
  static inline bool UseNewMoveScript = false;
  static inline float MapObjMoveDefaultSpeed = 100.0f;
  static inline float MapObjUnitAnimRate = 1.0f;
  static inline float MapObjUnitAnimtorPalyIntervalMin = 0.5f;
  static inline float MapObjUnitAnimtorPalyIntervalMax = 2.0f;
  static inline bool IsOpenMapObjUnitAnimtorPalyInterval = false;
  static inline engine::Vector3 NormalSkillEffectOffest;
  static inline engine::Vector3 NormalSkillEffectOffest_Monster;
  // Move-effect z offset by formation row; a row keeps the first value it is ever given.
  static inline std::map<int32_t, float> MoveEffectUnitOffestZ;
  static inline std::map<int32_t, float> MoveEffectUnitOffestZ_Monster;
  static inline float TroopBattleMoveSpeed = 400.0f;
  static inline float TroopBattleMoveSpeedArena = 600.0f;
  static inline float TroopBattleErrorDist = 100.0f;
  static inline float MonsterMoveEffectScale = 1.0f;
  static inline float TroopMoveEffectScale = 1.0f;
  static inline bool BCloseRandomUpdate = false;
  static inline float RandomDoUpdateTimerLimit = 0.6f;
  static inline float GRandomDoUpdateTimer = 1.0f;
  static inline float MIN_MOVE_CHECK_DISTANCE = 0.1f;
  static inline float MIN_MOVE_CHECK_DISTANCE_SCOUT = 1.0f;
  // Stored only: nothing reads it and scripts do not reach it.
  static inline float BOX_SIZE_MONSTER = 7.0f;
  static inline float BOX_SIZE_ARMY = 7.0f;
  static inline float BOX_SIZE_3DBOSS = 10.0f;
  // The camera frozen by the scripts.
  static inline bool B_MTS_SR_FC = false;

  // The own player's id (SetCfg "PID"); none once a SetCfg table leaves it out.
  std::optional<std::string> PID = std::string();
  // The own city's map coordinates and id (SetCityCoord).
  engine::Vector2 MyCityCoord;
  int64_t MyCityID = 0;
  float UnitMoveSpeed = 1.0f;
  float UnitAttackMoveSpeed = 1.0f;
  // The manager's transform, its second child (parent of the pooled objects) and the two
  // templates below that child; set when the manager wakes unless already given.
  engine::Ref<engine::Transform> TroopsRoot;
  engine::Ref<engine::Transform> TroopsUnitRoot;
  engine::Ref<engine::SceneObject> UnitObj;
  engine::Ref<engine::SceneObject> TroopsObj;
  // The touch control of marches on TroopsObj, fetched or added when the manager wakes.
  engine::Ref<TroopsGuidePath> troopsGuidePath;
  // The unit tables of UpdateTextureSheetSplit.
  std::map<int32_t, std::string> unitPrefabPathDict;
  std::map<int32_t, std::string> monsterUnitPrefabPathDict;
  std::map<int32_t, int32_t> monsterUnitCurveDict;
  std::vector<int32_t> armySoldierIds;
  int32_t flagManID = 0;
  int32_t transportCartID = 0;
  int32_t scoutID = 0;
  std::string troopsUnitCommon;
  std::string troopsRootPrefabPath;

  // Child textures per sheet; a value of 0 or less stores 50.
  int32_t maxChildTextureNum() const { return m_maxChildTextureNum; }
  void SetmaxChildTextureNum(int32_t count);
  ORVESSA_PROPERTY int32_t texSheetSize() const { return m_texSheetSize; }

  // Reads the settings table key by key (TroopsMgrSettings.cpp); nothing without a manager.
  // The two offset lists are required: without one the call raises a script error there, the
  // keys before it applied.
  static void SetCfg(const lua::LuaTable& cfg);
  // "CityCoordX", "CityCoordY" and "CityID" into the manager.
  static void SetCityCoord(const lua::LuaTable& table);
  // The unit template and monster tables; the four lists are required and an id a map holds
  // already raises a script error (what was read before stays).
  static void UpdateTextureSheetSplit(const lua::LuaTable& table);
  // The row's move-effect z offset; 1 for a row never given.
  static float GetMoveEffectUnitOffestZ(int32_t row);

  // Replaces the soldier table with the table's {"soldierId", "soldierType"} entries; a soldier
  // id given twice raises a script error (the entries before it stay).
  static void SetSoldierType(const lua::LuaTable& table);
  // The soldier's type from the soldier table; None when the table does not list it.
  static EnumTroopsProfession GetTroopSoldierProfById(int32_t soldierId);
  // The unit zoom curve of the soldier's type: 306 to 309 for types 1 to 4, else TroopUnit.
  static ZoomCurveType GetTroopSoliderZoom(int32_t soldierId);
  // The soldier's unit template; the common one when the table has none. The position
  // arguments do not change the answer.
  std::string GetUnitPrefabPath(int32_t soldierId, int32_t indexInMatrox, int32_t row) const;
  // The monster's sprite-sheet name; "seq_anim_xiaoguai4" when unlisted.
  std::string GetTextureSheetResNameByID(int32_t monsterViewId) const;
  // The monster's zoom curve; MonsterUnit when unlisted.
  ZoomCurveType GetMonsterZoomCurveByViewID(int32_t monsterViewId) const;
  // Whether the manager lists the soldier among the army soldiers.
  static bool IsSoldier(int32_t soldierId);
  // Accepted and ignored.
  static void SetNoShadowTexSheet(const lua::LuaTable& table);
  // "MapObjUnitAnimRate" takes the value; other names and the table are ignored.
  static void TestDynamicSetCfg(const std::string& cfgName, float value,
                                const lua::LuaTable& table);
  // The alternative mover's test run of a march (no march carries that mover yet).
  static void TestMove(int64_t troopsId);

  // The pools (TroopsMgrPools.cpp). A new copy of the unit template / march-root template, or
  // none without one; the march-root template itself.
  engine::SceneObject* NewSceneObject() const;
  engine::SceneObject* GetTroopsObj() const;
  engine::SceneObject* GetTroopsObjSrcObj() const { return TroopsObj.Get(); }
  // The parent's child at `index` when there is one; else a pooled unit object.
  engine::SceneObject* SpawnObj(engine::Transform* parent, int32_t index, bool isCreateNew);
  // The oldest pooled unit object still alive; a new one when the pool has none and
  // `isCreateNew` is set, else none.
  engine::SceneObject* SpawnObj(bool isCreateNew);
  // Pools the object under TroopsUnitRoot (not deactivated); a full pool or a missing root
  // destroys it instead and answers false.
  bool RecycleObj(engine::SceneObject* obj);
  engine::SceneObject* SpawnObjTroopsRoot(bool isCreateNew);
  bool RecycleObjTroopsRoot(engine::SceneObject* obj);
  // The object's child at `index`, never its last child; none otherwise.
  static engine::Transform* GetObjChildTransform(engine::SceneObject* obj, int32_t index);
  // Parks a march root (deactivated, its unit children too) until a march takes it or the
  // timer destroys it; false for none or with 200 parked.
  bool RecycleWaitDestroyTroopObj(engine::SceneObject* go);
  // The oldest parked root, or none.
  engine::SceneObject* SpawnWaitDestroyTroopObj();
  // Destroys the oldest parked root through the asset cache.
  void DestroyWaitDestroyTroopObj();
  // Advances the parked-root timer by the frame's scaled time; every 10 s one root goes.
  void WaitDestroyObjQueueTimer();
  // The asset of a bundle path, loaded at once; none for an empty or refused path and, with
  // "Not found res:<path>.", for a missing asset.
  engine::Object* LoadResObject(const std::string& path);

  // Simply mode (TroopsMgrSimply.cpp): on once many marches are registered, or as set.
  static bool GetSimplyMode();
  // Switches simply mode and refreshes the marches; an initial switch-off (isInit) leaves an
  // automatic start in place.
  static void SetSimplyMode(bool isActive, bool isInit);
  // Logs the counts of simply mode; a debug dump with no script form.
  void PrintSimplyInfo() const;

  // The last distance the sound switch saw; 0 before the first.
  static float GetCurrCarmerDist();

  // What the creatures' movers ask of the manager.
  // The own player's id (PID); none without a manager.
  static std::optional<std::string> GetPID();

  // ==========================================================================================
  // The march registry: creation, updates, removal and its pacing, the
  // streaming and zoom relays, lookups and commands.
  // ==========================================================================================

  // Takes the camera rig that exists now for the sight tests.
  TroopsMgr();

  // Creation and updates. Creation and the partial update read their tables under one guard: an
  // error while reading or building logs "~Error: get lua table value error! ex={0}" (work done
  // before it stays) and the creation answers none.

  // AddTroops on the manager; none without one.
  static std::shared_ptr<TroopsItem> CreateTroops(const lua::LuaTable& param,
                                                  const lua::LuaTable& scriptTab);
  // Builds, registers and generates a march; raises MapTroopsCreate. A march whose data is not to
  // be drawn (renderState false) is neither built nor registered. An id queued for removal is
  // torn down at once first (MapTroopsRemove); an id registered and not queued keeps its march,
  // which is answered without an event. An id of 0 or less registers nothing.
  std::shared_ptr<TroopsItem> AddTroops(const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  // UpdateTroops on the manager when the table is given.
  static void UpdateTroopsData(const lua::LuaTable& param);
  // A partial update of the march "id": "speed", "direction", "action", "startTime", "positions",
  // "status", "x" with "z" (and "isForcePos"), "relation", each only when present, in that order.
  void UpdateTroops(const lua::LuaTable& param);
  // New soldier counts from entries {key = soldier id, value = count}; a soldier listed twice
  // logs "~Error:update troops soldier data. get lua table value error! ex={0}" and changes
  // nothing.
  static void UpdateTroopsSoldierData(int64_t id, const lua::LuaTable& luaTable);
  // The march's ChangedStatus (newStatus, true).
  static void SetTroopsStatus(int64_t id, int32_t newStatus);
  // New data built from the table for the march "id" (above 0), which is laid out anew.
  static void TestFormation(const lua::LuaTable& param);

  // Removal. A Troop march removed waits in the deferred-removal queue and stays registered (and
  // found by every lookup) until the per-frame pacing destroys it: at most one per frame and only
  // after more than waitDSDLimitTime of real time since the last one, oldest first.

  // With a delay above 0: the march stops and plays Attack (isAttack) or Idle, forced, and stays
  // registered; otherwise RemoveTroops and the id's route line goes. Nothing for an id of 0 or
  // less.
  static void DestroyTroops(int64_t id, float delayTime, bool isAttack);
  // ShiftDestroy of the registered march, which then leaves always-in-sight; MapTroopsRemove.
  // Else a registered scout is torn down, leaves always-in-sight and its registry and goes back
  // to the scout pool, without an event. False when neither has the id.
  bool RemoveTroops(int64_t id);
  // Takes the id out of the registry when it is there; nothing else.
  void RemoveFromDict(int64_t id);
  // Queues the id for paced destruction; false for an id of 0 or less or one queued already.
  bool DelayShiftDestroy(int64_t id);
  // Takes the first queued entry of the id out of the queue; false when none is queued.
  bool CheckRrecover(int64_t id);

  // Streaming, zoom and sight.

  // Every registered march's sight from the camera rectangle test (a queued march coming back
  // into view leaves the queue), then the stored script callback.
  void RefreshTile();
  // Own marches are always in view; others by the camera rectangle test of their stored world
  // position with their sight margin. False for none.
  bool CheckPointInRect(const TroopsItem* troops) const;
  // The function RefreshTile calls at its end; none clears it.
  static void SetOnRefreshTileToLua(const lua::LuaFunction& callback);
  // A zoom-level change: the symbol manager's level (when that manager exists), the touch
  // control, then every march's and then every scout's Refresh.
  void OnLodChanged(int oldLv, int newLv);
  // The march manager's sight-distance hook: a changed distance goes to every march.
  void OnSightDistanceChanged(float previousDistance, float currentDistance);
  // The camera rectangle test of world (wpx, wpy), border 6 when `sightBorderSize` is 0.
  static bool CheckTroopsInSight(float wpx, float wpy, float sightBorderSize);
  // The test of the march's current position, or of the map coordinates when that is zero (no
  // march too), with the border as given.
  static bool CheckTroopsInSightById(int64_t id, int32_t coordx, int32_t coordy,
                                     float sightBorderSize);
  // After a mover's step: a creature of another player (with data) whose camera rectangle test
  // at world (wpx, wpy) (border 6 when `sightBorderSize` is 0) differs from its sight is told
  // its new sight. Marches and carts (uType 0 and 2) and monsters (1) are found.
  static void DoMoveCheckTroopsInSight(int64_t id, int32_t uType, float wpx, float wpy,
                                       float sightBorderSize);

  // Lookups: an id without a registered march (every id of 0 or less) answers the value named.

  // The registered march of the id, or none.
  std::shared_ptr<TroopsItem> GetTroops(int64_t id) const;
  // A march or a scout has the id.
  static bool IsExist(int64_t id);
  // The registered marches, in id order.
  ORVESSA_PROPERTY std::vector<std::shared_ptr<TroopsItem>> Children() const;
  // The number of registered marches.
  int32_t GetTroopsNum() const;
  // The script table of the world registry's element of the id (marches are none of them).
  static lua::LuaTable GetTroop(int64_t id);
  // The march's root object, or none.
  static engine::SceneObject* GetTroopsObj(int64_t id);
  // The march's path points, or none.
  std::optional<std::vector<engine::Vector3>> GetTroopsPath(int64_t id) const;
  // The march's current position; (-1, -1, -1) without a march.
  engine::Vector3 GetTroopsPosition(int64_t id) const;
  // The march's current position; zero without a march of the id.
  static engine::Vector3 GetTroopsWorldPosition(int64_t id);
  // The march's stored world position; zero without a march.
  static engine::Vector3 GetTroopsWorldPositionBase(int64_t id);
  // Stores the world position and its map coordinates; nothing without a march.
  static void SetTroopsWorldPositionBase(int64_t id, const engine::Vector3& newPos);
  // The map coordinates of the current position; zero without a march.
  static engine::Vector2 GetTroopsGridPosition(int64_t id);
  static engine::Vector2 GetGridPositionByWorldPosition(const engine::Vector3& wp);
  // The world position of the map coordinates, truncated to whole coordinates, block 0.
  static engine::Vector3 GetWorldPositionByGridPosition(const engine::Vector2& gp);
  // A march's current position, else a world monster's, else positive infinity.
  engine::Vector3 GetTroopsAndMonsterWorldPosition(int64_t id) const;
  // The data's direction; -1 without a march or data.
  static float GetTroopsDirection(int64_t id);
  // The stored formation row number; 0 without a march.
  static int32_t GetTroopsRowNum(int64_t id);
  // The highest row among the drawn units; 1 without a march.
  static int32_t GetTroopsDisplayRow(int64_t id);
  // The march's data carries the own player's id.
  bool IsUserTroops(int64_t id) const;
  // World positions from a list of {x, y} map coordinates (truncated): one per entry 1 to the
  // length, an entry that is no table giving coordinate (0, 0). None, with an error line, without
  // a table.
  std::optional<std::vector<engine::Vector3>> PathLuaToVec3(const lua::LuaTable& luaTable) const;

  // Commands to one march; nothing without it.

  // A ready march with a mover walks to `ep` at its data's speed; `sp` is not used.
  static void AdvanceMove(int64_t id, const engine::Vector3& sp, const engine::Vector3& ep);
  // The creature's ClearPath, then StopMove.
  static void ClearPath(int64_t id);
  static void Stationed(int64_t id);
  // Attack (targetID, "troops").
  static void Attack(int64_t id, int64_t targetID);
  // The unit colour of the relation, or the colour given.
  static void SetTroopsColor(int64_t id, int32_t relation);
  static void SetTroopsColor(int64_t id, const engine::Color& color);
  static void SetKingdomBuffEffectActive(int64_t id, bool active);
  // Accepted and ignored.
  static void TroopsToward(int64_t id, int64_t targetID, float x, float y);
  static void ClickTroops(int64_t id, const engine::Vector3& troopsPosition);

  // Commands to all marches.

  // Every registered march's SwithShadowMode.
  static void SwithShadowMode(bool bSimpleShadow);
  // Every ready march is laid out anew; the formation builder calls it when its parameters
  // change.
  void ResetAllTroopsFormation();
  // The root object of every march and then of every scout, (de)activated.
  void ShowAll(bool visiable);
  // Starts the routine on the manager.
  void InvokeStartCoroutine(engine::Routine routine);

  // ==========================================================================================
  // The scout registry (TroopsMgrScouts.cpp): scouts and carts sent by the scripts, built from
  // the pool of ScoutItem objects, registered under their ids and generated on the manager.
  // ==========================================================================================

  // AddScout on the manager, its answer dropped.
  static void CreateScout(const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  // Builds, registers and generates a scout from the table ("info" {id, x, y, ...}, "unitType"
  // (0 or absent: Scout), "path"."postions", "relation" and the creature data's keys); raises
  // MapTroopsCreate and tints it by its relation. False for an id registered as a scout already
  // ("~Error:Create same id troops!id = <id>"), an id of 0 or less, or an error while reading
  // the table ("~Error: get lua table value error! ex={0}").
  bool AddScout(const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  // A partial update of the scout "id": "speed" (above 0, the creature data's), "direction",
  // "action", "startTime", "positions", "status", "x" with "z" (map coordinates and world
  // position, then UpdateCurrPosition), "relation" (recolours only), each only when present, in
  // that order. Nothing without a table or a scout of the id.
  static void UpdateScoutData(const lua::LuaTable& param);
  // The registered scout of the id, or none.
  std::shared_ptr<ScoutItem> GetScout(int64_t id) const;
  // The ready scout's main object; none otherwise.
  static engine::SceneObject* GetScoutObj(int64_t id);
  // The number of registered scouts.
  int32_t GetScoutNum() const;

 private:
  // Takes the registered scout out: torn down, its generation stopped, back to the pool.
  bool RemoveScout(int64_t id);
  // Every registered scout, in id order (a copy: a scout's calls may change the registry).
  std::vector<std::shared_ptr<ScoutItem>> Scouts() const;

  static constexpr int32_t kScoutPoolCapacity = 5;
  // The scout registry, by id, and the generation routines of its scouts.
  std::map<int64_t, std::shared_ptr<ScoutItem>> m_scoutItemDict;
  std::map<int64_t, engine::RoutineHandle> m_scoutGenerations;
  // Recycled scout objects (sized by the constructor, where a scout is a complete type).
  ClassObjectPool<ScoutItem> m_scoutItemPool;

 public:
 protected:
  // The deferred-removal pacing, then the static selection effect closed on a primary press.
  void OnTick() override;

 private:
  friend struct TroopsMgrRegistryAccess;
  // Moving mode walks the registered marches in place on every drag step.
  friend class MapBuildingMover;

  // The march's objects torn down and the march out of the registry (MapTroopsRemove): its
  // generation stopped, its drawn units' objects, its root (through the asset cache) and its
  // symbol destroyed, its state cleared.
  void DestroyRemovedMarch(int64_t id);
  // The root is parked or serves another registered march than `owner`: no longer the owner's
  // to destroy.
  bool IsRootHandedOn(const engine::SceneObject* root, int64_t owner) const;
  // The own player's creature: its data carries PID.
  static bool IsOwnData(const MapBiologyData* data);
  // The camera rectangle test with the manager's rig, else the current one; false without a
  // rig.
  static bool RectTest(float x, float z, float border);
  // Raises MapTroopsCreate or MapTroopsRemove with the id.
  static void RaiseTroopsEvent(bool created, int64_t id);

  // The march registry, by id.
  std::map<int64_t, std::shared_ptr<TroopsItem>> m_troopsItemDict;
  // The generation routines of the registered marches, stopped when a march is torn down.
  std::map<int64_t, engine::RoutineHandle> m_generations;
  lua::LuaFunction m_onRefreshTileToLua;
  engine::Ref<CameraManager> cammgr;
  float lastTimer = 0.0f;
  float waitDSDLimitTime = 0.01f;
  std::deque<int64_t> waitDelayShiftDestroy;
  int32_t waitDelayShiftDestroyCount = 0;
  bool bCheckRrecovering = false;

  friend struct TroopsMgrSettingsAccess;

  // A march registered or created: the automatic start of simply mode (at most once a run),
  // else the march follows the current mode.
  void UpdateTroopItemSimplyMode(int64_t troopsId, bool isAdd);
  // Every registered march follows simply mode again.
  void RefreshAllTroop();

  static constexpr int32_t DefaultMaxChildTextureNum = 50;
  static constexpr size_t max_troopWaitDestroyObjQueue = 200;

  int32_t m_maxChildTextureNum = DefaultMaxChildTextureNum;
  int32_t m_texSheetSize = 4;
  std::deque<engine::Ref<engine::SceneObject>> m_objPool;
  std::deque<engine::Ref<engine::SceneObject>> m_objPool_troopsRoot;
  std::deque<engine::Ref<engine::SceneObject>> m_troopWaitDestroyObjQueue;
  bool m_bWaitDestroyObjQueueTimer = false;
  float m_fWaitDestroyObjQueueTimer = 0.0f;
  std::set<int64_t> m_refreshSimply;

  static inline float currDistForSound = 0.0f;
  static inline bool m_isSimplyAllow = false;
  static inline bool m_isSimplyActived = false;

 public:
  // The live manager, or none.
  static TroopsMgr* Instance();
  // True when the manager exists and has initialised.
  static bool IsInit();

  // The zoom-level manager's distance hook; only `current` is used. With the sound switch
  // configured, the first call sets the switch to (current > threshold); later a larger distance
  // above the threshold turns it on and a smaller one at or below turns it off. The first call
  // and each change emit "EVI.CSTOLUA.TROOP_SOUND_SWITCH" with the switch.
  static void UpdateDistance(float current, float previous);

  // The map element a finger went down on: when the event's selected object is named
  // "Collider" and carries an ElementTag, its id and kind with the hit point; none otherwise.
  std::shared_ptr<TroopsOPEventArgs> CheckBuild(
      const engine::gestures::FingerDownEvent& fingerDown) const;

  // Status, orientation and colour rules

  // Whether a server status code is one of the moving ones (ARMY_DEAD counts as moving), one of
  // the fighting ones, or one of those of a march inside a building. Codes are whole values.
  static bool IsMoveStatus(int32_t status);
  static bool IsBattleStatus(int32_t status);
  bool IsTroopInBuild(int32_t status) const;

  // The eight drawing orientations (EnumTexOrientation): index k is 45 × k degrees. Each rule
  // answers -1 for a value that is no orientation or index.
  int32_t GetOrientationByIndex(int32_t index) const;
  int32_t GetOrientationIndexByOrientation(int32_t ori) const;
  // With `isOri`: whether `value` is one of the eight degree values; else one of the indices.
  bool IsValidOrientation(int32_t value, bool isOri) const;
  // A direction in degrees rounded to the nearest multiple of 45, in 0 to 360 (360, not 0, from
  // 337.5 on); a direction that is not a number gives 0.
  static int32_t ConvertToDirection(float direction);
  // The orientation whose 45-degree bucket holds `rotate` (a bucket's upper border belongs to
  // it): its degrees with `isOri`, else its index. 0 for a `rotate` of 0 or less, -1 for one
  // that is not a number.
  int32_t DireToOrientation(float rotate, bool isOri) const;
  // The same in degrees, the left-hand orientations given as their mirror (315 -> 45, 270 -> 90,
  // 225 -> 135): the sprite sheets draw five directions and mirror the rest.
  int32_t DireToPlayAnimOrientation(float rotate) const;
  // The heading from one map position to another (TroopsRunningHelper::GetAngleByVec3).
  static float GetCoordAgle(const engine::Vector3& srcPosition,
                            const engine::Vector3& targetPosition);

  // The sprite tint of marches, scouts and their units by relation; red for a relation the
  // colour table does not hold.
  engine::Color GetSpriteSheetColorByRelation(int32_t relation);
  // The route line's colour and style of a march by its data's relation: own green / Own, ally
  // blue / Ally, enemy red / Enemy; anything else, and an id without a registered march or data,
  // white / Neutrality.
  engine::Color GetTroopsPathColor(int64_t id) const;
  PathfindingMgr::PathType GetTroopsPathType(int64_t id) const;
  // For a registered march with data: a `newRelation` other than -1 becomes its relation, then
  // the colour goes to the route lines' colour setter, which fails with its not-implemented
  // error. Nothing for an id without a march or data.
  static void SetPathColor(int64_t id, const engine::Color& color, int32_t newRelation);
  // A troop id's grade: its last decimal digit; -1 for an id of one character.
  int32_t GetTroopsGradeByTroopsID(int32_t id) const;

 private:
  friend struct TroopsMgrRulesAccess;

  // The data of the march registered under `id`, or none: the one lookup the route rules make.
  static MapBiologyData* FindTroopsData(int64_t id);
  // The route rules over a march's data (none: no march or no data).
  static engine::Color PathColorOfData(const MapBiologyData* data);
  static PathfindingMgr::PathType PathTypeOfData(const MapBiologyData* data);
  static void SetPathColorOfData(MapBiologyData* data, int64_t id, const engine::Color& color,
                                 int32_t newRelation);

  // Relation -> unit colour: none until the first colour is asked for, then built and kept.
  std::optional<std::map<int32_t, engine::Color>> troopsColorDict;

  // ==========================================================================================
  // Scene input and march-control relays (TroopsMgrInput.cpp, TroopsMgrRelays.cpp). The map
  // input is suppressed while the arena, a dungeon or the guide is shown: the gesture handlers
  // and the finger-action handler then do nothing. Every event goes to the touch control over
  // the internal event bus; an event without arguments carries an empty argument list.
  // ==========================================================================================
 public:
  // A tap on the map: a tap handed through to the own city is delivered (CheckClickTroopsInCity).
  void OnTap(const engine::Vector3& hitPosition, engine::SceneObject* hitedObject) override;
  // A camera drag starts (event 16, unless the scripts froze the camera): a pending tap for the
  // city is dropped.
  void OnDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnDragInProgress(const engine::Vector3& hitPosition,
                        const RaycastHitList* mutilHits) override;
  // Event 17.
  void OnDragEnd(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  // Event 18.
  void OnPinch(float delta, const engine::Vector3& tapPos, int state) override;
  void OnPreDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;

  // The dispatcher's finger action (one of the two given). A finger down on an own building's
  // collider raises event 1; on open ground, or on a tagged collider of another kind, event 0;
  // on a march's root ("troops_<id>") event 0 with its id, except that a foreign march standing
  // on the own city at zoom level 0 hands the coming tap through to the city instead. A finger
  // up raises event 3 and unfreezes the dispatcher's camera.
  void SceneFingerAction(engine::gestures::FingerDownEvent* fingerDown,
                         engine::gestures::FingerUpEvent* fingerUp);

  // The scripts' requests. Inactive: the matching remove event. Active: a preview route through
  // the list (event 7, two points or more), several routes (event 8, a list not empty), the
  // route from start to end toward a target (event 7, start and end apart), routes from several
  // starts (event 12), the multi-selection of marches (event 14 with the list's entries
  // {StartPosition, EndPosition, id}).
  static void SetGuidePathWithPath(bool bActive, const lua::LuaTable& posList);
  static void SetGuidePathWithPaths(bool bActive, const lua::LuaTable& allList);
  static void SetGuidePath(bool bActive, const engine::Vector3& startPos,
                           const engine::Vector3& endPos, int64_t targetID);
  static void SetGuidePaths(bool bActive, const lua::LuaTable& startPoss,
                            const engine::Vector3& endPos, int64_t targetID);
  static void SetGuidePathSetMultiSelect(bool bActive, const lua::LuaTable& list);
  // A drag of march `id` started from the interface at `sp` (event 2); `endCallback` hears the
  // end point, the march id, the target id and the target kind. `dragState` is not used.
  static void MSTUISelectGuidePath(int64_t id, const engine::Vector3& sp, bool dragState,
                                   const lua::LuaFunction& endCallback);
  // A finger down on an own building, reported by the scripts (event 1).
  static void OnMapSelfBuidFingerDownFromLua(int64_t id, int32_t csElemType,
                                             const engine::Vector3& hitPoint);
  // Freezes or unfreezes the camera: the dispatcher's FrezonCamera and B_MTS_SR_FC.
  static void SetFrezonCamera(bool flag);
  // The main interface's formation preview (event 5) and empty-land effect (event 6) from `sp`.
  static void CreateForMainUIFormatin(const engine::Vector3& sp);
  static void CreateEmptyEffectForMainUIFormatin(const engine::Vector3& sp);
  // Whether the pointer, when the finger lifts, is over the element or march `id`: a hit under
  // the pointer on a "Collider" or on a march's mover whose first tag below names `id`. `point`
  // is not used.
  static bool IsFinalSelectWhenUpFinger(int64_t id, const engine::Vector3& point);

 private:
  friend struct TroopsMgrInputAccess;

  // The arena, a dungeon or the guide is shown.
  static bool IsMapInputSuppressed();
  // The finger-down steps; false when the action stops there (no finger-up step).
  bool OnMapFingerDown(const engine::gestures::FingerDownEvent& fingerDown);
  // The hit object's name split at every "_"; none without an object or on "FullMapCollider".
  static std::optional<std::vector<std::string>> GetClickTroopsInfo(
      const engine::gestures::FingerDownEvent& fingerDown);
  // A foreign march within reach of the own city while the view is nearest.
  bool StandsOnMyCity(const TroopsItem& march) const;
  // Delivers a pending tap to the city's tile colliders under its screen position, then clears it.
  void CheckClickTroopsInCity();
  void ResetClickTroopsInCity();
  // The dispatcher's finger action and handler registration, made on enable and undone on
  // disable, with the dispatcher they were made with.
  void ListenToSceneInput();
  void StopListeningToSceneInput();

  // The pointer's screen position of a tap handed through to the own city, and whether one is
  // pending.
  engine::Vector3 tempClickTroopsInCityPosition;
  bool bClickTroopsInCityPosition = false;
  engine::Ref<SceneManager> inputDispatcher_;
  int fingerActionId_ = 0;

 public:
  // Back to the state at start-up: every class-wide setting at its default, no distance
  // tracked by the sound switch and simply mode never started.
  static void ResetStatics();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _inited = false;

  // Soldier id -> soldier type (SetSoldierType).
  static inline std::unordered_map<int32_t, int32_t> soldierTypeDict;

  static inline engine::Ref<TroopsMgr> instance;
};

}  // namespace orvessa
