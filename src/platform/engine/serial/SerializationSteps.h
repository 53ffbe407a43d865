#pragma once

namespace engine {

class Component;
class SerializationContext;

// Runs the components' serialization steps for the readers and writers of object trees.
class SerializationSteps {
 public:
  static void BeforeStore(Component& component);
  // The after-load step of every component of the objects the context registered from
  // `firstNode` on, in the order they were read (pre-order, components in object order).
  static void AfterLoad(const SerializationContext& context, int firstNode);
};

}  // namespace engine
