/*
 * Shakes the camera by moving either a follow component's offset or this object's local position
 * back and forth. The static calls go to the component held in _instance, whose DoShakes routine
 * waits out the delay, stores the request and lets Init build the tween. A shake ends through the
 * delayed OnFinish step or through DoStopTween; both clear _isShaking and then call the finish
 * callback. While _isShaking is set, new requests are answered without a shake.
 */
#include "battle/CScreenShakes.h"

#include <memory>
#include <utility>

#include "camera/KECameraFollow.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace {

using engine::Vector3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tweens;

// Registered as a message in StaticType and used by name in Invoke and CancelInvoke, so all three
// share this constant.
constexpr const char* kFinishStep = "OnFinish";

}  // namespace

const engine::TypeInfo& CScreenShakes::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CScreenShakes", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CScreenShakes>(); });
    info.AddField(engine::MakeField("_offset", &CScreenShakes::_offset))
        .AddField(engine::MakeField("_offsetList", &CScreenShakes::_offsetList))
        .AddField(engine::MakeField("_followCtrl", &CScreenShakes::_followCtrl))
        .AddField(engine::MakeField("_duration", &CScreenShakes::_duration))
        .AddField(engine::MakeField("_finishDelayTime", &CScreenShakes::_finishDelayTime))
        .AddField(engine::MakeField("_finishLastAnim", &CScreenShakes::_finishLastAnim))
        .AddMessage(kFinishStep, &CScreenShakes::OnFinish);
    return info;
  }();
  return type;
}

CScreenShakes::CScreenShakes() {
  // The component constructed last receives the static calls.
  _instance = this;
}

CScreenShakes::~CScreenShakes() {
  // Destroying an older component must not unregister a newer one.
  if (_instance == this) _instance = nullptr;
}

void CScreenShakes::OnDestroy() {
  // An endless move would otherwise go on shaking a follow component that outlives this one.
  if (_tweenSeq) _tweenSeq->Kill(false);
  _tweenSeq.reset();
}

void CScreenShakes::Play(float strength, int32_t index, int32_t loop) {
  if (!_instance) {
    engine::Debug::LogWarning("CScreenShakes.Play: no screen shake component in the scene");
    return;
  }
  // An index outside the list, such as -1, keeps the current _offset; a valid one replaces it for
  // later calls as well.
  if (index >= 0 && static_cast<size_t>(index) < _instance->_offsetList.size()) {
    _instance->_offset = _instance->_offsetList[static_cast<size_t>(index)];
  }
  Play(std::any{}, 0.0f, strength, loop);
}

void CScreenShakes::Play(const std::any& finishCallback, float delay, float strength,
                         int32_t loop) {
  if (!_instance) {
    engine::Debug::LogWarning("CScreenShakes.Play: no screen shake component in the scene");
    return;
  }
  _instance->StartRoutine(_instance->DoShakes(finishCallback, delay, strength, loop));
}

// Runs on this component, whichever one _instance points to.
void CScreenShakes::PlayImp(const std::any& finishCallback, float delay, float strength,
                            int32_t loop) {
  StartRoutine(DoShakes(finishCallback, delay, strength, loop));
}

void CScreenShakes::Stop() {
  if (_instance) _instance->DoStopTween();
}

void CScreenShakes::SetCameraFollowCtrl(KECameraFollow* followCtrl) {
  if (_instance) _instance->_followCtrl = followCtrl;
}

// The callback is taken by value because the routine can outlive the caller's argument across the
// delay.
engine::Routine CScreenShakes::DoShakes(std::any finishCallback, float delay, float strength,
                                        int32_t loop) {
  if (delay > 0.0f) co_yield engine::Yield::Seconds(delay);
  // Tested after the delay, so a shake that began during the wait also turns this request away.
  if (_isShaking) {
    // The running shake keeps its own callback for its own finish; this request is answered
    // now, so that whoever waits on it is not left waiting.
    CallIfDelegate(finishCallback);
    co_return;
  }
  // These fields are set before Init, which reads the loop count and strength from them.
  _loops = loop;
  _strength = strength;
  _isShaking = true;
  _finishCallback = std::move(finishCallback);
  Init();
}

void CScreenShakes::OnWake() {
  _tr = GetTransform();
}

void CScreenShakes::OnStart() {
  Init();
}

void CScreenShakes::Init() {
  // The transform is cached in OnWake; until then there is nothing to move.
  if (!_tr) return;
  _tweenSeq = TweenHelper::GetSequence(_tr.Get(), TweenHelper::ETweenType::ETT_Move);
  const engine::Ref<CScreenShakes> self(this);
  if (KECameraFollow* follow = _followCtrl.Get()) {
    // The strength does not apply to the follow offset: the offset itself is the step.
    auto progress = std::make_shared<float>(0.0f);
    const engine::Ref<KECameraFollow> held(follow);
    // A copy, so choosing another offset during the shake does not bend the running one.
    const Vector3 step = _offset;
    auto move = Tweens::To([progress] { return *progress; },
                           [progress](float value) { *progress = value; }, 1.0f, _duration);
    move->SetEase(Ease::Linear);
    _tweenSeq->Append(move);
    _tweenSeq->OnUpdate([held, progress, step] {
      // Progress runs from 0 to 1: a step of (0, 0.4, 0) at 0.5 gives an offset of (0, 0.2, 0).
      if (held) held->offset = step * *progress;
    });
    _tweenSeq->OnComplete([self, held] {
      // With yoyo loops an odd count ends at the far point, so the offset is put back to zero
      // explicitly.
      if (held) held->offset = Vector3{};
      if (self) self->_tweenSeq.reset();
    });
  } else {
    _begin = _tr->LocalPosition();
    const engine::Ref<engine::Transform> transform = _tr;
    // The resting place is captured by value for the completion step. From (1, 0, 0), an offset of
    // (0.1, 0, 0) at strength 2 moves to (1.2, 0, 0) and returns here at the end.
    const Vector3 rest = _begin;
    auto move = Tweens::ToVector3(
        [transform] { return transform ? transform->LocalPosition() : Vector3{}; },
        [transform](Vector3 position) {
          if (transform) transform->SetLocalPosition(position);
        },
        _begin + _offset * _strength, _duration);
    move->SetEase(Ease::Linear);
    _tweenSeq->Append(move);
    _tweenSeq->OnComplete([self, transform, rest] {
      if (transform) transform->SetLocalPosition(rest);
      if (self) self->_tweenSeq.reset();
    });
  }
  _tweenSeq->SetLoops(_loops, LoopType::Yoyo);
  // A loop count of -1 is endless and gets no finish step, so _isShaking stays set until Stop is
  // called.
  if (_loops != -1) {
    // A step left from an earlier start would end this shake too early.
    CancelInvoke(kFinishStep);
    // The delay counts from the start of the shake, not from its end: four loops of 0.1 s with a
    // delay of 0.5 s finish about 0.1 s after the movement.
    Invoke(kFinishStep, _finishDelayTime);
  }
  SetEnabled(true);
}

void CScreenShakes::OnFinish() {
  SetEnabled(false);
  // Cleared before the callback, so that a new shake requested from inside it is accepted.
  _isShaking = false;
  DoFinishCallback();
}

void CScreenShakes::DoStopTween() {
  if (_tweenSeq) {
    _tweenSeq->Kill(_finishLastAnim);
    _tweenSeq.reset();
  }
  // A finish step still pending belongs to the shake stopped here: left to run, it would call
  // the callback a second time and switch off a shake started after this stop.
  CancelInvoke(kFinishStep);
  SetEnabled(false);
  _isShaking = false;
  DoFinishCallback();
}

void CScreenShakes::DoFinishCallback() {
  CallIfDelegate(_finishCallback);
}

void CScreenShakes::CallIfDelegate(const std::any& callback) {
  // An empty any or another type gives null here, so requests without a callback pass through
  // quietly.
  if (const auto* delegate = std::any_cast<Callback>(&callback); delegate && *delegate) {
    (*delegate)(ObjectArray{});
  }
}

}  // namespace orvessa
