/*
 * Changes how its object is drawn in one of two ways: by giving the renderer another material, or
 * by altering the material a skeleton graphic already has. Start takes the first way unless
 * `fixSkeletonAlpha` is set; the second runs only on request. Both are also registered as
 * messages, so they can be called by name.
 */
#include "ui/components/SelfMaterialModifier.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace orvessa {

const engine::TypeInfo& SelfMaterialModifier::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfMaterialModifier", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfMaterialModifier>(); });
    info.AddField(engine::MakeField("material", &SelfMaterialModifier::material));
    info.AddField(engine::MakeField("fixSkeletonAlpha", &SelfMaterialModifier::fixSkeletonAlpha));
    info.AddMessage("ChangeMaterial", &SelfMaterialModifier::ChangeMaterial);
    info.AddMessage("ChangeShader2", &SelfMaterialModifier::ChangeShader2);
    return info;
  }();
  return type;
}

void SelfMaterialModifier::OnStart() {
  if (!fixSkeletonAlpha) ChangeMaterial();
}

void SelfMaterialModifier::ChangeMaterial() {
  engine::SceneObject* object = GetSceneObject();
  if (!object || !material) return;
  // The renderer is looked up at each call, so one added after start is found by a later call.
  if (auto* renderer = object->GetComponent<engine::Renderer>()) renderer->SetMaterial(material);
}

void SelfMaterialModifier::ChangeShader2() {
  engine::SceneObject* object = GetSceneObject();
  // Here `material` is only a condition: it has to be set, but it is not put on the graphic.
  if (!object || !material) return;
  auto* graphic = object->GetComponent<engine::skeletal::SkeletonGraphic>();
  if (!graphic) return;
  engine::Material* target = graphic->GetMaterial().Get();
  if (!target) return;
  // The property and the shader go onto the graphic's current material, which stays assigned.
  target->SetInt("_StraightAlphaInput", 1);
  target->SetShader(engine::Shader::Find(engine::skeletal::SkeletonGraphic::kStandardShaderName));
}

}  // namespace orvessa
