#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// Settings shared by everything on and below its object: an alpha that multiplies the alpha of
// every graphic there, whether its controls take input, and whether its graphics stop ray
// casts. Groups nest: each enabled group from an object up to the root counts (alphas
// multiply, one non-interactable or non-blocking group is enough), up to and including the
// first that ignores the groups above it. Scene fields: "alpha", "interactable",
// "blocksRaycasts", "ignoreParentGroups".
class CanvasGroup : public Behaviour {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float GetAlpha() const { return alpha_; }
  // Kept within 0..1; a value that is not a number is taken as 0.
  void SetAlpha(float alpha);
  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool GetBlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool GetIgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // What the groups on and above `object` make of it, by the rule above (1, true, true
  // without any group).
  static float GroupAlphaOf(const SceneObject& object);
  static bool InteractableOf(const SceneObject& object);
  static bool BlocksRaycastsOf(const SceneObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
