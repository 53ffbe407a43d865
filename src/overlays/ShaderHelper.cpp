/*
 * Publishes a fixed set of shader globals on waking. They are shared by all shaders that read
 * these names, so a later write from elsewhere replaces them.
 */
#include "overlays/ShaderHelper.h"

#include <memory>

#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Shader.h"

namespace orvessa {

const engine::TypeInfo& ShaderHelper::StaticType() {
  static const engine::TypeInfo type("ShaderHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ShaderHelper>(); });
  return type;
}

void ShaderHelper::OnWake() {
  engine::Shader::SetGlobalFloat("_IconSetScale", 1.0f);
  engine::Shader::SetGlobalFloat("_ElementRateV1", 0.67354f);
  // Read once, so the ambient light has to be set before this component wakes; later changes are
  // not followed. Doubling is not capped here: a channel of 0.6 becomes 1.2.
  const engine::Color ambient = engine::RenderSettings::AmbientLight();
  engine::Shader::SetGlobalColor(
      "_DayLightColor",
      engine::Color(ambient.r * 2.0f, ambient.g * 2.0f, ambient.b * 2.0f, ambient.a * 2.0f));
  engine::Shader::SetGlobalVector("_GroundLightDir",
                                  engine::Vector4(0.8539f, 0.5075f, 0.1154f, 0.0f));
}

}  // namespace orvessa
