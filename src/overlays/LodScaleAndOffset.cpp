/*
 * Turns the sight distance into a uniform scale and a one-axis offset, each read from its own zoom
 * curve through LodCurves. OnWake fetches the transform and the billboard that UpdateLod works on,
 * so it has to run first. UpdateLod writes the scale before the offset, and a failed lookup ends
 * the update at that point.
 */
#include "overlays/LodScaleAndOffset.h"

#include <memory>
#include <optional>

#include "camera/SightManager.h"
#include "overlays/LodCurves.h"
#include "overlays/SelfBillboardComp.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

constexpr const char* kLodScaleAndOffsetWho = "LodScaleAndOffset.UpdateLod";

}  // namespace

const engine::TypeInfo& LodScaleAndOffset::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodScaleAndOffset", &LodBase::StaticType(),
                          [] { return std::make_unique<LodScaleAndOffset>(); });
    info.AddField(engine::MakeField("_curveScale", &LodScaleAndOffset::_curveScale))
        .AddField(engine::MakeField("_curveOffset", &LodScaleAndOffset::_curveOffset))
        .AddField(engine::MakeField("offsetYAsix", &LodScaleAndOffset::offsetYAsix))
        .AddField(engine::MakeField("scaleRate", &LodScaleAndOffset::scaleRate))
        .AddField(engine::MakeField("offsetRate", &LodScaleAndOffset::offsetRate));
    return info;
  }();
  return type;
}

void LodScaleAndOffset::OnWake() {
  trans = GetTransform();
  // Looked up only here: a billboard added to the object after waking is not noticed, and the
  // offset then goes straight to the transform.
  billboard = GetSceneObject()->GetComponent<SelfBillboardComp>();
}

void LodScaleAndOffset::UpdateLod() {
  engine::Transform* own = trans.Get();
  if (!SightManager::Instance() || !own) return;
  if (_curveScale != ZoomCurveType::None) {
    const std::optional<float> value = LodCurves::Value(_curveScale, 1.0f, kLodScaleAndOffsetWho);
    // An empty result is a failure, not the fallback 1, and it skips the offset below as well.
    if (!value) return;
    // A curve value of 0.8 with a scaleRate of 1.5 gives a uniform scale of 1.2.
    own->SetLocalScale(engine::Vector3::One() * (*value * scaleRate));
  }
  if (_curveOffset == ZoomCurveType::None) return;
  const std::optional<float> value = LodCurves::Value(_curveOffset, 1.0f, kLodScaleAndOffsetWho);
  if (!value) return;
  const float offset = *value * offsetRate;
  // Starts from the current position so that the other two axes keep their values. The offset
  // replaces the chosen axis instead of being added to it, so repeated updates do not pile up.
  engine::Vector3 position = own->LocalPosition();
  (offsetYAsix ? position.y : position.z) = offset;
  if (SelfBillboardComp* placer = billboard.Get(); placer && placer->IsEnabled()) {
    placer->SetPos(position);
  } else {
    own->SetLocalPosition(position);
  }
}

void LodScaleAndOffset::ChangeCurve(ZoomCurveType newCurve, int index) {
  if (!LodCurves::IsCurveType(newCurve, "LodScaleAndOffset.ChangeCurve", GetName())) return;
  (index == 2 ? _curveOffset : _curveScale) = newCurve;
}

}  // namespace orvessa
