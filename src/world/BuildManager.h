#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "camera/IUserHandlerBase.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class BuildEntity;
class BuildsGroup;
class SightManager;
class BuildNpc;
class NpcLine;

// The manager of the city buildings, the city NPCs and the caravan, a component singleton of
// the world scene. Main thread only.
class BuildManager : public ComponentSingleton<BuildManager>, public IUserHandlerBase {
  ENGINE_COMPONENT(BuildManager)

 public:
  // Activates or deactivates the main object of every in-sight city NPC and every in-sight
  // building of every city's building group.
  void ShowAll(bool visible);

  // Buildings
  //
  // The scripts add the buildings of a city with a table each (template path, offset inside
  // the city, ids); each becomes a BuildEntity generated under the city's "Builds" container
  // by the streaming manager. Buildings are grouped per city. The own city's group lives as
  // long as the manager; another city's group is freed 60 s of real time after it was
  // released. Taps on the own city's buildings reach the scripts as events.

  // Template paths of the lock and build-able marks and of the status effects.
  static constexpr const char* BUILD_LOCKED_NORMAL = "Building/lock_1_1";
  static constexpr const char* BUILD_LOCKED_SMALL = "Building/lock_1_2";
  static constexpr const char* BUILD_ABLE_NORMAL = "Building/hammer_1_1";
  static constexpr const char* BUILD_ABLE_SMALL = "Building/hammer_1_2";
  static constexpr const char* EFFECT_FIRE = "Effects/Build/effect_build_fire";
  static constexpr const char* EFFECT_SELLP = "Effects/Build/effect_build_sleep";
  static constexpr const char* EFFECT_UPGRADE_SMOKE = "Effects/Build/effect_build_update_smoke";
  static constexpr const char* EFFECT_UPGRADING = "Effects/Build/vfx_ui_buildingUP_01";
  static constexpr const char* EFFECT_UPGRADE_FINISH = "Effects/vfx_ui_buildinglevelup_01";
  static constexpr const char* EFFECT_RESEARCH = "Effects/vfx_ui_buildingresearch_01";
  static constexpr const char* EFFECT_TREAT = "Effects/UI/vfx_ui_heal_01";
  static constexpr const char* EFFECT_GRADE_UP = "Effects/UI/vfx_ui_cityup_02";

  // The status effects of SetEffect.
  enum class EffectType : int32_t {
    SLEEP = 1,
    UPGRADE_FINISH = 2,
    SMOKE_UPGRADE = 3,
    FIRE = 4,
    UPGRADING = 5,
    LOCKED = 6,
    BUILD_ABLE = 7,
    RESEARCH = 8,
    TREAT = 9,
    GRADE_UP = 10,
  };

  // The object carrying the picked animation (an Anim_Widget and an Anim_TargetModifier).
  static inline engine::Ref<engine::Transform> pickedAnim;

  // --- the scripts' interface ---

  // The player's own city; the effect, mark, position and picked-animation look-ups use it.
  static void SetMyCityId(int64_t cityId);
  // Creates or refreshes building param.id of the city `owner` and queues its generation;
  // needs "lPrefab" and the table "config".
  static void AddBuild(int64_t owner, const lua::LuaTable& param, const lua::LuaTable& scriptTab);
  // A data update of building param.id of the city `owner`.
  static void UpdateBuildEntity(int64_t owner, const lua::LuaTable& param);
  // The world position of an own-city building: its offset, the "Gate" child's with
  // `isCityWall`, the "Towers"/"WatchTower" child's with `isWatchTower`, plus the city's
  // position. Without the building, the own city's position (zero without the city).
  static engine::Vector3 GetBuildWorldPos(int64_t id, bool isCityWall, bool isWatchTower);
  // The own-city building's scene object, or with `isCityWall` its "Gate" child's; or none.
  static engine::SceneObject* GetBuildObject(int64_t id, bool isCityWall);
  // Selects a building as if tapped: "EVT.Build.TapBuilding", or with `pickWatchTower`
  // "EVT.Build.TapCityChildObject" with the building's watch tower.
  static void PickBuildById(int64_t owneId, int64_t id, bool pickWatchTower);
  // Shows or hides the own-city building's child "UpgradeMark".
  static void SetUpgradeMark(int64_t id, bool upgradeAble);
  // Plays a status effect on an own-city building (see EffectType).
  static void SetEffect(int32_t effectType, int64_t id, int32_t buildSize, bool isCityWall,
                        const std::string& scaffoldPath, float luaScale);
  // Stops the effects kept on the own-city building.
  static void RemoveEffect(int64_t id);
  // Aims the picked animation at the selected building (or own-city building `id`) and plays
  // its fade-in, unless it is on another building.
  static void PlayPickedAnim(int64_t id);
  // Stops the picked animation and frees it for another building.
  static void StopPickedAnim();

  // --- groups ---

  // Takes down every building of the city `cityId` (the city left the map): the group is
  // emptied and forgotten; scene objects are left alone.
  void RemoveAllBuild(int64_t cityId);
  // Takes down the buildings of every city and every NPC (the map was cleared). Groups waiting
  // to be freed stay in the unused set.
  void ClearAll();
  // The city's group when it holds buildings: `loadedAction` at once; otherwise the scripts are
  // asked for them ("EVT.Build.AddRequestLoad") and call `loadedAction` once they are added.
  void LoadBuildsByCity(int64_t cityId, std::function<void()> loadedAction);
  // The city's buildings are no longer wanted: the group is freed 60 s later unless shown again.
  void UnloadBuildsByCity(int64_t cityId);
  // Queues the generation of every building of the city and marks its group shown.
  void ShowBuildByCity(int64_t cityId);
  // Destroys the scene objects of the city's buildings and marks its group hidden.
  void HideBuildByCity(int64_t cityId);
  // The city's group; with `newCreate` made and registered when missing, else none.
  static std::shared_ptr<BuildsGroup> GetBuildsInCity(int64_t cityId, bool newCreate);
  // A building of the city's group, or none; only a missing group writes "Missing BuildEntity
  // by id={0}" (with `showLog`).
  static std::shared_ptr<BuildEntity> GetBuildEntityById(int64_t cityId, int64_t buildId,
                                                         bool showLog);
  // The building AddBuild makes or refreshes (its second half).
  static void CreateEntity(int64_t owner, const lua::LuaTable& param,
                           const lua::LuaTable& scriptTab);
  // Adds the building to the city's group, making the group when missing.
  static void SetBuildEntity(int64_t cityId, const std::shared_ptr<BuildEntity>& entity);
  static void RemoveBuildEntity(int64_t cityId, int64_t buildId);
  // Stops both effects of the building; none is ignored.
  static void RemoveBuildEffect(const std::shared_ptr<BuildEntity>& entity);
  // Not on the scripts' interface: takes one building down; switches a building's object.
  static void DeleteBuild(int64_t owner, int64_t id);
  static void SetExistBuildActive(int64_t owner, int64_t existBuildId, bool value);
  static void SetBuildActive(int64_t id, bool isActive);
  // Queues the building with priority, selects it and waits until its scene object exists.
  void StartCoroutineWrap(const std::shared_ptr<BuildEntity>& entity);

  // --- scene input (only taps and drags are used) ---

  void OnTap(const engine::Vector3& hitPosition, engine::SceneObject* hitedObject) override;
  void OnDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnDragInProgress(const engine::Vector3& hitPosition,
                        const RaycastHitList* mutilHits) override;
  void OnDragEnd(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnPinch(float delta, const engine::Vector3& tapPos, int state) override;
  void OnPreDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;

 protected:
  // Registers as scene input handler and as the zoom-level manager's distance listener.
  void OnEnable() override;
  void OnDisable() override;
  // Frees the unused groups that are due, then the caravan step.
  void OnTick() override;

 private:
  // The multi-cast bit of the scene input dispatcher the buildings' taps ask for.
  static constexpr int kMutilCastBit = 1;

  // The group of the city, made when missing (and `create`).
  std::shared_ptr<BuildsGroup> GroupOf(int64_t cityId, bool create);
  // Frees the unused groups that are due.
  void FreeUnusedGroups();
  // Multi-cast bit 1 of the scene input dispatcher (the hits under the finger for taps).
  static void SetMutilCastBit(bool actived);
  engine::Routine CreateObject(std::shared_ptr<BuildEntity> entity);
  void StopListeningToDistance();

  std::map<int64_t, std::shared_ptr<BuildsGroup>> buildsByCity;
  // Groups released by UnloadBuildsByCity, tested every tick for freeing.
  std::set<std::shared_ptr<BuildsGroup>> unusedBuildsGroup;
  int64_t myCityId = 0;
  // The city of the last ShowBuildByCity or AddBuild; taps resolve buildings in it.
  int64_t focusCityId = 0;
  std::shared_ptr<BuildEntity> currSelectedBuild;
  // The zoom-level manager listened to, and the listener's handle.
  engine::Ref<SightManager> _distanceSource;
  int _distanceListener = 0;

 public:
  // NPCs and caravan

  // The caravan's stay in server milliseconds, its two NPCs, and the speed in world units per
  // second its lines are timed with.
  static constexpr int32_t EXIST_TIME = 7200000;
  static constexpr int32_t NPC_GIRL = 1100;
  static constexpr int32_t NPC_CAMEL = 1101;
  static constexpr float MOVE_SPEED = 0.1f;

  // Adds each NPC table of the array (its "id" names it); `immediately` queues generation at
  // once. Nothing without the zoom-level manager.
  static void AddBuildNPC(const lua::LuaTable& npclist, bool immediately);
  // Adds the NPC `id` from its table, or reads the table into the present one and restarts
  // its walk. The caravan's NPCs are always made anew.
  static void AddNpcObject(int64_t id, const lua::LuaTable& script, bool immediately);
  // Removes and destroys the NPC when present.
  static void DeleteNpcObject(int64_t id);
  // Applies a change table to the NPC (BuildNpc::ChangeNpcParam).
  static void ChangeBuildNpc(int64_t id, const lua::LuaTable& param);
  // Starts or stops the NPC's walk.
  static void SetNpcMoveAble(int64_t id, bool able);
  // Sets the caravan's three lines from the table ("lEnterLine", "lWalkLine", "lLeaveLine")
  // and its leave time in server milliseconds, and places the caravan's NPCs.
  static void InitCamelLines(const lua::LuaTable& lineTable, int64_t leaveTime);

  bool IsExistedNpcObject(int64_t id) const;
  // Reads the NPC's table into `npc`: model, facing, active state, animation, kind, walk,
  // city and path; the template follows the current zoom level.
  void InitNpc(const lua::LuaTable& param, const std::shared_ptr<BuildNpc>& npc);
  // Puts a caravan NPC where the timetable has it `millisecond` into the stay.
  void SetCamelNpcStartPosition(int64_t npcId, double millisecond);
  // The waypoint a caravan NPC heads for `millisecond` into the stay.
  engine::Vector3 GetNextPosition(double millisecond) const;

  // A zoom-level change: every NPC picks its template again.
  void Refresh(int32_t oldLv, int32_t newLv);
  // Shows or hides every NPC by `isFocusOnMyCity` and `isInSightForNpc`.
  void UpdateNpcInSight();
  // The zoom-level manager's distance listener: NPCs show only while the camera is close.
  void OnDistanceChanged();
  // A city moved: every NPC follows its city.
  void UpdateNpcPos();
  // Destroys every NPC and empties the registry.
  void ClearAllNpc();
  // The per-frame caravan step (after the unused building groups are freed).
  void CalculateRealTimeLocation();

  // Every NPC by id.
  std::map<int64_t, std::shared_ptr<BuildNpc>> npcDict;
  // The own city's buildings are shown (set by ShowBuildByCity, cleared by HideBuildByCity).
  bool isFocusOnMyCity = true;
  // The sight distance is at or below World::DistBuildSelectable.
  bool isInSightForNpc = false;
  // The caravan's lines, made by the first InitCamelLines, and the end of its stay.
  std::shared_ptr<NpcLine> enterLine;
  std::shared_ptr<NpcLine> walkLine;
  std::shared_ptr<NpcLine> leaveLine;
  int64_t leaveTime = 0;

 private:
  // Where the timetable has the caravan: the line, its direction and the time into the pass.
  struct CamelPhase {
    const NpcLine* line = nullptr;
    bool revert = false;
    float milli = 0.0f;
    bool onLeaveLine = false;
  };
  CamelPhase FindCamelPhase(double millisecond) const;
  // The time into the caravan's stay by the server clock.
  double CamelElapsed() const;
  // The manager for a script call; a warning naming `operation` without one.
  static BuildManager* NpcManager(const char* operation);
  // Sends the NPC to the streaming manager's generation queue.
  static void QueueGeneration(const std::shared_ptr<BuildNpc>& npc, bool prior);

 private:
  // The NPCs' half of ShowAll.
  void ShowAllNpc(bool visible);
};

}  // namespace orvessa
