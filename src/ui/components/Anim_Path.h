#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/TweenKinds.h"

namespace orvessa {

// Moves a transform along a path of points: a play stops every tween of the transform, puts
// it on the first point and runs one path tween through all of them (world or local
// positions), once with a completion call, or for ever when looping (then the completion never
// comes). A play without points does nothing but a warning line.
class Anim_Path : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_Path)

 public:
  using Callback = std::function<void()>;

  // The transform moved; none means the component's own.
  engine::Ref<engine::Transform> target;
  // Plays once at the start.
  bool PlayOnStart = true;
  // Loops without end, by AnimLoopType.
  bool LoopThisAnim = false;
  engine::tween::LoopType AnimLoopType = engine::tween::LoopType::Restart;
  // World positions instead of local ones.
  bool UseWorldPos = false;
  // Seconds of one run along the path.
  float Duration = 1.0f;
  engine::tween::PathType Pathtype = engine::tween::PathType::CatmullRom;
  // Goes back to the first point at the end of the run.
  bool ClosePath = false;
  std::vector<engine::Vector3> Paths;
  // Called when a run ends; the play takes the one set at that moment.
  Callback completeCallBack;

  void Play();
  // Replaces completeCallBack for the next plays (an empty callback clears it).
  void SetOnComplete(Callback callback);

 protected:
  void OnStart() override;
};

}  // namespace orvessa
