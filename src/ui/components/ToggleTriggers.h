#pragma once

#include <string>

#include "platform/engine/render/Animator.h"
#include "platform/engine/serial/RecordCodec.h"
#include "platform/ui/AnimationTriggers.h"

// How the four trigger names are read from and written to a template.
template <>
struct engine::FieldCodec<engine::ui::AnimationTriggers>
    : engine::RecordCodec<engine::FieldCodec<engine::ui::AnimationTriggers>,
                          engine::ui::AnimationTriggers, std::string, std::string, std::string,
                          std::string> {
  static constexpr Layout kLayout = MakeLayout(
      "animation triggers", {"normalTrigger", &engine::ui::AnimationTriggers::normalTrigger},
      {"highlightedTrigger", &engine::ui::AnimationTriggers::highlightedTrigger},
      {"pressedTrigger", &engine::ui::AnimationTriggers::pressedTrigger},
      {"disabledTrigger", &engine::ui::AnimationTriggers::disabledTrigger});
};

namespace orvessa {

// The toggle animators' trigger rule: nothing when the animator is missing, not active and
// enabled, has nothing bound to play, or the name is empty; otherwise the four named triggers
// are reset and the given one set.
void TriggerToggleAnimation(engine::Animator* animator,
                            const engine::ui::AnimationTriggers& triggers, const std::string& name);

// The trigger of a toggle's state: normal when on, pressed when off.
const std::string& ToggleTriggerOf(const engine::ui::AnimationTriggers& triggers, bool isOn);

}  // namespace orvessa
