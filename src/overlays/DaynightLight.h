#pragma once

#include <nlohmann/json.hpp>

#include "core/Internal.h"

#include "platform/engine/math/Color.h"
#include "platform/engine/serial/FieldCodecs.h"

namespace orvessa {

// One time point of the day-and-night table: the scene's ambient light, the main light's
// colour and intensity, the seconds of the blend into this point, and whether the night
// components are on at it. Scene data of the day-and-night manager only.
struct ORVESSA_INTERNAL DaynightLight {
  engine::Color ambient;
  engine::Color light;
  float intensity = 1.0f;
  float duration = 0.0f;
  bool night = false;
};

}  // namespace orvessa

// In a scene: {"ambient": colour, "light": colour, "intensity": n, "duration": s, "night": b};
// every key may be left out.
template <>
struct engine::FieldCodec<orvessa::DaynightLight> {
  static constexpr bool kDeferred = false;
  static bool Read(const nlohmann::json& value, orvessa::DaynightLight& out,
                   SerializationContext& context);
  static nlohmann::json Write(const orvessa::DaynightLight& value, SerializationContext& context);
};
