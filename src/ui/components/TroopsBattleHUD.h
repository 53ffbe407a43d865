#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"

namespace engine {
class Camera;
class SceneObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace orvessa {

class Anim_NMove;
class Anim_NScale;
class Anim_Widget;

// A battle number (damage or skill text) on an interface label whose parent carries a
// UIFollowObject: each setter shows the text and plays the move tween from a start to an end
// position (then the scale tween and the animation group found on the same object); the end
// of the animation reports the follow id to the scripts. No work per frame.
class TroopsBattleHUD : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsBattleHUD)

 public:
  // Extra groups PlayAnimByWidget fades in (1 and 2).
  engine::Ref<Anim_Widget> anim_Widget1;
  engine::Ref<Anim_Widget> anim_Widget2;
  // Called with the follow id at the end of the number's animation.
  lua::LuaFunction animEndCallback;
  // Stored by SetCamera; nothing reads them.
  engine::Ref<engine::Camera> camera3D;
  engine::Ref<engine::Camera> cameraUI;

  // A number moving from (0, 0, 0) to `offset`.
  void SetAnimParam(int64_t id, engine::SceneObject* followObj, engine::Vector3 offset, float dur,
                    const std::string& showDamage);
  // A number moving from `sp` to `sp` + `offset`.
  void SetAnimParamHasSp(int64_t id, engine::SceneObject* followObj, engine::Vector3 sp,
                         engine::Vector3 offset, float dur, const std::string& showDamage);
  // A skill number at `pos`: from `offset_s` + pos to `offset_e` + pos (z of pos ignored),
  // placed at its start first, the label cleared before the text comes.
  void SetAnimParam_Skill(int64_t id, engine::SceneObject* followObj, engine::Vector3 offset_s,
                          engine::Vector3 offset_e, float dur, const std::string& showDamage,
                          engine::Vector3 pos);
  void SetColor(engine::Color color);
  // 1 fades in anim_Widget1, 2 anim_Widget2; other values do nothing.
  void PlayAnimByWidget(int32_t index);
  // Prepares the move tween on `go` for a shake 10 units up from its target's anchored
  // position; nothing plays.
  void SetHeroShake(engine::SceneObject* go);
  // The end of the number's animation (a message the move tween's completion calls in the
  // templates): with a callback set, the move tween's positions go back to zero, the callback
  // gets the follow id, and the id, the tweens and the callback are dropped.
  void OnBattleHUDEnd();
  void SetCamera(engine::Camera* cam3D, engine::Camera* camUI);

 private:
  // The part the setters share; `sp` and `ep` are the move tween's start and end.
  void Play(int64_t id, engine::SceneObject* followObj, engine::Vector3 sp, engine::Vector3 ep,
            float dur, const std::string& showDamage);
  void Cache();
  void ShowText(const std::string& text);

  engine::Ref<Anim_NMove> anim_NMove_;
  engine::Ref<Anim_NScale> anim_NScale_;
  engine::Ref<Anim_Widget> anim_Widget_;
  int64_t followID_ = 0;
  engine::Ref<engine::ui::RectTransform> rt_;
  engine::Ref<engine::ui::Text> tx_;
  engine::Vector2 tempAnc2_;
  engine::Vector3 tempAnc3_;
};

}  // namespace orvessa
