#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/tween/Sequence.h"
#include "ui/components/CWidget.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// A widget that moves its own object with tweens built in code: a fall, a pop and fall along a
// parabola, or a move to a world point after a delay; it also reports numbered events to one
// action. It holds one current sequence, killed (never completed) when the widget is disabled;
// a pending delayed move is not, and still runs when its time comes.
class CTweenWidget : public CWidget {
  ENGINE_COMPONENT(CTweenWidget)

 public:
  using PopEventCallback = std::function<void(engine::SceneObject*, int32_t)>;

  // Always false.
  ORVESSA_PROPERTY bool FinishLastAnim() const { return false; }
  // The layer set on the object and its descendants at every enable; -1 for none.
  void SetOriginalLayer(int32_t layer) { _originalLayer = layer; }
  // Stored for the scripts; nothing here reads it.
  ORVESSA_PROPERTY engine::Vector3 TargetPos() const { return targetPos_; }
  void SetTargetPos(engine::Vector3 position) { targetPos_ = position; }

  // Kills the current sequence without completing it.
  void DoStopTween();
  // Makes `sequence` the current one, so that a stop or a disable kills it.
  void DoKeepTween(const std::shared_ptr<engine::tween::Sequence>& sequence);
  // A linear local move from where the object is to `to`; none for a duration of 0 or less.
  // `from` is not used.
  std::shared_ptr<engine::tween::Sequence> DoFallDown(float duration, engine::Vector3 from,
                                                      engine::Vector3 to);
  // A parabola from `from` to `to` whose vertical speed changes by upDamp a second each
  // second, towards the target's side; none for a duration of 0 or less.
  std::shared_ptr<engine::tween::Sequence> DoPopAndFall(float duration, engine::Vector3 from,
                                                        engine::Vector3 to, float upDamp);
  // After `delay` seconds of game time, a linear world move to `endPos` (or, with a duration of
  // 0 or less, a jump there); a delayed move still pending is cancelled. `from` is not used.
  void AddTweenTo(engine::Vector3 from, engine::Vector3 endPos, float duration, float delay);
  void SetEventCallback(PopEventCallback callback) { _onPopEventCallback = std::move(callback); }
  // Calls the event action, when set, with the widget's object and `evtId`.
  void DoPopEvent(int32_t evtId);
  void Resort() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The end of a sequence: the current one is killed (not completed) and cleared.
  void KillCurrent();
  std::shared_ptr<engine::tween::Sequence> NewMoveSequence() const;

  engine::Ref<engine::Transform> _tr;
  std::shared_ptr<engine::tween::Sequence> _tweenSeq;
  int32_t _originalLayer = -1;
  engine::Vector3 targetPos_;
  engine::RoutineHandle _coroutDelayTween;
  PopEventCallback _onPopEventCallback;
};

}  // namespace orvessa
