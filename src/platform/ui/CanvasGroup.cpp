/*
 * Answers alpha, interactability and ray cast blocking for an object by folding over the groups
 * from it up to the root. The three queries share one walk and differ only in how they combine
 * values, and nothing is cached, so a changed group or parent shows at the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

namespace {

// Calls `visit` with every enabled group that counts for `object`, nearest first.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  for (const Transform* node = object.GetTransform(); node; node = node->GetParent()) {
    // A flag rather than an immediate return, so the other groups on the same object still count.
    // Two groups of alpha 0.5 there, one ignoring its parents, give 0.25 whichever comes first.
    bool stop = false;
    for (const CanvasGroup* group : node->GetSceneObject()->GetComponents<CanvasGroup>()) {
      // A disabled group neither contributes nor stops the walk, even when it ignores its parents.
      if (!group->IsEnabled()) continue;
      visit(*group);
      stop = stop || group->GetIgnoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

const TypeInfo& CanvasGroup::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("CanvasGroup", &Behaviour::StaticType(),
                  [] { return std::make_unique<CanvasGroup>(); });
    info.AddField(MakeProperty("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha))
        .AddField(MakeField("interactable", &CanvasGroup::interactable_))
        .AddField(MakeField("blocksRaycasts", &CanvasGroup::blocksRaycasts_))
        .AddField(MakeField("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_));
    return info;
  }();
  return type;
}

void CanvasGroup::SetAlpha(float alpha) {
  // NaN needs its own test because clamp's comparisons are all false for it and would let it
  // through.
  alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::GroupAlphaOf(const SceneObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.GetAlpha(); });
  return alpha;
}

bool CanvasGroup::InteractableOf(const SceneObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    interactable = interactable && group.GetInteractable();
  });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsOf(const SceneObject& object) {
  bool blocks = true;
  ForEachGroup(object,
               [&](const CanvasGroup& group) { blocks = blocks && group.GetBlocksRaycasts(); });
  return blocks;
}

}  // namespace engine::ui
