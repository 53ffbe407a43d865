/*
 * Places an object's local y and z from two zoom curves each time UpdateLod runs. OnWake has to
 * store the transform first, since UpdateLod does nothing without it. ChangeCurve only swaps which
 * curve will be read.
 */
#include "overlays/LodOffsetYZ.h"

#include <memory>
#include <optional>

#include "camera/SightManager.h"
#include "overlays/LodCurves.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

constexpr const char* kLodOffsetYZWho = "LodOffsetYZ.UpdateLod";

}  // namespace

const engine::TypeInfo& LodOffsetYZ::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodOffsetYZ", &LodBase::StaticType(),
                          [] { return std::make_unique<LodOffsetYZ>(); });
    info.AddField(engine::MakeField("_curveOffsetY", &LodOffsetYZ::_curveOffsetY))
        .AddField(engine::MakeField("_curveOffsetZ", &LodOffsetYZ::_curveOffsetZ))
        .AddField(engine::MakeField("offsetRate", &LodOffsetYZ::offsetRate));
    return info;
  }();
  return type;
}

void LodOffsetYZ::OnWake() {
  trans = GetTransform();
}

void LodOffsetYZ::UpdateLod() {
  engine::Transform* own = trans.Get();
  if (!SightManager::Instance() || !own) return;
  const bool moveY = _curveOffsetY != ZoomCurveType::None;
  const bool moveZ = _curveOffsetZ != ZoomCurveType::None;
  if (!moveY && !moveZ) return;
  engine::Vector3 position = own->LocalPosition();
  if (moveY) {
    const std::optional<float> value = LodCurves::Value(_curveOffsetY, 1.0f, kLodOffsetYZWho);
    if (!value) return;
    // The result replaces the old coordinate and is not added to it: a curve value of 2 with an
    // offsetRate of 0.5 gives a local y of 1.
    position.y = *value * offsetRate;
  }
  if (moveZ) {
    const std::optional<float> value = LodCurves::Value(_curveOffsetZ, 1.0f, kLodOffsetYZWho);
    // Leaving here also drops a y already worked out, so the object does not end up with one axis
    // moved and the other not.
    if (!value) return;
    position.z = *value * offsetRate;
  }
  own->SetLocalPosition(position);
}

void LodOffsetYZ::ChangeCurve(ZoomCurveType newCurve, int index) {
  // A refused number leaves both curves as they were.
  if (!LodCurves::IsCurveType(newCurve, "LodOffsetYZ.ChangeCurve", GetName())) return;
  (index == 2 ? _curveOffsetZ : _curveOffsetY) = newCurve;
}

}  // namespace orvessa
