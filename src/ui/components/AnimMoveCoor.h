#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// Moves `target` under another parent for the run of an animation (`target1`) and after it
// (`target2`), keeping its world position, and resets the image of `go` to opaque white.
class AnimMoveCoor : public engine::Behaviour {
  ENGINE_COMPONENT(AnimMoveCoor)

 public:
  engine::Ref<engine::ui::RectTransform> target;
  // Its parent while the animation runs, and after it (each optional).
  engine::Ref<engine::ui::RectTransform> target1;
  engine::Ref<engine::ui::RectTransform> target2;
  // Whose image is reset.
  engine::Ref<engine::SceneObject> go;

  void AnimBegin();
  // Also puts `target` at the anchored position (30, -30).
  void AnimEnd();
};

}  // namespace orvessa
