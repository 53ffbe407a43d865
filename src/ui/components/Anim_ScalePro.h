#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// A two-stage scale pop of a target: from StartScale to InterScale, then to EndScale
// (DoAnim), or the mirror from EndScale back through InterScale to StartScale (RevertAnim).
// Each pop is one sequence carrying the scale tween id of its target, so starting one first
// completes and kills whatever scale animation of that id still runs there, the tween
// components' included.
class Anim_ScalePro : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_ScalePro)

 public:
  engine::Vector3 StartScale{0.0f, 0.0f, 0.0f};
  engine::Vector3 InterScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 EndScale{1.0f, 1.0f, 1.0f};
  // Seconds of the first and of the second stage.
  float Duration2Inter = 1.0f;
  float Duration2End = 1.0f;
  // Seconds before the first stage, inside the sequence.
  float Delay = 0.0f;
  // Raised when a forward pop ends, and when a reverse pop ends.
  engine::Event<> OnAnimComplete;
  engine::Event<> OnAnimComplete_Reverse;
  // With PlayOnStart: seconds from the start to the forward pop (0 or less: at the start).
  float InvokeTime = 0.0f;
  bool PlayOnStart = false;
  // The object scaled; none at wake means the component's own.
  engine::Ref<engine::Transform> TargetTransform;

  // The x of InterScale / EndScale; setting makes the whole scale (v, v, v).
  float InterScaleFloat() const { return InterScale.x; }
  void SetInterScaleFloat(float value);
  float EndScaleFloat() const { return EndScale.x; }
  void SetEndScaleFloat(float value);

  void DoAnim();
  void RevertAnim();

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  // Kills the target's scale tweens (completing them), sets `from` and plays the two stages.
  void Pop(engine::Vector3 from, engine::Vector3 middle, engine::Vector3 to,
           engine::Event<> Anim_ScalePro::*completed);
};

}  // namespace orvessa
