/*
 * Overrides one float shader property on a single renderer by way of a property block.
 * SetFloatValue resolves the target and passes the configured name to ChangeFloat, which does the
 * read, change and write; UpdateFloatByProp feeds it the stored value during play.
 */
#include "overlays/FloatReplaceHelper.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& FloatReplaceHelper::StaticType() {
  // Built once, on the first call. The field names are plain strings, so renaming a member does
  // not rename its field.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("FloatReplaceHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FloatReplaceHelper>(); });
    info.AddField(engine::MakeField("shaderField", &FloatReplaceHelper::shaderField))
        .AddField(engine::MakeField("updateValue", &FloatReplaceHelper::updateValue))
        .AddField(engine::MakeField("_targetObject", &FloatReplaceHelper::_targetObject));
    return info;
  }();
  return type;
}

void FloatReplaceHelper::SetFloatValue(float value) {
  if (engine::MeshRenderer* target = _targetObject.Get()) ChangeFloat(target, shaderField, value);
}

void FloatReplaceHelper::ChangeFloat(engine::Renderer* renderer, const std::string& fieldName,
                                     float value) {
  if (!renderer || fieldName.empty() || !renderer->GetSharedMaterial()) return;
  engine::MaterialPropertyBlock block;
  // Starting from the renderer's current block keeps the properties already overridden there; a
  // fresh block would carry this one float and nothing else.
  renderer->GetPropertyBlock(block);
  block.SetFloat(fieldName, value);
  renderer->SetPropertyBlock(&block);
}

void FloatReplaceHelper::UpdateFloatByProp() {
  if (engine::Application::IsPlaying()) {
    SetFloatValue(updateValue);
    return;
  }
  engine::Debug::Log(Format("UpdateRotationByProp {0} {1} {2}\n", GetSceneObject()->GetName(),
                            shaderField, updateValue));
}

}  // namespace orvessa
