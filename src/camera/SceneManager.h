#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class LuaBehaviour;

// The scene input dispatcher on the scene object "SceneManager": it hands map gestures to the
// camera, the scene script and the registered gesture handlers. Here: the dispatcher as the
// zoom-level manager reaches it, with the scene script it forwards level changes to. Instance()
// is the dispatcher that woke while no live one existed; it reads none once that one is
// destroyed, and the next dispatcher to wake takes the place. Main thread only.
class SceneManager : public engine::Behaviour {
  ENGINE_COMPONENT(SceneManager)

 public:
  // The live dispatcher, or none.
  static SceneManager* Instance();

  // The delayed-tap filter: on or off, and the frame duration (seconds of scaled game time) from
  // which a frame counts as delayed. The world configuration sets both.
  static inline bool EnableIgnoreDelayTap = true;
  static inline float IgnoreDelayTapTime = 0.09f;

  // Binds the scene script behaviour of the own scene object (none when it has none).
  void UpdateLuaBehaviour();
  // Binds the given behaviour (none unbinds).
  void SetLuaBehaviour(LuaBehaviour* behaviour);
  // The bound scene script behaviour, or none.
  LuaBehaviour* luaBehaviour() const;

  // A zoom-level change: the scene script's "OnLodChanged"(table, oldLv, newLv) when a behaviour
  // is bound and its script has the function.
  void OnLodChanged(int oldLv, int newLv);

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  engine::Ref<LuaBehaviour> _luaBehaviour;

  static inline engine::Ref<SceneManager> instance;
};

}  // namespace orvessa
