/*
 * Converts animation curves to and from JSON. Reading checks the shape of each part before using
 * it and stops at the first problem, returning no curve and a reason; writing spells out every key
 * and both wrap modes. The small helpers translate wrap mode names and tangents, whose infinite
 * values travel as strings.
 */
#include "camera/CurveJson.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"

namespace orvessa::CurveJson {

namespace {

// The match is exact, including case, so "loop" gives no mode.
std::optional<engine::WrapMode> WrapModeNamed(const std::string& name) {
  static const std::pair<const char*, engine::WrapMode> kModes[] = {
      {"Default", engine::WrapMode::Default},   {"Once", engine::WrapMode::Once},
      {"Clamp", engine::WrapMode::Clamp},       {"Loop", engine::WrapMode::Loop},
      {"PingPong", engine::WrapMode::PingPong}, {"ClampForever", engine::WrapMode::ClampForever},
  };
  for (const auto& [modeName, mode] : kModes) {
    if (name == modeName) return mode;
  }
  return std::nullopt;
}

// Once has no case of its own and shares the default branch, so it is written as "Clamp".
const char* WrapModeName(engine::WrapMode mode) {
  switch (mode) {
    case engine::WrapMode::Default:
      return "Default";
    case engine::WrapMode::Loop:
      return "Loop";
    case engine::WrapMode::PingPong:
      return "PingPong";
    case engine::WrapMode::ClampForever:
      return "ClampForever";
    default:
      return "Clamp";
  }
}

bool IsFiniteNumber(const nlohmann::json& value) {
  // The type test has to come first, because get throws on a value that isn't a number, such as a
  // string.
  return value.is_number() && std::isfinite(value.get<double>());
}

// A tangent: a finite number, or "Infinity" / "-Infinity" for a step.
std::optional<float> TangentOf(const nlohmann::json& value) {
  if (IsFiniteNumber(value)) return value.get<float>();
  if (value == "Infinity") return std::numeric_limits<float>::infinity();
  if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// One curve of the file; the reason in `problem` when it is not one.
}  // namespace

std::optional<engine::AnimationCurve> Read(const nlohmann::json& entry, std::string& problem) {
  if (!entry.is_object() || !entry.contains("keys") || !entry["keys"].is_array()) {
    problem = "it has no array \"keys\"";
    return std::nullopt;
  }
  std::vector<engine::Keyframe> keys;
  for (const nlohmann::json& key : entry["keys"]) {
    // The shape is checked before any element is indexed; the && chain below keeps key[0] and
    // key[1] from being read on a key that is too short.
    const bool shaped = key.is_array() && (key.size() == 2 || key.size() == 4);
    const bool numbers = shaped && IsFiniteNumber(key[0]) && IsFiniteNumber(key[1]);
    // A two-number key gets flat tangents: [0, 1] reads as [0, 1, 0, 0]. In a four-element key,
    // "Infinity" is accepted and any other string leaves the optional empty, which rejects the
    // curve.
    const std::optional<float> in = numbers && key.size() == 4 ? TangentOf(key[2]) : 0.0f;
    const std::optional<float> out = numbers && key.size() == 4 ? TangentOf(key[3]) : 0.0f;
    if (!numbers || !in || !out) {
      problem = "a key is not [time, value] or [time, value, inTangent, outTangent] of numbers";
      return std::nullopt;
    }
    const engine::Keyframe frame(key[0].get<float>(), key[1].get<float>(), *in, *out);
    for (const engine::Keyframe& other : keys) {
      // Times are compared as floats, so 1.0 and 1.00000001 count as the same time.
      if (other.time == frame.time) {
        problem = Format("two keys at time {0}", frame.time);
        return std::nullopt;
      }
    }
    keys.push_back(frame);
  }
  engine::AnimationCurve curve(std::move(keys));
  for (const char* side : {"preWrapMode", "postWrapMode"}) {
    // A missing wrap mode is no error; the curve keeps the one it was constructed with.
    if (!entry.contains(side)) continue;
    const nlohmann::json& value = entry[side];
    const std::optional<engine::WrapMode> mode =
        value.is_string() ? WrapModeNamed(value.get<std::string>()) : std::nullopt;
    if (!mode) {
      problem = Format("\"{0}\" is not a wrap mode name", side);
      return std::nullopt;
    }
    // Converted to std::string because comparing two char pointers would compare addresses, not
    // text.
    if (std::string(side) == "preWrapMode") {
      curve.SetPreWrapMode(*mode);
    } else {
      curve.SetPostWrapMode(*mode);
    }
  }
  return curve;
}

nlohmann::json Write(const engine::AnimationCurve& curve) {
  // JSON has no literal for infinity, and the library would write such a number as null, so it is
  // turned into the string that TangentOf understands.
  const auto tangent = [](float value) -> nlohmann::json {
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
  };
  nlohmann::json keys = nlohmann::json::array();
  for (const engine::Keyframe& key : curve.Keys()) {
    keys.push_back({key.time, key.value, tangent(key.inTangent), tangent(key.outTangent)});
  }
  return {{"keys", std::move(keys)},
          {"preWrapMode", WrapModeName(curve.PreWrapMode())},
          {"postWrapMode", WrapModeName(curve.PostWrapMode())}};
}

}  // namespace orvessa::CurveJson
