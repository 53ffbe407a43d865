#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class BuildsGroup;
class BuildNpc;
class NpcLine;

// The manager of the city buildings, the city NPCs and the caravan, a component singleton of
// the world scene. Main thread only.
class BuildManager : public ComponentSingleton<BuildManager> {
  ENGINE_COMPONENT(BuildManager)

 public:
  // Activates or deactivates the main object of every in-sight city NPC and every in-sight
  // building of every city's building group.
  void ShowAll(bool visible);

  // ---- Buildings (helper "buildings") ----

  // Takes down every building of the city `cityId` (the city left the map).
  void RemoveAllBuild(int64_t cityId);
  // Takes down the buildings of every city and every NPC (the map was cleared).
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

  // ---- end of buildings ----

  // ---- NPCs and caravan (helper "npcs") ----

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

 public:
  // ---- end of NPCs and caravan ----

 private:
  // The NPCs' half of ShowAll (helper "npcs").
  void ShowAllNpc(bool visible);
};

}  // namespace orvessa
