/*
 * Moves the pointer frame by frame with two independent processes, a growth gated by isTimer_ and
 * a turn gated by rdTimeFlag_. OnTick handles the display delay first, then the growth, then the
 * turn, and last the head, so that the head answers the line's rotation of the same frame. Each
 * process clears its state before it calls its script callback, which may start the next one. A
 * callback may also destroy the component, so OnTick checks a Ref to itself after each step that
 * can run one.
 */
#include "ui/components/BattleAvatarMove.h"

#include <cmath>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NFade.h"
#include "ui/components/Anim_NFadeAll.h"

namespace orvessa {

namespace {

constexpr float kDelayDisplaySeconds = 0.2f;
// In degrees per frame; used when the computed rate is not positive.
constexpr float kDefaultTurnRate = 0.02f;
// The turn rate is computed for this many frames a second.
constexpr float kNominalFramesPerSecond = 30.0f;
// Two rotations closer than about 0.16 degrees count as the same.
constexpr float kSameRotationDot = 0.999999f;

// fmod keeps the sign of its input, hence the correction: -90 gives 270, and 450 gives 90.
float NormalizedDegrees(float degrees) {
  float value = std::fmod(degrees, 360.0f);
  if (value < 0.0f) value += 360.0f;
  return value;
}

// Accepts null, so OnStart can pass on a child that does not exist.
engine::ui::RectTransform* RectOf(engine::Transform* transform) {
  return transform ? transform->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

const engine::TypeInfo& BattleAvatarMove::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("BattleAvatarMove", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<BattleAvatarMove>(); });
    info.AddField(engine::MakeField("lineRT", &BattleAvatarMove::lineRT))
        .AddField(engine::MakeField("headRT", &BattleAvatarMove::headRT))
        .AddField(engine::MakeField("anim_NFadeIn1", &BattleAvatarMove::anim_NFadeIn1))
        .AddField(engine::MakeField("anim_NFadeIn2", &BattleAvatarMove::anim_NFadeIn2))
        .AddField(engine::MakeField("anim_NFadeAllIn", &BattleAvatarMove::anim_NFadeAllIn))
        .AddField(engine::MakeField("needFadeObj", &BattleAvatarMove::needFadeObj));
    return info;
  }();
  return type;
}

engine::Transform* BattleAvatarMove::FirstChild() const {
  const engine::Transform* own = GetTransform();
  return own->ChildCount() > 0 ? own->GetChild(0) : nullptr;
}

void BattleAvatarMove::OnStart() {
  engine::Transform* first = FirstChild();
  if (!first) return;
  // The line is settled before the head, because the head is looked up beneath it, whether the
  // line was assigned or found here.
  if (!lineRT) lineRT = RectOf(first->ChildCount() > 0 ? first->GetChild(0) : nullptr);
  if (!headRT) {
    engine::Transform* line = lineRT ? lineRT->GetTransform() : nullptr;
    headRT = RectOf(line && line->ChildCount() > 0 ? line->GetChild(0) : nullptr);
  }
}

void BattleAvatarMove::OnEnable() {
  delayDisplay_ = true;
  delayDisplayTimer_ = 0.0f;
  // The child is hidden and not this object, which has to go on ticking to count the delay.
  if (engine::Transform* first = FirstChild()) first->GetSceneObject()->SetActive(false);
}

void BattleAvatarMove::OnDisable() {
  // Only the growth is dropped. A turn under way keeps its flag and callback and goes on with the
  // ticks after the next enable.
  Over();
}

void BattleAvatarMove::Over() {
  isTimer_ = false;
  callback_ = lua::LuaFunction();
}

void BattleAvatarMove::Begine(float len, engine::Vector2 headToPos,
                              const lua::LuaFunction& callback, float duration) {
  // The growth restarts from zero, but the line keeps its present size until the next tick writes
  // it.
  tempLineLen_ = 0.0f;
  tempLineVec2_ = engine::Vector2(0.0f, 0.0f);
  len_ = len;
  headToPos_ = headToPos;
  duration_ = duration;
  timer_ = 0.0f;
  if (len > 0.0f && headToPos != engine::Vector2(0.0f, 0.0f) && duration > 0.0f) {
    isTimer_ = true;
    callback_ = callback;
  }
}

void BattleAvatarMove::RotateDire(engine::Vector3 toDire, const lua::LuaFunction& callback,
                                  float duration) {
  // A turn still under way is replaced, and its callback is dropped without being called.
  rdCallback_ = callback;
  rdDuration_ = duration;
  rdToDire_ = toDire;
  rdFromDire_ = lineRT ? lineRT->GetTransform()->EulerAngles() : engine::Vector3();
  const float from = NormalizedDegrees(rdFromDire_.z);
  const float to = NormalizedDegrees(rdToDire_.z);
  rdFromDire_.z = from;
  rdToDire_.z = to;
  // Compares the direct way with the way through zero; a tie of 180 degrees goes direct. From 350
  // to 10 the direct way is 340 and the way through zero 20, so the turn passes zero.
  // m_isClockwise_ is true when z is to rise. The rate is degrees per nominal frame: 20 degrees in
  // 1 second give 20 / 1 / 30, about 0.67. With a duration of zero the rate is never used, since
  // StepRotate finds the time already up.
  if (to > from) {
    const float direct = to - from;
    const float through = from + 360.0f - to;
    m_isClockwise_ = through >= direct;
    m_isPassZero_ = !m_isClockwise_;
    rdRaTe_ = (through >= direct ? direct : through) / duration / kNominalFramesPerSecond;
  } else if (to < from) {
    const float direct = from - to;
    const float through = 360.0f - from + to;
    m_isClockwise_ = through < direct;
    m_isPassZero_ = m_isClockwise_;
    rdRaTe_ = (through >= direct ? direct : through) / duration / kNominalFramesPerSecond;
  }
  rdTimer_ = 0.0f;
  // This is the growth's clock: a growth under way runs its full duration again, from the length
  // it has reached.
  timer_ = 0.0f;
  rdTimeFlag_ = true;
}

void BattleAvatarMove::OverRotateDire() {
  ResetRotate();
}

void BattleAvatarMove::ResetRotate() {
  rdTimeFlag_ = false;
  rdCallback_ = lua::LuaFunction();
  m_isPassZero_ = false;
  m_isClockwise_ = false;
  tempHeadAngle_ = engine::Vector3();
  rdRaTe_ = kDefaultTurnRate;
}

// The state is reset before the callback runs, so a turn the callback starts is kept.
void BattleAvatarMove::FinishRotate() {
  const lua::LuaFunction callback = rdCallback_;
  ResetRotate();
  if (!callback.IsEmpty()) callback.Call();
}

void BattleAvatarMove::SetLineRotation(const engine::Vector3& euler) {
  if (engine::ui::RectTransform* line = lineRT.Get()) {
    line->GetTransform()->SetRotation(engine::Quaternion::Euler(euler));
  }
}

void BattleAvatarMove::OnTick() {
  const engine::Ref<BattleAvatarMove> self(this);
  const float dt = engine::Time::DeltaTime();
  if (delayDisplay_) {
    delayDisplayTimer_ += dt;
    if (delayDisplayTimer_ >= kDelayDisplaySeconds) {
      delayDisplay_ = false;
      // A turn still pending is completed before the child is shown, so the pointer appears
      // already facing its target.
      if (rdTimeFlag_) {
        SetLineRotation(rdToDire_);
        FinishRotate();
        if (!self) return;
      }
      if (engine::Transform* first = FirstChild()) first->GetSceneObject()->SetActive(true);
      if (!self) return;
    }
  }
  // Not held back by the display delay, so the line can already have some length when it appears.
  if (isTimer_) {
    StepGrowth(dt);
    if (!self) return;
  }
  if (rdTimeFlag_) {
    StepRotate(dt);
    if (!self) return;
  }
  // Fetched only now, since the callbacks above may have destroyed either one.
  engine::ui::RectTransform* line = lineRT.Get();
  engine::ui::RectTransform* head = headRT.Get();
  if (line && head) {
    // The head is a child of the line, so the negated z cancels the line's turn: with the line at
    // 30 the head gets -30 and stands upright.
    const engine::Vector3 angles = line->GetTransform()->EulerAngles();
    head->GetTransform()->SetLocalEulerAngles(engine::Vector3(angles.x, angles.y, -angles.z));
  }
}

void BattleAvatarMove::StepGrowth(float dt) {
  timer_ += dt;
  // Interpolates from the length already reached, not from zero, so the growth is not linear and
  // depends on the frame times. For a length of 100 over 1 second, ticks at 0.25, 0.5, 0.75 and 1
  // give 25, 62.5, about 90.6 and 100.
  tempLineLen_ = engine::Mathf::Lerp(tempLineLen_, len_, timer_ / duration_);
  if (engine::ui::RectTransform* line = lineRT.Get()) {
    line->SetSizeDelta(engine::Vector2(tempLineLen_, line->GetSizeDelta().y));
  }
  if (timer_ >= duration_) {
    // Stopped before the callback runs, so a growth the callback starts is kept.
    const lua::LuaFunction callback = callback_;
    isTimer_ = false;
    callback_ = lua::LuaFunction();
    if (!callback.IsEmpty()) callback.Call();
  }
}

void BattleAvatarMove::StepRotate(float dt) {
  rdTimer_ += dt;
  // The end of the time snaps the line to the exact target, however far the frame steps have
  // brought it.
  if (rdTimer_ >= rdDuration_) {
    SetLineRotation(rdToDire_);
    FinishRotate();
    return;
  }
  const float rate = rdRaTe_ > 0.0f ? rdRaTe_ : kDefaultTurnRate;
  // rdFromDire_ doubles as the running angle, so it holds the start direction only until the first
  // step.
  float& z = rdFromDire_.z;
  // Rising through zero: from 350 towards 10, z climbs to 360 or more, restarts at one step, and
  // the last branch then takes it on to 10.
  if (m_isPassZero_ && m_isClockwise_) {
    if (z >= 360.0f) {
      z = rate;
      m_isPassZero_ = false;
    } else {
      z += rate;
    }
  } else if (m_isPassZero_) {
    // The mirror case: from 10 towards 350, z falls to 0 or below and goes on from 360 less one
    // step.
    if (z <= 0.0f) {
      z = 360.0f - rate;
      m_isPassZero_ = false;
    } else {
      z -= rate;
    }
  } else {
    // The direction is chosen anew each frame, so a step past the target is followed by one back.
    z += rdToDire_.z > z ? rate : -rate;
  }
  // Without a line the closeness test is never reached; the duration alone ends the turn, and its
  // callback still runs.
  if (!lineRT) return;
  SetLineRotation(rdFromDire_);
  // Ends the turn early once the angles all but match. Steps that never land this close are ended
  // by the duration check above.
  if (engine::Quaternion::Dot(engine::Quaternion::Euler(rdFromDire_),
                              engine::Quaternion::Euler(rdToDire_)) > kSameRotationDot) {
    FinishRotate();
  }
}

void BattleAvatarMove::SetFadeAlpha(float alpha) {
  for (const engine::Ref<engine::SceneObject>& ref : needFadeObj) {
    engine::SceneObject* object = ref.Get();
    if (!object) continue;
    engine::ui::Graphic* graphic = object->GetComponent<engine::ui::Image>();
    if (!graphic) graphic = object->GetComponent<engine::ui::Text>();
    if (!graphic) continue;
    // The color is read back first so that only its alpha changes.
    engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
  }
}

void BattleAvatarMove::InitAvatarFade() {
  SetFadeAlpha(0.0f);
}

void BattleAvatarMove::SetAvatarFade(float bDuration, float bDaley) {
  Anim_NFade* first = anim_NFadeIn1.Get();
  Anim_NFade* second = anim_NFadeIn2.Get();
  Anim_NFadeAll* all = anim_NFadeAllIn.Get();
  // With one fade missing, none is played; the objects become opaque at once instead of staying at
  // the zero alpha that InitAvatarFade gave them.
  if (!first || !second || !all) {
    SetFadeAlpha(1.0f);
    return;
  }
  const engine::Ref<BattleAvatarMove> self(this);
  // All three get their times before the first one plays.
  for (Anim_NBase* fade : {static_cast<Anim_NBase*>(first), static_cast<Anim_NBase*>(second),
                           static_cast<Anim_NBase*>(all)}) {
    fade->Duration = bDuration;
    fade->SetInvokeTime(bDaley);
  }
  // Held as Refs because playing one fade may destroy another, or this component.
  const engine::Ref<Anim_NBase> refs[] = {first, second, all};
  for (const engine::Ref<Anim_NBase>& fade : refs) {
    if (!self) return;
    if (Anim_NBase* live = fade.Get()) live->PlayAnim();
  }
}

}  // namespace orvessa
