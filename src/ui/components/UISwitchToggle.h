#pragma once

#include <functional>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/routine/Routine.h"
#include "platform/ui/AnimationTriggers.h"
#include "platform/ui/Toggle.h"

namespace orvessa {

// A toggle's look through an animator: each value change sets the trigger of the new state
// (normal when on, pressed when off); when enabled the current state is applied and, at the
// end of that frame, the animator is advanced by one second so the look matches at once.
class UISwitchToggle : public engine::Behaviour {
  ENGINE_COMPONENT(UISwitchToggle)

 public:
  // `realAnim`, or the animator on the same object when it is not set.
  ORVESSA_PROPERTY engine::Animator* animator() const;

  engine::ui::AnimationTriggers m_AnimationTriggers;
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::Animator> realAnim;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  engine::Routine AdvanceAtFrameEnd();

  // The listener added to the toggle (once for the component's life).
  std::function<void(bool)> lastChangeAction_;
};

}  // namespace orvessa
