#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// A component's own cache of clones, by template name. Idle clones wait under `cacheRoot`,
// which is expected to be inactive: the helper neither activates nor deactivates them.
class ClonePoolHelper : public engine::Behaviour {
  ENGINE_COMPONENT(ClonePoolHelper)

 public:
  // Parent of idle clones; set on the component.
  engine::Ref<engine::Transform> cacheRoot;

  // An idle clone of the template (moved under `parent`, not activated), else a new clone
  // under `parent` with the template's exact name.
  engine::SceneObject* CloneElement(engine::SceneObject* prefab, engine::Transform* parent);
  // Keeps the object under `cacheRoot` for its name; without a root, a warning and nothing.
  void RetrunElement(engine::SceneObject* obj);

 private:
  std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> cache_;
};

}  // namespace orvessa
