#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

class Anim_Widget;

// A box of widget groups: Begine shows the box and fades every group in, calls the script back
// after `duration1` and hides the box after `duration0` (in game time). A callback that has not
// run by the hide runs there, before the box hides.
class BattleAvatarBox : public engine::Behaviour {
  ENGINE_COMPONENT(BattleAvatarBox)

 public:
  // The groups faded in; made from the children's groups at start when left empty and there
  // are at least four children.
  std::vector<engine::Ref<Anim_Widget>> boxWidgets;

  void Begine(float duration0, float duration1, float duration2, const lua::LuaFunction& callback);
  // Shows the box and fades every group in, in list order.
  void DoStep0();
  void DoStep1() {}
  void DoStep2() {}
  // Deactivates the box.
  void Hide();
  // Stops the timer.
  void Over();

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnTick() override;

 private:
  void CallBack();

  bool isTimer_ = false;
  float timer_ = 0.0f;
  float duration0_ = 0.4f;
  float duration1_ = 1.0f;
  float duration2_ = 1.0f;
  int32_t step_ = 0;
  lua::LuaFunction callback_;
  bool isCallback_ = false;
};

}  // namespace orvessa
