#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/lua/Delegate.h"
#include "core/lua/ObjectArray.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/tween/Sequence.h"

namespace orvessa {

class KECameraFollow;

// Shakes the view for hits and explosions: one short linear move of its own transform away from
// where it rests and back (yoyo loops), or, with a camera-follow component set, the same move of
// that component's offset. The static members act on the component constructed last; the
// scripts call them. A finite shake counts as finished `_finishDelayTime` seconds of game time
// after it started, an endless one (loop -1) when it is stopped. Main thread only.
//
// Scene fields: "_offset", "_offsetList", "_followCtrl", "_duration", "_finishDelayTime",
// "_finishLastAnim".
class CScreenShakes : public engine::Behaviour {
  ENGINE_COMPONENT(CScreenShakes)

 public:
  // The only finish callback that is ever called: the program's delegate taking an object
  // array. It is called with an empty array.
  using Callback = Delegate<void(const ObjectArray&)>;

  CScreenShakes();
  ~CScreenShakes() override;
  CScreenShakes(const CScreenShakes&) = delete;
  CScreenShakes& operator=(const CScreenShakes&) = delete;

  // The component the static members act on: the one constructed last, none once it is gone.
  static inline CScreenShakes* _instance = nullptr;

  // One shake step: its direction and size.
  engine::Vector3 _offset;
  // The offsets Play picks by index.
  std::vector<engine::Vector3> _offsetList{engine::Vector3{1.0f, 0.0f, 0.0f},
                                           engine::Vector3{0.0f, 1.0f, 0.0f},
                                           engine::Vector3{0.0f, 0.0f, 1.0f}};
  // When set, shakes move this component's offset instead of the transform.
  engine::Ref<KECameraFollow> _followCtrl;

  // Picks `_offsetList[index]` as the offset when the index is in the list (else keeps the
  // offset), then shakes at once with that strength and loop count, without a callback.
  static void Play(float strength, int32_t index, int32_t loop);
  // Shakes after `delay` seconds of game time: strength 1 and 1 loop unless given. The callback
  // may be any value; only a Callback is called.
  static void Play(const std::any& finishCallback, float delay, float strength = 1.0f,
                   int32_t loop = 1);
  // Stops the running shake of the instance.
  static void Stop();
  // Later shakes of the instance move this follow component's offset.
  static void SetCameraFollowCtrl(KECameraFollow* followCtrl);

  // The shake request as a routine: waits out the delay, then starts the shake unless one is
  // running; a request refused that way calls its own callback at once and starts nothing.
  engine::Routine DoShakes(std::any finishCallback, float delay, float strength, int32_t loop);
  // Kills the running move (completing it when `_finishLastAnim` is set), ends the shake and
  // calls its finish callback. The pending finish step is cancelled with it.
  void DoStopTween();
  // Calls the finish callback when it is a Callback.
  void DoFinishCallback();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Starts `DoShakes` on this component; nothing calls it.
  void PlayImp(const std::any& finishCallback, float delay, float strength, int32_t loop);
  // Builds and starts the move for the current settings and schedules the finish step.
  void Init();
  void OnFinish();
  static void CallIfDelegate(const std::any& callback);

  engine::Vector3 _begin;
  std::any _finishCallback;
  int32_t _loops = 1;
  bool _isShaking = false;
  float _strength = 1.0f;
  float _finishDelayTime = 0.2f;
  float _duration = 0.03f;
  bool _finishLastAnim = false;
  engine::Ref<engine::Transform> _tr;
  std::shared_ptr<engine::tween::Sequence> _tweenSeq;
};

}  // namespace orvessa
