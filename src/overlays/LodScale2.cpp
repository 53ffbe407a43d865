#include "overlays/LodScale2.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "camera/CurveJson.h"
#include "camera/SightManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/SerializationContext.h"

namespace orvessa {

namespace {

// "_curve": a curve entry, or null for none; a value that is no curve entry is a load error
// naming the reason, and the field keeps its curve.
engine::FieldInfo LodScale2CurveField() {
  engine::FieldInfo info;
  info.name = "_curve";
  info.read = [](engine::Component& component, const nlohmann::json& value,
                 engine::SerializationContext& context) {
    auto& lod = static_cast<LodScale2&>(component);
    if (value.is_null()) {
      lod._curve = nullptr;
      return;
    }
    std::string problem;
    std::optional<engine::AnimationCurve> curve = CurveJson::Read(value, problem);
    if (!curve) {
      context.Error("the curve is refused: " + problem);
      return;
    }
    lod._curve = std::make_shared<engine::AnimationCurve>(std::move(*curve));
  };
  info.write = [](const engine::Component& component, engine::SerializationContext& /*context*/) {
    const auto& lod = static_cast<const LodScale2&>(component);
    return lod._curve ? CurveJson::Write(*lod._curve) : nlohmann::json();
  };
  return info;
}

}  // namespace

const engine::TypeInfo& LodScale2::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodScale2", &LodBase::StaticType(),
                          [] { return std::make_unique<LodScale2>(); });
    info.AddField(LodScale2CurveField());
    return info;
  }();
  return type;
}

void LodScale2::UpdateLod() {
  const SightManager* sight = SightManager::Instance();
  if (!_curve || !sight) return;
  GetTransform()->SetLocalScale(engine::Vector3::One() *
                                _curve->Evaluate(sight->CurrentDistance()));
}

}  // namespace orvessa
