/*
 * Publishes a zoom curve's value as a global shader float, which reaches the shaders that read
 * that name and not just this object.
 */
#include "overlays/LodShaderProp.h"

#include <memory>
#include <optional>

#include "overlays/LodCurves.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LodShaderProp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodShaderProp", &LodBase::StaticType(),
                          [] { return std::make_unique<LodShaderProp>(); });
    info.AddField(engine::MakeField("_curveType", &LodShaderProp::_curveType))
        .AddField(engine::MakeField("_propName", &LodShaderProp::_propName));
    return info;
  }();
  return type;
}

void LodShaderProp::UpdateLod() {
  if (_propName.empty()) return;
  const std::optional<float> value = LodCurves::Value(_curveType, 1.0f, "LodShaderProp.UpdateLod");
  // Globals are shared by name: of two components with the same `_propName`, the last to update
  // wins. An empty result leaves the earlier value standing.
  if (value) engine::Shader::SetGlobalFloat(_propName, *value);
}

}  // namespace orvessa
