/*
 * Converts time points between scene JSON and DaynightLight, with ReadKey handling one key at a
 * time for Read.
 */
#include "overlays/DaynightLight.h"

#include <string>

namespace engine {

namespace {

// An absent key counts as success and leaves `out` alone, so the caller's default stays. The
// result is false only when a present value fails to decode.
template <class T>
bool ReadKey(const nlohmann::json& value, const char* key, T& out, SerializationContext& context) {
  const auto found = value.find(key);
  if (found == value.end()) return true;
  auto at = context.AtField(key);
  return FieldCodec<T>::Read(*found, out, context);
}

}  // namespace

bool FieldCodec<orvessa::DaynightLight>::Read(const nlohmann::json& value,
                                              orvessa::DaynightLight& out,
                                              SerializationContext& context) {
  if (!value.is_object()) {
    context.Error("expected a time point object, got " + json_values::KindName(value));
    return false;
  }
  // Decoding goes into a fresh point, so `out` changes only when every key was good. With
  // {"night": true} the point gets intensity 1, duration 0 and night true, whatever `out` held
  // before.
  orvessa::DaynightLight point;
  if (!ReadKey(value, "ambient", point.ambient, context) ||
      !ReadKey(value, "light", point.light, context) ||
      !ReadKey(value, "intensity", point.intensity, context) ||
      !ReadKey(value, "duration", point.duration, context) ||
      !ReadKey(value, "night", point.night, context)) {
    return false;
  }
  out = point;
  return true;
}

// All five keys are written, defaults included.
nlohmann::json FieldCodec<orvessa::DaynightLight>::Write(const orvessa::DaynightLight& value,
                                                         SerializationContext& context) {
  return {{"ambient", FieldCodec<Color>::Write(value.ambient, context)},
          {"light", FieldCodec<Color>::Write(value.light, context)},
          {"intensity", value.intensity},
          {"duration", value.duration},
          {"night", value.night}};
}

}  // namespace engine
