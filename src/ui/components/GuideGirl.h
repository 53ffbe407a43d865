#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Animator.h"

namespace orvessa {

// A guide character of the tutorial: it plays its talk animations through animator triggers
// ("Speak<n>") and its entrance ("Show"), after which the entrance state's GuideTalkShow hook
// brings it back here to play the waiting talk. It animates on real time, so it moves while
// game time is paused.
class GuideGirl : public engine::Behaviour {
  ENGINE_COMPONENT(GuideGirl)

 public:
  // The character's animation controller; when not set, the first one on the character or
  // below it is taken at start or on first use.
  engine::Ref<engine::Animator> animator;
  // Read only by DebugOut.
  int32_t talkActionNum = 1;
  // The talk animation to play after the entrance.
  int32_t talkIndex = 0;
  // Run after the entrance, once the talk animation was fired.
  std::function<void()> afterShowAction;

  // Fires the trigger "Speak<index>".
  void TriggerTalk(int32_t index);
  // Fires the trigger "Show" and keeps the talk and the action for the entrance's end.
  void ShowAction(int32_t index, std::function<void()> act);
  // Fires "Speak<talkIndex>", then runs afterShowAction when set.
  void AfterShowAction();
  // Logs "talkActionNum=<n>\n".
  void DebugOut();

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  engine::Animator* FindAnimator();
};

// The hook on a guide character's entrance state: when the state is left, the GuideGirl among
// the animator's object and its parents runs AfterShowAction.
class GuideTalkShow : public engine::AnimatorStateHook {
 public:
  void OnStateExit(engine::Animator& animator, const std::string& left, int layer) override;
};

}  // namespace orvessa
