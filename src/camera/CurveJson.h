#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/math/AnimationCurve.h"

namespace orvessa {

// Keyframed curves as JSON, in the form of the zoom curve data file's entries (docs/formats.md,
// "Zoom curves"): {"keys": [[time, value] or [time, value, inTangent, outTangent], ...],
// "preWrapMode": name, "postWrapMode": name}, the wrap modes optional.
namespace CurveJson {

// The curve an entry describes; none, with the reason in `problem`, for one it does not.
std::optional<engine::AnimationCurve> Read(const nlohmann::json& entry, std::string& problem);
// The entry of a curve, with all four numbers of each key and both wrap modes; Read gives the
// same curve back.
nlohmann::json Write(const engine::AnimationCurve& curve);

}  // namespace CurveJson

}  // namespace orvessa
