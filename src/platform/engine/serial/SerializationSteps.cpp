#include "platform/engine/serial/SerializationSteps.h"

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/SerializationContext.h"

namespace engine {

void SerializationSteps::BeforeStore(Component& component) {
  component.OnBeforeStore();
}

void SerializationSteps::AfterLoad(const SerializationContext& context, int firstNode) {
  // Gathered first: a step may add or remove components, which must not upset the walk.
  std::vector<Ref<Component>> loaded;
  for (int i = firstNode; i < context.ObjectCount(); ++i) {
    const SceneObject* object = context.FindNode(i);
    if (!object || !object->IsAlive()) continue;
    for (Component* component : object->Components()) loaded.emplace_back(component);
  }
  for (const Ref<Component>& component : loaded) {
    if (component) component->OnAfterLoad();
  }
}

}  // namespace engine
