#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"
#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {

// Passes a pooled object's spawn hooks on to pooled parts below its root: the pool tells only
// the root's own SpawnBehaviour components, so zoom-driven components on child objects would
// otherwise never register again after their first return to the pool. Template field "items"
// (the parts to tell, normally on child objects). Main thread only.
class SpawnGroupBehaviour : public SpawnBehaviour {
  ENGINE_COMPONENT(SpawnGroupBehaviour)

 public:
  std::vector<engine::Ref<SpawnBehaviour>> items;

  // Each present item in order gets the hook, except one on the group's own object: the pool
  // calls those itself, so such an item gets the error line "Item include self sceneObject!"
  // and is skipped. A group that is already passing a hook on (two groups listing each other)
  // is not entered again.
  void OnSpawn() override;
  void OnUnSpawn() override;

 private:
  template <class Hook>
  void PassOn(Hook hook);

  bool passing_ = false;
};

}  // namespace orvessa
