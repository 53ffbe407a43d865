#pragma once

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
};

}  // namespace orvessa
