#include "battle/KERoleAction.h"

#include <memory>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& KERoleAction::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("KERoleAction", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<KERoleAction>(); });
    info.AddField(engine::MakeField("motionLength", &KERoleAction::motionLength_))
        .AddField(engine::MakeField("_enableActionReset", &KERoleAction::_enableActionReset));
    return info;
  }();
  return type;
}

void KERoleAction::SetAction(int action, Completion completion) {
  if (auto* animator = GetSceneObject()->GetComponentInChildren<engine::Animator>()) {
    animator->SetInteger("Action", action);
  }
  completion_ = std::move(completion);
  played_ = 0.0f;
  playing_ = true;
}

void KERoleAction::OnTick() {
  if (!playing_) return;
  played_ += engine::Time::DeltaTime();
  if (played_ < motionLength_) return;
  playing_ = false;
  // Taken out first: the completion may play the next action with a completion of its own.
  Completion completion = std::move(completion_);
  completion_ = nullptr;
  if (completion) completion(*this, 100);
}

}  // namespace orvessa
