/*
 * Finds and tints the sprites of a land selection, starts its animation widgets and turns its ring
 * at a steady rate. Enabling looks up the parts, and the colour and rotation code then works
 * through those references, passing over missing ones. Opening, colouring and closing are separate
 * calls, and closing only starts a widget.
 */
#include "overlays/MapSelectEmptyLand.h"

#include <memory>

#include "overlays/MapMarkMgr.h"
#include "overlays/MapMarkParts.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& MapSelectEmptyLand::StaticType() {
  static const engine::TypeInfo type = [] {
    using M = MapSelectEmptyLand;
    engine::TypeInfo info("MapSelectEmptyLand", &LodScale::StaticType(),
                          [] { return std::make_unique<M>(); });
    info.AddField(engine::MakeField("circle", &M::circle))
        .AddField(engine::MakeField("c1", &M::c1))
        .AddField(engine::MakeField("c2", &M::c2))
        .AddField(engine::MakeField("c3", &M::c3))
        .AddField(engine::MakeField("a1", &M::a1))
        .AddField(engine::MakeField("Anim_Widget_On", &M::Anim_Widget_On))
        .AddField(engine::MakeField("Anim_Widget_Arrow", &M::Anim_Widget_Arrow))
        .AddField(engine::MakeField("Anim_Widget_Off", &M::Anim_Widget_Off))
        .AddField(engine::MakeField("baseDist", &M::baseDist))
        .AddField(engine::MakeField("rotateValue", &M::rotateValue));
    info.AddMessage("OnAnimOver", &M::OnAnimOver);
    return info;
  }();
  return type;
}

void MapSelectEmptyLand::OnEnable() {
  // GetScale names its own curve and does not read this one.
  _curveType = ZoomCurveType::AllUIScaleCurve;
  const engine::Transform& own = *GetTransform();
  if (!circle) circle = own.Find("circle");
  map_mark_parts::FindRenderer(c1, own, "circle/c1");
  map_mark_parts::FindRenderer(c2, own, "circle/c2");
  map_mark_parts::FindRenderer(c3, own, "c3");
  map_mark_parts::FindRenderer(a1, own, "a1");
  // The inner disc and the arrow start invisible, the arrow in the disc's colour.
  if (engine::SpriteRenderer* disc = c3.Get()) {
    engine::Color color = disc->GetColor();
    // Only the alpha changes, so the disc keeps its tint: (1, 0.5, 0, 1) becomes (1, 0.5, 0, 0).
    color.a = 0.0f;
    disc->SetColor(color);
    // Nested here because the disc is the source of the colour; without a disc the arrow keeps its
    // own colour and alpha.
    if (engine::SpriteRenderer* arrow = a1.Get()) arrow->SetColor(color);
  }
}

void MapSelectEmptyLand::DoAnim() {
  UpdateLod();
  if (Anim_Widget* on = Anim_Widget_On.Get()) on->FadeIn();
  if (Anim_Widget* arrow = Anim_Widget_Arrow.Get()) arrow->FadeIn();
}

void MapSelectEmptyLand::DoAnimOff() {
  if (Anim_Widget* off = Anim_Widget_Off.Get()) off->FadeIn();
}

void MapSelectEmptyLand::Hide(const Callback& /*callback*/) {
  DoAnimOff();
}

void MapSelectEmptyLand::SetColor(int32_t relation) {
  const engine::Color color = MapMarkMgr::GetSelectCircleColorByRelation(relation);
  // c3 and a1 are left out, since an opaque colour on them would undo the zero alpha given in
  // OnEnable.
  if (engine::SpriteRenderer* sprite = c1.Get()) sprite->SetColor(color);
  if (engine::SpriteRenderer* sprite = c2.Get()) sprite->SetColor(color);
}

float MapSelectEmptyLand::GetScale(float cfgDiameter) const {
  return map_mark_parts::CurveAt(ZoomCurveType::MapBuildSelectEffect, cfgDiameter,
                                 "MapSelectEmptyLand.GetScale");
}

void MapSelectEmptyLand::OnFixedStep() {
  if (engine::Transform* ring = circle.Get()) {
    // Scaling by the fixed step keeps the speed independent of the step rate: at 10 degrees per
    // second and a step of 0.02 s, each call adds 0.2 degrees about the ring's own z axis.
    ring->Rotate(engine::Vector3(0.0f, 0.0f, rotateValue * engine::Time::FixedDeltaTime()),
                 engine::Space::Self);
  }
}

}  // namespace orvessa
