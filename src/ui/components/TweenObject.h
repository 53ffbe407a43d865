#pragma once

#include <functional>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// A scale pop of its own object that plays at every enable: from `_startScale` to `_endScale`
// over `_scaleTime` seconds, then the end action. Disabling stops the pop where it is and
// forgets the end action.
class TweenObject : public engine::Behaviour {
  ENGINE_COMPONENT(TweenObject)

 public:
  using Action = std::function<void()>;

  // Runs when a pop completes; cleared at every disable.
  void SetOnPlayEnd(Action action) { _onPlayEnd = std::move(action); }
  void Play();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Vector3 _startScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 _endScale{1.0f, 1.0f, 1.0f};
  float _scaleTime = 1.0f;
  Action _onPlayEnd;
};

}  // namespace orvessa
