/*
 * Runs a timed show and hide: Begine arms the timer and fades the groups in, then OnTick adds up
 * frame time until the callback and the hide are due. Script code can run inside a fade or the
 * callback and may stop, restart or destroy the box, so state is settled before such calls and
 * checked again after them.
 */
#include "ui/components/BattleAvatarBox.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

const engine::TypeInfo& BattleAvatarBox::StaticType() {
  // Built once, on the first call; the lambda lets the field be added before the object becomes
  // const.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("BattleAvatarBox", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<BattleAvatarBox>(); });
    info.AddField(engine::MakeField("boxWidgets", &BattleAvatarBox::boxWidgets));
    return info;
  }();
  return type;
}

void BattleAvatarBox::OnStart() {
  const engine::Transform* own = GetTransform();
  if (!boxWidgets.empty() || own->ChildCount() < 4) return;
  for (int i = 0; i < own->ChildCount(); ++i) {
    if (auto* group = own->GetChild(i)->GetComponent<Anim_Widget>()) boxWidgets.emplace_back(group);
  }
}

void BattleAvatarBox::Begine(float duration0, float duration1, float duration2,
                             const lua::LuaFunction& callback) {
  timer_ = 0.0f;
  duration0_ = duration0;
  duration1_ = duration1;
  duration2_ = duration2;
  step_ = 0;
  callback_ = callback;
  isCallback_ = false;
  isTimer_ = true;
  DoStep0();
}

void BattleAvatarBox::DoStep0() {
  const engine::Ref<BattleAvatarBox> self(this);
  GetSceneObject()->SetActive(true);
  // A copy: a group's fade may change the list.
  const std::vector<engine::Ref<Anim_Widget>> groups = boxWidgets;
  for (const engine::Ref<Anim_Widget>& group : groups) {
    // FadeIn raises an event that scripts can listen to, so this box or a later group may be gone
    // by the next turn of the loop.
    if (!self) return;
    if (Anim_Widget* live = group.Get()) live->FadeIn();
  }
}

void BattleAvatarBox::Hide() {
  GetSceneObject()->SetActive(false);
}

void BattleAvatarBox::Over() {
  isTimer_ = false;
}

void BattleAvatarBox::OnDisable() {
  Over();
}

void BattleAvatarBox::CallBack() {
  // Set before the call: a Begine made by the callback clears it again, and that must stand.
  isCallback_ = true;
  if (!callback_.IsEmpty()) {
    // Called through a copy, since a Begine inside the callback overwrites callback_.
    const lua::LuaFunction callback = callback_;
    callback.Call();
  }
}

void BattleAvatarBox::OnTick() {
  if (!isTimer_) return;
  timer_ += engine::Time::DeltaTime();
  if (step_ != 0) return;
  const engine::Ref<BattleAvatarBox> self(this);
  if (timer_ >= duration1_ && !isCallback_) {
    CallBack();
    if (!self || !isTimer_ || step_ != 0) return;
  }
  // With the default times of 0.4 and 1.0 the hide comes first, so the callback runs at 0.4, just
  // before it.
  if (timer_ >= duration0_) {
    // A callback time beyond the hide would never come: the script is called back here.
    if (!isCallback_) {
      CallBack();
      if (!self || !isTimer_ || step_ != 0) return;
    }
    isTimer_ = false;
    step_ = 1;
    Hide();
  }
}

}  // namespace orvessa
