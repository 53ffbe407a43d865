#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace orvessa {

class Anim_NFade;
class Anim_NFadeAll;

// The pointer of a battle avatar: a line (the first child of the first child) that grows to a
// length, turns to a direction the shorter way with its head (the line's first child) kept
// upright, and fades in. The first child is hidden for 0.2 s after every enable; a turn begun
// in that time is completed at its end. The turn steps a fixed angle per frame computed for 30
// frames a second, and is snapped to its target when its duration has passed.
class BattleAvatarMove : public engine::Behaviour {
  ENGINE_COMPONENT(BattleAvatarMove)

 public:
  // The line and its head; found under the first child at start when left empty.
  engine::Ref<engine::ui::RectTransform> lineRT;
  engine::Ref<engine::ui::RectTransform> headRT;
  // SetAvatarFade plays these three when all are set.
  engine::Ref<Anim_NFade> anim_NFadeIn1;
  engine::Ref<Anim_NFade> anim_NFadeIn2;
  engine::Ref<Anim_NFadeAll> anim_NFadeAllIn;
  // Objects whose image (or else text) InitAvatarFade clears and SetAvatarFade shows at once.
  std::vector<engine::Ref<engine::SceneObject>> needFadeObj;

  // Resets the grown length and the growth clock, stores the three values, and grows the line
  // to `len` over `duration` only when len > 0, headToPos is not (0, 0) and duration > 0;
  // `callback` runs when the growth ends.
  void Begine(float len, engine::Vector2 headToPos, const lua::LuaFunction& callback,
              float duration);
  // Turns the line from its current world angles to `toDire` (z the shorter way) within
  // `duration` seconds; `callback` runs when the turn ends.
  void RotateDire(engine::Vector3 toDire, const lua::LuaFunction& callback, float duration);
  // Stops a turn where it is, without its callback.
  void OverRotateDire();
  // Stops the growth and drops its callback.
  void Over();
  void InitAvatarFade();
  void SetAvatarFade(float bDuration, float bDaley);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;

 private:
  engine::Transform* FirstChild() const;
  // Sets the line's world rotation (when there is a line).
  void SetLineRotation(const engine::Vector3& euler);
  void FinishRotate();
  void ResetRotate();
  void StepGrowth(float dt);
  void StepRotate(float dt);
  // Every present fade object's image, or else text, gets `alpha`.
  void SetFadeAlpha(float alpha);

  float len_ = 0.0f;
  engine::Vector2 headToPos_;
  bool isTimer_ = false;
  float timer_ = 0.0f;
  float duration_ = 0.0f;
  lua::LuaFunction callback_;
  bool delayDisplay_ = true;
  float delayDisplayTimer_ = 0.0f;
  engine::Vector2 tempLineVec2_;
  float tempLineLen_ = 0.0f;
  lua::LuaFunction rdCallback_;
  float rdDuration_ = 1.0f;
  engine::Vector3 rdFromDire_;
  engine::Vector3 rdToDire_;
  engine::Vector3 tempHeadAngle_;
  bool rdTimeFlag_ = false;
  float rdTimer_ = 0.0f;
  bool m_isPassZero_ = false;
  bool m_isClockwise_ = false;
  float rdRaTe_ = 0.02f;
};

}  // namespace orvessa
