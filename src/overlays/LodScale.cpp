#include "overlays/LodScale.h"

#include <memory>

#include "camera/ZoomCurveDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LodScale::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodScale", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<LodScale>(); });
    info.AddField(engine::MakeField("curveType", &LodScale::curveType));
    return info;
  }();
  return type;
}

void LodScale::OnWake() {
  baseScale = GetTransform()->LocalScale();
  appliedScale = baseScale;
}

void LodScale::UpdateLod() {
  if (!ZoomCurveDefine::Instance()) {
    engine::Debug::LogError("LodScale.UpdateLod: there is no ZoomCurveDefine, the scale stays.");
    return;
  }
  engine::Transform& transform = *GetTransform();
  if (!transform.LocalScale().Equals(appliedScale)) baseScale = transform.LocalScale();
  const float value = ZoomCurveDefine::GetValue(static_cast<int32_t>(curveType), 1.0f);
  appliedScale = baseScale * value;
  transform.SetLocalScale(appliedScale);
}

}  // namespace orvessa
