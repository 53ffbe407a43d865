#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Marks a template (and so every instance of it) as pooled: it carries the pool name, tells
// the SpawnBehaviour components beside it when the object is handed out and taken back, and
// keeps the pooled objects nested under it so that they go back to their own pools with it.
class PrefabPoolItem : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabPoolItem)

 public:
  // The pool name; a stored setting, so clones carry the template's value.
  std::string _poolName;

  // OnSpawn of every SpawnBehaviour on the object, in component order.
  void OnObjectSpawn();
  // Sends the nested objects back, restores the scale recorded at wake, then OnUnSpawn of
  // every SpawnBehaviour on the object.
  void OnObjectUnSpawn();
  // Returns this object to the pool of its pool name.
  void Disable();
  // Leaves the nearest pooled ancestor's list, then returns every registered nested object.
  void PreUnSpawnChild();
  // Registers with (or unregisters from) the nearest PrefabPoolItem at or above the parent.
  void SearchParent(bool isRegister);
  // Listed again, with an error line, when listed already.
  void RegisterChild(PrefabPoolItem* item);
  // Removes the first listing, except while the nested objects are being sent back.
  void UnRegisterChild(PrefabPoolItem* item);

 protected:
  void OnWake() override;

 private:
  std::vector<engine::Ref<PrefabPoolItem>> _subItems;
  engine::Vector3 _orginiScale = engine::Vector3::One();
  bool _isCleaning = false;
};

}  // namespace orvessa
