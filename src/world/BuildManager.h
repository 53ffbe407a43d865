#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/settings/ComponentSingleton.h"

namespace orvessa {

class BuildsGroup;
class BuildNpc;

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

  // The own city's buildings are shown (set by ShowBuildByCity, cleared by HideBuildByCity).
  bool isFocusOnMyCity = true;
  // The sight distance is at or below World::DistBuildSelectable.
  bool isInSightForNpc = false;

  // ---- end of NPCs and caravan ----

 private:
  // The NPCs' half of ShowAll (helper "npcs").
  void ShowAllNpc(bool visible);
};

}  // namespace orvessa
