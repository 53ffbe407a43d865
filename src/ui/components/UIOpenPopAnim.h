#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaFunction.h"
#include "ui/components/Anim_NScale.h"

namespace orvessa {

// The opening of a window: two scale pops, the second started by every completion of the
// first, and a script function called once the given delay and duration have passed in game
// time (timed by those two numbers alone, not by the pops).
class UIOpenPopAnim : public engine::Behaviour {
  ENGINE_COMPONENT(UIOpenPopAnim)

 public:
  engine::Ref<Anim_NScale> anim_NScale1;
  engine::Ref<Anim_NScale> anim_NScale2;
  // Shrunk to nothing on wake, with isStartRootUIZero, so the window opens from zero.
  engine::Ref<engine::Transform> animTragetTransform;
  // A script call is pending; `timer` counts the game time since it was asked for.
  bool bFlag = false;
  float timer = 0.0f;
  float delay = 0.0f;
  float duration = 0.0f;
  lua::LuaFunction luaFunction;
  bool isStartRootUIZero = true;

  // Drops a pending script call; without both scale components nothing more happens.
  // Otherwise the first pop plays (its completion starting the second pop) and the script
  // function (none for no call) is called delay + duration seconds of game time later.
  void DisplayUIPopAnim(float startScale1, float endScale1, float delayToAnim1,
                        float durationToAnim1, float startScale2, float endScale2,
                        float delayToAnim2, float durationToAnim2, float delay, float duration,
                        const lua::LuaFunction& luaFunction);
  // Drops the pending script call.
  void OverTimer();

 protected:
  void OnWake() override;
  void OnTick() override;
  void OnDestroy() override;
};

}  // namespace orvessa
