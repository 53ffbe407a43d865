#pragma once

#include <string>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/MeshRenderer.h"

namespace orvessa {

// One fog block on the map: the scene object made from the block template, its mesh renderer
// and, where the fog edge faces the viewer, the shadow part under it. The fog manager reuses
// released records, so a record lives through many blocks; its objects come from and go back
// to the template pool. Main thread only.
class FogBlockObject : public engine::Object {
 public:
  const char* TypeName() const override { return "FogBlockObject"; }

  // The block's object, its mesh renderer and its shadow part; none while there is none.
  engine::Ref<engine::SceneObject> mainObject;
  engine::Ref<engine::MeshRenderer> mesh;
  engine::Ref<engine::SceneObject> shadowObject;

  // Makes the block from the template `prefab` at once, under `parent` (its local values
  // kept), at the world `position`, active; and with the template `prefabShadow` (none when
  // empty) its shadow part under it. A record still holding a block warns "!! FogBlockObject
  // already created! fogIdx:<index>\n" (the fog index of the new position) and lets the old
  // one go first. A template the asset cache cannot make leaves the record empty (the cache
  // reports it).
  void Create(const std::string& prefab, const std::string& prefabShadow,
              const engine::Vector3& position, engine::Transform* parent);
  // Makes or lets go of the shadow part so that the block has one exactly when
  // `prefabShadow` is not empty; nothing without a block.
  void ShowShadow(const std::string& prefabShadow);
  // Gives the shadow part, then the block, back to the template pool and forgets all three.
  void Destroy();
  // Moves the block's object to the end of its parent's children.
  void UpdateSliding();

 private:
  // A copy of the template `name` under `parent` (its local values kept); none when the
  // cache cannot make it.
  static engine::SceneObject* MakeUnder(const std::string& name, engine::Transform* parent);
  static void Release(engine::Ref<engine::SceneObject>& object);
};

}  // namespace orvessa
