/*
 * Drives a floating battle text: it sets the content, places the text, starts the move, scale and
 * fade animations on its own object and reports the end to a Lua callback. The three SetAnimParam
 * variants differ in how they work out the start and end points and then share Play.
 * OnBattleHUDEnd, registered as a message, closes the run with the id that Play stored.
 */
#include "ui/components/TroopsBattleHUD.h"

#include <memory>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/UIFollowObject.h"

namespace orvessa {

const engine::TypeInfo& TroopsBattleHUD::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TroopsBattleHUD", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TroopsBattleHUD>(); });
    info.AddField(engine::MakeField("anim_Widget1", &TroopsBattleHUD::anim_Widget1))
        .AddField(engine::MakeField("anim_Widget2", &TroopsBattleHUD::anim_Widget2));
    info.AddMessage("OnBattleHUDEnd", &TroopsBattleHUD::OnBattleHUDEnd);
    return info;
  }();
  return type;
}

void TroopsBattleHUD::Cache() {
  // Looked up on first use instead of at waking, so the setters work before the object was ever
  // active. A reference that has died is looked up again.
  if (!rt_) rt_ = GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  if (!tx_) tx_ = GetSceneObject()->GetComponent<engine::ui::Text>();
}

void TroopsBattleHUD::ShowText(const std::string& text) {
  Cache();
  if (engine::ui::Text* label = tx_.Get()) label->SetText(text);
}

void TroopsBattleHUD::SetAnimParam(int64_t id, engine::SceneObject* followObj,
                                   engine::Vector3 offset, float dur,
                                   const std::string& showDamage) {
  // Starting from zero, the offset is itself the end point.
  Play(id, followObj, engine::Vector3(0.0f, 0.0f, 0.0f), offset, dur, showDamage);
}

void TroopsBattleHUD::SetAnimParamHasSp(int64_t id, engine::SceneObject* followObj,
                                        engine::Vector3 sp, engine::Vector3 offset, float dur,
                                        const std::string& showDamage) {
  // Here the offset counts from the start: from (0, 20, 0) with (0, 50, 0) the move ends at (0,
  // 70, 0).
  Play(id, followObj, sp, sp + offset, dur, showDamage);
}

void TroopsBattleHUD::SetAnimParam_Skill(int64_t id, engine::SceneObject* followObj,
                                         engine::Vector3 offset_s, engine::Vector3 offset_e,
                                         float dur, const std::string& showDamage,
                                         engine::Vector3 pos) {
  // Blanks the old content before the text is moved; it also fills the cached rectangle used
  // below.
  ShowText(std::string());
  tempAnc2_ = engine::Vector2(pos.x, pos.y);
  tempAnc3_ = engine::Vector3(pos.x, pos.y, 0.0f);
  const engine::Vector3 sp = offset_s + tempAnc3_;
  const engine::Vector3 ep = offset_e + tempAnc3_;
  if (engine::ui::RectTransform* rect = rt_.Get()) {
    // Sets x as well, because Play writes only y, and that only when there is a living object to
    // follow.
    rect->SetAnchoredPosition(engine::Vector2(sp.x, sp.y));
  }
  Play(id, followObj, sp, ep, dur, showDamage);
}

void TroopsBattleHUD::Play(int64_t id, engine::SceneObject* followObj, engine::Vector3 sp,
                           engine::Vector3 ep, float dur, const std::string& showDamage) {
  Cache();
  // Script calls below may destroy this component.
  const engine::Ref<TroopsBattleHUD> self(this);
  engine::Transform* parent = GetTransform()->GetParent();
  UIFollowObject* follower =
      parent ? parent->GetSceneObject()->GetComponent<UIFollowObject>() : nullptr;
  if (followObj && followObj->IsAlive()) {
    // Brings the parent's follower up to date before this text is placed beneath it.
    if (follower) follower->PulseUpdate();
    if (!self) return;
    if (engine::ui::RectTransform* rect = rt_.Get()) {
      // x is kept, so texts placed side by side stay apart.
      rect->SetAnchoredPosition(engine::Vector2(rect->GetAnchoredPosition().x, sp.y));
    }
    ShowText(showDamage);
    // Stored only with a living followed object; otherwise the id of the previous run, or 0 after
    // a finished one, is what the end reports.
    followID_ = id;
  } else {
    // Stops the parent from following an object that is gone; the text is still shown and
    // animated.
    if (follower) follower->target = nullptr;
    ShowText(showDamage);
  }

  engine::SceneObject* own = GetSceneObject();
  // Fetched on each run, since OnBattleHUDEnd drops the move and scale references.
  anim_NMove_ = own->GetComponent<Anim_NMove>();
  anim_NScale_ = own->GetComponent<Anim_NScale>();
  anim_Widget_ = own->GetComponent<Anim_Widget>();
  if (Anim_NMove* move = anim_NMove_.Get()) {
    // Start, end and duration have to be in place before PlayAnim. Activating comes in between, so
    // the animation starts on an active object.
    move->StartPos = sp;
    move->EndPos = ep;
    move->Duration = dur;
    own->SetActive(true);
    // Activation may run other components' code, so the check is repeated after each such call,
    // before a member is touched again.
    if (!self) return;
    move->PlayAnim();
    if (!self) return;
  }
  if (Anim_NScale* scale = anim_NScale_.Get()) {
    scale->PlayAnim();
    if (!self) return;
  }
  if (Anim_Widget* group = anim_Widget_.Get()) group->FadeIn();
}

void TroopsBattleHUD::SetColor(engine::Color color) {
  Cache();
  if (engine::ui::Text* label = tx_.Get()) label->SetColor(color);
}

void TroopsBattleHUD::PlayAnimByWidget(int32_t index) {
  // Indexes count from 1; other values, or an unset group, do nothing.
  Anim_Widget* group = index == 1 ? anim_Widget1.Get() : index == 2 ? anim_Widget2.Get() : nullptr;
  if (group) group->FadeIn();
}

void TroopsBattleHUD::SetHeroShake(engine::SceneObject* go) {
  if (!go || !go->IsAlive()) return;
  auto* move = go->GetComponent<Anim_NMove>();
  // The move may act on another object than its own, so the position is read from its target.
  engine::Transform* target = move ? move->Target() : nullptr;
  auto* rect =
      target ? target->GetSceneObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return;
  const engine::Vector2 at = rect->GetAnchoredPosition();
  move->StartPos = engine::Vector3(at.x, at.y, 0.0f);
  // Sets up a rise of 10 units from the present position: from (5, 30) to (5, 40). The move is
  // only prepared here, not played.
  move->EndPos = engine::Vector3(at.x, at.y + 10.0f, 0.0f);
}

void TroopsBattleHUD::OnBattleHUDEnd() {
  // With no callback set, the id and the references keep their values.
  if (animEndCallback.IsEmpty()) return;
  if (Anim_NMove* move = anim_NMove_.Get()) {
    move->StartPos = engine::Vector3(0.0f, 0.0f, 0.0f);
    move->EndPos = engine::Vector3(0.0f, 0.0f, 0.0f);
  }
  // A local copy keeps the function valid during the call, even if the script replaces the member
  // or destroys this component.
  const lua::LuaFunction callback = animEndCallback;
  const engine::Ref<TroopsBattleHUD> self(this);
  callback.Call({lua::Value(followID_)});
  if (!self) return;
  followID_ = 0;
  anim_NMove_ = nullptr;
  anim_NScale_ = nullptr;
  // The callback serves one end only, so the next run needs it assigned again once this call has
  // returned.
  animEndCallback = lua::LuaFunction();
}

void TroopsBattleHUD::SetCamera(engine::Camera* cam3D, engine::Camera* camUI) {
  camera3D = cam3D;
  cameraUI = camUI;
}

}  // namespace orvessa
