/*
 * Runs queued texts through one label, with a routine that takes the next message, starts a linear
 * tween for each pass and waits as long as the tween lasts. Three flags tie the parts together:
 * isEnd makes AddMessage only queue, isBeStop tells a tween's completion that no routine is there
 * to carry on, and restarCoroutine leaves the start to OnEnable. Limited mode can be interrupted
 * by disabling and picks up with the next message; endless mode goes back to its resting state
 * instead.
 */
#include "ui/components/MarqueeHelper.h"

#include <memory>
#include <utility>

#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& MarqueeHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MarqueeHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MarqueeHelper>(); });
    info.AddField(engine::MakeField("pmdText", &MarqueeHelper::pmdText))
        .AddField(engine::MakeField("loopTimes", &MarqueeHelper::loopTimes))
        .AddField(engine::MakeField("speed", &MarqueeHelper::speed))
        .AddField(engine::MakeField("bgLength", &MarqueeHelper::bgLength))
        .AddField(engine::MakeField("deFaultPosX", &MarqueeHelper::deFaultPosX))
        .AddField(engine::MakeField("bgObj", &MarqueeHelper::bgObj));
    info.AddMessage("CheakMarqueeCompelete", &MarqueeHelper::CheakMarqueeCompelete);
    return info;
  }();
  return type;
}

void MarqueeHelper::OnWake() {
  if (!pmdText) pmdText = GetSceneObject()->GetComponent<engine::ui::Text>();
  pmdQueue_ = std::make_unique<std::queue<std::string>>();
}

void MarqueeHelper::ShowBackground(bool show) {
  if (engine::SceneObject* back = bgObj.Get(); back && loopTimes > 0) back->SetActive(show);
}

std::optional<std::queue<std::string>> MarqueeHelper::pmdQueue() const {
  if (!pmdQueue_) return std::nullopt;
  return *pmdQueue_;
}

void MarqueeHelper::AddMessage(const std::string& msg, bool clearBefore) {
  engine::SceneObject* object = GetSceneObject();
  // Waking a hidden endless ticker starts with a fresh queue, so messages left from before are
  // dropped.
  if (!object->ActiveInHierarchy() && loopTimes < 0) {
    object->SetActive(true);
    pmdQueue_ = std::make_unique<std::queue<std::string>>();
  } else if (!pmdQueue_) {
    pmdQueue_ = std::make_unique<std::queue<std::string>>();
  }
  // This also resets isEnd, so the new message starts at once even if another was running.
  if (clearBefore) ClearAllMessage();
  pmdQueue_->push(msg);
  if (isEnd) return;
  if (object->ActiveInHierarchy()) {
    StartRun();
    return;
  }
  ShowBackground(true);
  // OnEnable needs both flags to start the routine, which cannot run while the object is inactive.
  restarCoroutine = true;
  isBeStop = true;
}

void MarqueeHelper::StartRun() {
  // The old routine goes first, so that two never move the same label.
  StopRun();
  routine_ = StartRoutine(Run());
}

void MarqueeHelper::StopRun() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

void MarqueeHelper::MoveLabelX(float to, float seconds, bool completes) {
  engine::ui::Text* text = pmdText.Get();
  if (!text) return;
  // The label may be destroyed while the tween runs, so the accessors look it up through the Ref
  // at each step.
  const engine::Ref<engine::Transform> target(text->GetTransform());
  auto tween = engine::tween::Tweens::To(
      [target] {
        engine::Transform* alive = target.Get();
        return alive ? alive->LocalPosition().x : 0.0f;
      },
      [target](float x) {
        if (engine::Transform* alive = target.Get()) {
          engine::Vector3 position = alive->LocalPosition();
          position.x = x;
          alive->SetLocalPosition(position);
        }
      },
      to, seconds);
  // Run and ResetPos kill the tween by this target.
  tween->SetEase(engine::tween::Ease::Linear).SetTarget(target.Get());
  if (completes) {
    const engine::Ref<MarqueeHelper> self(this);
    tween->OnComplete([self] {
      if (MarqueeHelper* alive = self.Get()) alive->CheakMarqueeCompelete();
    });
  }
}

engine::Routine MarqueeHelper::Run() {
  // While this is false, the completion of a pass does nothing and the routine alone decides what
  // follows.
  isBeStop = false;
  while (true) {
    engine::ui::Text* text = pmdText.Get();
    if (!text) co_return;
    engine::Transform* moved = text->GetTransform();
    if (!pmdQueue_ || pmdQueue_->empty()) {
      isEnd = false;
      ShowBackground(false);
      text->SetText("");
      co_return;
    }
    const float begin = bgLength * 0.5f;
    float end = -bgLength * 0.5f;
    const engine::Vector3 rest = moved->LocalPosition();
    text->SetText(pmdQueue_->front());
    pmdQueue_->pop();
    if (loopTimes >= 0) {
      if (auto* rect = text->GetSceneObject()->GetComponent<engine::ui::RectTransform>()) {
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
      }
    }
    const float width = text->GetPreferredWidth();
    // The end lies one text width beyond the left edge. With bgLength 100 and a text 50 wide, x
    // goes from 50 to -100.
    end -= width;
    // A speed of zero or less gives a duration of 0 instead of a division by zero.
    const float duration = speed > 0.0f ? (bgLength + 2.0f * width) / speed : 0.0f;
    isEnd = true;
    const engine::Ref<engine::Transform> target(moved);
    // The first endless pass leaves from where the label rests rather than from the right end, and
    // has no completion call. ResetPos clears the flag, so the next run begins this way again.
    if (loopTimes < 0 && !setDefaultPos) {
      const float first = speed > 0.0f ? (width + deFaultPosX - end) / speed : 0.0f;
      MoveLabelX(end, first, false);
      engine::Yield wait = engine::Yield::Seconds(first);
      co_yield std::move(wait);
      setDefaultPos = true;
    }
    int passes = loopTimes;
    // With loopTimes 2 the test sees 2, 1 and then 0, which makes two passes. A negative count
    // never leaves this loop, so the first message repeats until the routine is stopped.
    while (loopTimes < 0 || passes-- > 0) {
      if (engine::Transform* alive = target.Get()) {
        // The last pass's tween may still owe its final step this frame: it goes first, so
        // that it cannot move the label after the new pass has put it at the start. Its
        // completion would find the routine running and do nothing.
        engine::tween::Tweens::Kill(alive);
        alive->SetLocalPosition({begin, rest.y, rest.z});
      }
      MoveLabelX(end, duration, true);
      engine::Yield wait = engine::Yield::Seconds(duration);
      co_yield std::move(wait);
    }
    // With loopTimes 0 no pass is made and this is the only wait, so the queue empties by one
    // message a frame.
    engine::Yield frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
}

void MarqueeHelper::CheakMarqueeCompelete() {
  // Only a limited run whose routine was stopped in mid-message goes on from here.
  if (loopTimes < 0 || !isEnd || !isBeStop) return;
  if (!pmdQueue_ || pmdQueue_->empty()) {
    restarCoroutine = false;
    isEnd = false;
    ShowBackground(false);
    return;
  }
  if (GetSceneObject()->ActiveInHierarchy()) {
    StartRun();
  } else {
    // The object is still inactive, so the remaining messages wait for OnEnable.
    restarCoroutine = true;
  }
}

void MarqueeHelper::OnEnable() {
  if (!restarCoroutine || !isBeStop) return;
  restarCoroutine = false;
  if (engine::SceneObject* back = bgObj.Get(); back && !back->ActiveSelf()) back->SetActive(true);
  StartRun();
}

void MarqueeHelper::OnDisable() {
  if (loopTimes < 0) {
    ResetPos();
    return;
  }
  // The tween is not killed here: its completion finds isBeStop set and either ends the run or
  // sees to the next message.
  isBeStop = true;
  StopRun();
}

void MarqueeHelper::ResetPos() {
  isEnd = false;
  if (engine::ui::Text* text = pmdText.Get()) {
    engine::Transform* moved = text->GetTransform();
    // Without the kill, a running tween would move the label away from its resting x again.
    engine::tween::Tweens::Kill(moved);
    StopRun();
    engine::Vector3 position = moved->LocalPosition();
    position.x = deFaultPosX;
    moved->SetLocalPosition(position);
  } else {
    StopRun();
  }
  setDefaultPos = false;
}

void MarqueeHelper::ClearAllMessage() {
  ResetPos();
  if (pmdQueue_) pmdQueue_ = std::make_unique<std::queue<std::string>>();
}

}  // namespace orvessa
