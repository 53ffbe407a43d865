/*
 * Registers the group component with its scene field and works out the order a renderer sorts at.
 * The groups are searched for on each call and nothing is cached, so a new parent or order counts
 * at once.
 */
#include "platform/engine/render/DrawOrderGroup.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& DrawOrderGroup::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("DrawOrderGroup", &Component::StaticType(),
                  [] { return std::make_unique<DrawOrderGroup>(); });
    info.AddField(MakeField("sortingOrder", &DrawOrderGroup::sortingOrder_));
    return info;
  }();
  return type;
}

DrawOrderGroup* DrawOrderGroup::Enclosing(const Renderer& renderer) {
  DrawOrderGroup* outermost = nullptr;
  // Climbs to the root without stopping at the first group, so the last match wins: order 5 on the
  // parent and 2 on the grandparent give 2.
  for (const Transform* node = renderer.GetTransform(); node; node = node->GetParent()) {
    SceneObject* owner = node->GetSceneObject();
    if (!owner) continue;
    if (auto* group = owner->GetComponent<DrawOrderGroup>()) outermost = group;
  }
  return outermost;
}

int DrawOrderGroup::SortingOrderOf(const Renderer& renderer) {
  const DrawOrderGroup* group = Enclosing(renderer);
  return group ? group->GetSortingOrder() : renderer.GetSortingOrder();
}

}  // namespace engine
