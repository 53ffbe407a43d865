/*
 * Builds and runs the position tweens of a widget. OnEnable caches the transform the moves work
 * on, so before the first enable they do nothing. DoFallDown and DoPopAndFall only return their
 * sequence, and the caller makes it current through DoKeepTween; the delayed move of AddTweenTo
 * makes its own sequence current. Stop, disable and completion all end in KillCurrent. The
 * callbacks hold Refs, not raw pointers, because the widget or its transform may be gone when they
 * run.
 */
#include "ui/components/CTweenWidget.h"

#include <memory>

#include "core/lua/CWaitCo.h"
#include "core/settings/LayerUtil.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace {

// The share of the vertical speed change that the parabola spends before it turns.
constexpr float kPopEndRate = 0.5f;

}  // namespace

const engine::TypeInfo& CTweenWidget::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CTweenWidget", &CWidget::StaticType(),
                          [] { return std::make_unique<CTweenWidget>(); });
    info.AddField(engine::MakeField("_originalLayer", &CTweenWidget::_originalLayer));
    return info;
  }();
  return type;
}

void CTweenWidget::OnEnable() {
  _tr = GetTransform();
  if (_originalLayer != -1) LayerUtil::SetAllLayer(_tr.Get(), _originalLayer);
}

// Disabling also drops the event action, so it has to be set again before DoPopEvent reports
// anything after a new enable.
void CTweenWidget::OnDisable() {
  DoStopTween();
  _onPopEventCallback = nullptr;
}

void CTweenWidget::DoStopTween() {
  KillCurrent();
}

void CTweenWidget::KillCurrent() {
  // The member is emptied before Kill runs, so code reached from Kill finds no current sequence;
  // the local pointer keeps the sequence alive through the call.
  if (const std::shared_ptr<engine::tween::Sequence> current = std::move(_tweenSeq)) {
    _tweenSeq = nullptr;
    current->Kill(false);
  }
}

void CTweenWidget::DoKeepTween(const std::shared_ptr<engine::tween::Sequence>& sequence) {
  _tweenSeq = sequence;
}

std::shared_ptr<engine::tween::Sequence> CTweenWidget::NewMoveSequence() const {
  auto sequence = TweenHelper::GetSequence(_tr.Get(), TweenHelper::ETweenType::ETT_Move);
  sequence->SetTarget(_tr.Get());
  return sequence;
}

std::shared_ptr<engine::tween::Sequence> CTweenWidget::DoFallDown(float duration,
                                                                  engine::Vector3 from,
                                                                  engine::Vector3 to) {
  (void)from;
  if (duration <= 0.0f || !_tr) return nullptr;
  const engine::Ref<engine::Transform> tr = _tr;
  auto sequence = NewMoveSequence();
  auto move = engine::tween::Tweens::ToVector3(
      [tr] { return tr ? tr->LocalPosition() : engine::Vector3(); },
      [tr](engine::Vector3 position) {
        if (tr) tr->SetLocalPosition(position);
      },
      to, duration);
  move->SetEase(engine::tween::Ease::Linear);
  sequence->Append(move);
  const engine::Ref<CTweenWidget> self(this);
  // Writes the exact end position, whatever the last tween step left, before the current sequence
  // is cleared.
  sequence->OnComplete([self, tr, to] {
    if (tr) tr->SetLocalPosition(to);
    if (self) self->KillCurrent();
  });
  return sequence;
}

std::shared_ptr<engine::tween::Sequence> CTweenWidget::DoPopAndFall(float duration,
                                                                    engine::Vector3 from,
                                                                    engine::Vector3 to,
                                                                    float upDamp) {
  if (duration <= 0.0f || !_tr) return nullptr;
  // For a height of 0 to 100 in 2 s with upDamp 10, the mean speed is 50, sign is 1 and u is 50 -
  // 10 * 2 * 0.5 = 40; at 2 s the height is 40 * 2 + 0.5 * 10 * 4 = 100. For 100 down to 0 with
  // upDamp 100, u is -50 + 100 = 50, so the object first rises, to 112.5 at 0.5 s, and then falls
  // to 0.
  const engine::Vector3 velocity = (to - from) / duration;
  const float sign = to.y - from.y >= 0.0f ? 1.0f : -1.0f;
  const float u = velocity.y - sign * upDamp * duration * kPopEndRate;
  const engine::Ref<engine::Transform> tr = _tr;
  auto t = std::make_shared<float>(0.0f);
  auto sequence = NewMoveSequence();
  // The tween runs a number from 0 to `duration` in `duration` seconds. With linear ease that
  // number is the elapsed time the parabola needs; another ease would distort the motion.
  auto clock = engine::tween::Tweens::To(
      [t] { return *t; },
      [t, tr, from, velocity, u, sign, upDamp](float value) {
        *t = value;
        if (!tr) return;
        tr->SetLocalPosition(
            engine::Vector3(from.x + value * velocity.x,
                            from.y + u * value + sign * kPopEndRate * upDamp * value * value,
                            from.z + value * velocity.z));
      },
      duration, duration);
  clock->SetEase(engine::tween::Ease::Linear);
  sequence->Append(clock);
  const engine::Ref<CTweenWidget> self(this);
  sequence->OnComplete([self, tr, to] {
    if (tr) tr->SetLocalPosition(to);
    if (self) self->KillCurrent();
  });
  return sequence;
}

void CTweenWidget::AddTweenTo(engine::Vector3 from, engine::Vector3 endPos, float duration,
                              float delay) {
  (void)from;
  // The pending callback is stopped before a new one is scheduled, so two delayed moves never wait
  // at once.
  if (_coroutDelayTween) {
    if (CWaitCo* host = CWaitCo::Instance()) host->StopRoutine(_coroutDelayTween);
    _coroutDelayTween = {};
  }
  const engine::Ref<CTweenWidget> self(this);
  _coroutDelayTween = CWaitCo::TimeCallback(delay, [self, endPos, duration] {
    // The delay may outlast the widget, so both it and its transform are checked when the callback
    // runs, not when it is scheduled.
    CTweenWidget* widget = self.Get();
    if (!widget || !widget->_tr) return;
    const engine::Ref<engine::Transform> tr = widget->_tr;
    if (duration <= 0.0f) {
      tr->SetPosition(endPos);
      return;
    }
    auto sequence = widget->NewMoveSequence();
    auto move =
        engine::tween::Tweens::ToVector3([tr] { return tr ? tr->Position() : engine::Vector3(); },
                                         [tr](engine::Vector3 position) {
                                           if (tr) tr->SetPosition(position);
                                         },
                                         endPos, duration);
    move->SetEase(engine::tween::Ease::Linear);
    sequence->Append(move);
    sequence->OnComplete([self] {
      if (self) self->KillCurrent();
    });
    widget->_tweenSeq = sequence;
  });
}

void CTweenWidget::DoPopEvent(int32_t evtId) {
  if (!_onPopEventCallback) return;
  // The action may replace or clear the member while it runs, for instance by disabling the
  // widget; calling a copy keeps the running function alive.
  const PopEventCallback callback = _onPopEventCallback;
  callback(GetSceneObject(), evtId);
}

}  // namespace orvessa
