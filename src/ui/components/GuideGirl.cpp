/*
 * Drives a guide character's animator through triggers. ShowAction starts the entrance and stores
 * what is to follow; when the animator leaves that state, GuideTalkShow finds the character from
 * the animator's object and calls AfterShowAction, which fires the stored talk and runs the stored
 * action. Without an animator the triggers are skipped.
 */
#include "ui/components/GuideGirl.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& GuideGirl::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("GuideGirl", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<GuideGirl>(); });
    info.AddField(engine::MakeField("animator", &GuideGirl::animator))
        .AddField(engine::MakeField("talkActionNum", &GuideGirl::talkActionNum))
        .AddField(engine::MakeField("talkIndex", &GuideGirl::talkIndex));
    return info;
  }();
  return type;
}

// A failed lookup leaves the reference unset, so the next call searches again and an animator
// added later is still found.
engine::Animator* GuideGirl::FindAnimator() {
  if (!animator) {
    animator = engine::Ref<engine::Animator>(
        GetSceneObject()->GetComponentInChildren<engine::Animator>(true));
  }
  return animator.Get();
}

void GuideGirl::OnStart() {
  FindAnimator();
}

void GuideGirl::OnTick() {
  if (engine::Animator* found = FindAnimator()) {
    // Set on each tick, so an animator assigned later also runs on unscaled time.
    found->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  }
}

void GuideGirl::TriggerTalk(int32_t index) {
  if (engine::Animator* found = FindAnimator()) found->SetTrigger("Speak" + std::to_string(index));
}

// ShowAction(3, f) fires "Show"; at the entrance's end "Speak3" is fired and f runs. A second call
// before then replaces both stored values.
void GuideGirl::ShowAction(int32_t index, std::function<void()> act) {
  if (engine::Animator* found = FindAnimator()) found->SetTrigger("Show");
  talkIndex = index;
  afterShowAction = std::move(act);
}

void GuideGirl::AfterShowAction() {
  TriggerTalk(talkIndex);
  if (afterShowAction) {
    // A copy: the action may start another entrance, which replaces the stored one.
    const std::function<void()> action = afterShowAction;
    action();
  }
}

void GuideGirl::DebugOut() {
  engine::Debug::Log("talkActionNum=" + std::to_string(talkActionNum) + "\n");
}

void GuideTalkShow::OnStateExit(engine::Animator& animator, const std::string& /*left*/,
                                int /*layer*/) {
  if (GuideGirl* girl = animator.GetSceneObject()->GetComponentInParent<GuideGirl>(true)) {
    girl->AfterShowAction();
  }
}

}  // namespace orvessa
