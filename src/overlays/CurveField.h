#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "camera/CurveJson.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/serial/SerializationContext.h"

namespace orvessa {

// A template field holding a curve the component shares with the scripts: a curve entry (as in
// the zoom curve data file), or null for none. A value that is no curve entry is a load error
// naming the reason, and the field keeps its curve.
template <class C>
engine::FieldInfo SharedCurveField(std::string name,
                                   std::shared_ptr<engine::AnimationCurve> C::*member) {
  engine::FieldInfo info;
  info.name = std::move(name);
  info.read = [member](engine::Component& component, const nlohmann::json& value,
                       engine::SerializationContext& context) {
    auto& owner = static_cast<C&>(component);
    if (value.is_null()) {
      (owner.*member) = nullptr;
      return;
    }
    std::string problem;
    std::optional<engine::AnimationCurve> curve = CurveJson::Read(value, problem);
    if (!curve) {
      context.Error("the curve is refused: " + problem);
      return;
    }
    (owner.*member) = std::make_shared<engine::AnimationCurve>(std::move(*curve));
  };
  info.write = [member](const engine::Component& component,
                        engine::SerializationContext& /*context*/) {
    const auto& curve = static_cast<const C&>(component).*member;
    return curve ? CurveJson::Write(*curve) : nlohmann::json();
  };
  return info;
}

}  // namespace orvessa
