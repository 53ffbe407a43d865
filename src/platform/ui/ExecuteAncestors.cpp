/*
 * Sends one event to the handlers above an object in two passes: the climb to the root gathers
 * them, then each is called, so a handler that changes the hierarchy cannot disturb the walk.
 */
#include "platform/ui/ExecuteAncestors.h"

#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace engine::ui {

int ExecuteAncestors(const SceneObject* object, unsigned flag,
                     const std::function<void(PointerHandler&)>& send) {
  if (!object || !send) return 0;
  // Held as Refs because one handler may destroy another before its turn.
  std::vector<Ref<Component>> handlers;
  for (const Transform* node = object->GetTransform()->GetParent(); node;
       node = node->GetParent()) {
    for (Component* component : node->GetSceneObject()->Components()) {
      const auto* handler = dynamic_cast<const PointerHandler*>(component);
      if (handler && (handler->HandledPointerEvents() & flag) != 0 &&
          component->IsActiveAndEnabled()) {
        handlers.emplace_back(component);
      }
    }
  }
  // With three found and the second destroyed by the first, this ends at 2.
  int called = 0;
  for (const Ref<Component>& held : handlers) {
    Component* component = held.Get();
    if (!component) continue;
    send(*dynamic_cast<PointerHandler*>(component));
    ++called;
  }
  return called;
}

}  // namespace engine::ui
