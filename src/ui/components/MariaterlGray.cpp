/*
 * Registers the component with its material field, claims the shared instance on waking, and puts
 * the material on an object's graphics or takes it off.
 */
#include "ui/components/MariaterlGray.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvessa {

const engine::TypeInfo& MariaterlGray::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MariaterlGray", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MariaterlGray>(); });
    info.AddField(engine::MakeField("material", &MariaterlGray::material));
    return info;
  }();
  return type;
}

void MariaterlGray::OnWake() {
  if (!instance_) instance_ = this;
}

void MariaterlGray::SetMaterial(engine::SceneObject* obj, const std::string& shaderName) {
  // A pointer that is not null may still name a destroyed object, so both are tested.
  if (!obj || !obj->IsAlive()) return;
  const engine::Ref<engine::Material> chosen =
      shaderName.empty() ? engine::Ref<engine::Material>() : material;
  // Image and text are looked up separately: an object with both gets both changed, one with
  // neither stays as it is.
  if (auto* image = obj->GetComponent<engine::ui::Image>()) image->SetMaterial(chosen);
  if (auto* text = obj->GetComponent<engine::ui::Text>()) text->SetMaterial(chosen);
}

}  // namespace orvessa
