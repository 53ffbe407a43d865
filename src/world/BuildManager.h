#pragma once

#include <cstdint>

#include "core/settings/ComponentSingleton.h"

namespace orvessa {

// The manager of the city buildings and city NPCs, a component singleton of the world scene.
// Here: the debug switch over what it shows. No buildings or NPCs are placed yet, so the
// switch finds nothing to show or hide until they are. Main thread only.
class BuildManager : public ComponentSingleton<BuildManager> {
  ENGINE_COMPONENT(BuildManager)

 public:
  // Activates or deactivates the main object of every in-sight city NPC and every in-sight
  // building of every city's building group.
  void ShowAll(bool visible);
  // Takes down every building of the city `cityId` (the city left the map).
  void RemoveAllBuild(int64_t cityId);
  // Takes down the buildings of every city (the map was cleared).
  void ClearAll();
  // A zoom-level change for the buildings of the focus city.
  void Refresh(int32_t oldLv, int32_t newLv);
};

}  // namespace orvessa
