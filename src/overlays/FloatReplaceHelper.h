#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/MeshRenderer.h"

namespace engine {
class Renderer;
}

namespace orvessa {

// Writes one float shader property (`shaderField`) into the property block of a mesh renderer
// (`_targetObject`), leaving its shared material to every other renderer; a river's flow is
// reversed this way (value -1). The three fields are template settings.
class FloatReplaceHelper : public engine::Behaviour {
  ENGINE_COMPONENT(FloatReplaceHelper)

 public:
  // ChangeFloat on the target with this helper's property; nothing without a target.
  void SetFloatValue(float value);
  // A new block made from the renderer's current one with `value` under `fieldName`, given to
  // the renderer. Nothing for no renderer, an empty name or a renderer without a shared
  // material. No block is kept: each call makes its own.
  static void ChangeFloat(engine::Renderer* renderer, const std::string& fieldName, float value);
  // Playing: SetFloatValue with `updateValue`. Otherwise (a scene open in the editor) only
  // the log line "UpdateRotationByProp <object> <field> <value>\n".
  void UpdateFloatByProp();

  std::string shaderField;
  float updateValue = 0.0f;
  engine::Ref<engine::MeshRenderer> _targetObject;
};

}  // namespace orvessa
