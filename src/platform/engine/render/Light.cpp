/*
 * Describes the light component for scene data, once on first use. Both fields go through the
 * getters and setters, so logic added to a setter also runs for them.
 */
#include "platform/engine/render/Light.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& Light::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Light", &Behaviour::StaticType(), [] { return std::make_unique<Light>(); });
    info.AddField(MakeProperty("color", &Light::GetColor, &Light::SetColor));
    info.AddField(MakeProperty("intensity", &Light::GetIntensity, &Light::SetIntensity));
    return info;
  }();
  return type;
}

}  // namespace engine
