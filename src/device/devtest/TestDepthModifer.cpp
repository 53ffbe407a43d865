/*
 * Hands a requested sorting order down to the renderers under the object. The scene or a script
 * writes nextOrder, and the next tick compares it with order and acts on a difference.
 */
#include "device/devtest/TestDepthModifer.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TestDepthModifer::StaticType() {
  static const engine::TypeInfo type = [] {
    using T = TestDepthModifer;
    engine::TypeInfo info("TestDepthModifer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<T>(); });
    info.AddField(engine::MakeField("nextOrder", &T::nextOrder))
        .AddField(engine::MakeField("order", &T::order));
    return info;
  }();
  return type;
}

void TestDepthModifer::OnTick() {
  // With nextOrder 5 and order 0, this tick passes 5 on and the next one returns here.
  if (nextOrder == order) return;
  order = nextOrder;
  for (engine::Renderer* renderer : GetSceneObject()->GetComponentsInChildren<engine::Renderer>()) {
    renderer->SetSortingOrder(order);
  }
}

}  // namespace orvessa
