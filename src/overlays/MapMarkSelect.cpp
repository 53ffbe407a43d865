/*
 * Runs the selection circle from opening to hidden. DoAnim takes the values of a new selection,
 * sets size and colour and starts the opening look; Hide starts the closing look and arms a
 * countdown. OnFixedStep turns the ring, copies the followed object's position and advances that
 * countdown until the callback runs. The flag bOff ties these together: it blocks a second hide
 * and tells DoAnim that there is one to cancel.
 */
#include "overlays/MapMarkSelect.h"

#include <memory>
#include <utility>

#include "overlays/MapMarkMgr.h"
#include "overlays/MapMarkParts.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& MapMarkSelect::StaticType() {
  // The fields and the message are added inside the initializer, which runs once, so no caller can
  // get a half-filled type.
  static const engine::TypeInfo type = [] {
    using M = MapMarkSelect;
    engine::TypeInfo info("MapMarkSelect", &LodScale::StaticType(),
                          [] { return std::make_unique<M>(); });
    info.AddField(engine::MakeField("circle", &M::circle))
        .AddField(engine::MakeField("c1", &M::c1))
        .AddField(engine::MakeField("c2", &M::c2))
        .AddField(engine::MakeField("Anim_Widget_On", &M::Anim_Widget_On))
        .AddField(engine::MakeField("Anim_Widget_Off", &M::Anim_Widget_Off))
        .AddField(engine::MakeField("baseDist", &M::baseDist))
        .AddField(engine::MakeField("rotateValue", &M::rotateValue))
        .AddField(engine::MakeField("sortingOrder", &M::sortingOrder))
        .AddField(engine::MakeField("offTimeLimit", &M::offTimeLimit));
    info.AddMessage("OnAnimOver", &M::OnAnimOver);
    return info;
  }();
  return type;
}

void MapMarkSelect::OnEnable() {
  // Set on each enabling, before UpdateLod can fetch a curve by this type.
  _curveType = ZoomCurveType::AllUIScaleCurve;
  const engine::Transform& own = *GetTransform();
  if (!circle) circle = own.Find("circle");
  map_mark_parts::FindRenderer(c1, own, "circle/c1");
  map_mark_parts::FindRenderer(c2, own, "circle/c2");
}

void MapMarkSelect::DoAnim(float diameter, float distance, int32_t relationType, int32_t order,
                           float offTime) {
  if (Anim_Widget* on = Anim_Widget_On.Get()) on->StopAllAnim(false);
  // The closing look is stopped too, because an opening may interrupt a running hide.
  if (Anim_Widget* off = Anim_Widget_Off.Get()) off->StopAllAnim(false);
  if (engine::Transform* ring = circle.Get()) ring->SetLocalScale(engine::Vector3::One());
  if (bOff) {
    // A new opening cancels the hide: its callback never runs.
    bOff = false;
    offTimer = 0.0f;
    offCallback = nullptr;
  }
  cfgDiameter = diameter;
  baseDist = distance;
  relation = relationType;
  sortingOrder = order;
  offTimeLimit = offTime;
  // The size is settled here for the whole showing: the UpdateLod call below only fills the curve
  // cache.
  GetTransform()->SetLocalScale(engine::Vector3::One() * GetScale(cfgDiameter));
  SetColor(relation);
  UpdateLod();
  if (Anim_Widget* on = Anim_Widget_On.Get()) on->FadeIn();
  // With -1 the sprites keep their present order, which after a hide is the -1 that Hide gave
  // them.
  if (sortingOrder != -1) {
    if (engine::SpriteRenderer* sprite = c1.Get()) sprite->SetSortingOrder(sortingOrder);
    if (engine::SpriteRenderer* sprite = c2.Get()) sprite->SetSortingOrder(sortingOrder);
  }
}

void MapMarkSelect::DoAnimOff() {
  if (Anim_Widget* on = Anim_Widget_On.Get()) on->StopAllAnim(false);
  // Without a closing widget nothing plays, yet a hide still waits out its time, as the countdown
  // does not depend on the look.
  if (Anim_Widget* off = Anim_Widget_Off.Get()) {
    off->StopAllAnim(false);
    off->FadeIn();
  }
}

void MapMarkSelect::DoFollow(engine::SceneObject* target) {
  followObj = target;
}

void MapMarkSelect::Hide(Callback callback) {
  // The first hide keeps its callback and its elapsed time; a second call does not extend it.
  if (bOff) return;
  offCallback = std::move(callback);
  offTimer = 0.0f;
  bOff = true;
  DoAnimOff();
  followObj = nullptr;
  sortingOrder = -1;
  if (engine::SpriteRenderer* sprite = c1.Get()) sprite->SetSortingOrder(-1);
  if (engine::SpriteRenderer* sprite = c2.Get()) sprite->SetSortingOrder(-1);
}

void MapMarkSelect::SetColor(int32_t relationType) {
  const engine::Color color = MapMarkMgr::GetSelectCircleColorByRelation(relationType);
  if (engine::SpriteRenderer* sprite = c1.Get()) sprite->SetColor(color);
  if (engine::SpriteRenderer* sprite = c2.Get()) sprite->SetColor(color);
}

float MapMarkSelect::GetScale(float diameter) const {
  // The curve is read at the diameter, not at the camera distance, and gives 1 when it cannot be
  // found.
  return map_mark_parts::CurveAt(ZoomCurveType::MapBuildSelectEffect, diameter,
                                 "MapMarkSelect.GetScale");
}

void MapMarkSelect::UpdateLod() {
  // The returned value is ignored on purpose: the call matters for filling m_curve.
  if (!m_curve) map_mark_parts::CurveAtSight(m_curve, _curveType, "MapMarkSelect.UpdateLod");
}

void MapMarkSelect::OnFixedStep() {
  const float step = engine::Time::FixedDeltaTime();
  if (engine::Transform* ring = circle.Get()) {
    ring->Rotate(engine::Vector3(0.0f, 0.0f, rotateValue * step), engine::Space::Self);
  }
  if (const engine::SceneObject* target = followObj.Get()) {
    // The position is copied in world space and without rotation or scale. When there is no
    // target, the mark stays where it last stood.
    GetTransform()->SetPosition(target->GetTransform()->Position());
  }
  if (!bOff) return;
  offTimer += step;
  // With a limit of 0.5 and steps of 0.25 seconds the hide ends on the second step; a limit of 0
  // or less ends it on the first.
  if (offTimer < offTimeLimit) return;
  // The callback runs once; the hide ends after it, so a Hide inside the callback is dropped.
  const Callback callback = std::move(offCallback);
  // A moved-from std::function has an unspecified content, so it is emptied explicitly. Running
  // the local copy also lets the callback call DoAnim, which clears the member, without destroying
  // the function being run.
  offCallback = nullptr;
  if (callback) callback();
  bOff = false;
}

}  // namespace orvessa
