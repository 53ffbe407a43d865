#include "ui/components/Anim_NGrayWithText.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace orvessa {

const engine::TypeInfo& Anim_NGrayWithText::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NGrayWithText", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_NGrayWithText>(); });
    info.AddField(engine::MakeField("ColorDefault", &Anim_NGrayWithText::colorDefault_));
    return info;
  }();
  return type;
}

void Anim_NGrayWithText::SetTargetImg(engine::Transform* target) {
  target_ = target;
}

void Anim_NGrayWithText::ChangeMaterial() {
  engine::Transform* target = Target();
  if (!target) return;
  grey_detail::GreyImages(target, true, grayMtl_.Get(), remembered_);
  const bool firstTime = !gray_;
  if (firstTime) colours_.clear();
  engine::SceneObject* root = target->GetSceneObject();
  for (engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
    if (firstTime) colours_.emplace_back(engine::Ref<engine::Object>(text), text->GetColor());
    text->SetColor(colorDefault_);
  }
  for (engine::ui::Outline* outline : root->GetComponentsInChildren<engine::ui::Outline>(true)) {
    if (firstTime) {
      colours_.emplace_back(engine::Ref<engine::Object>(outline), outline->GetEffectColor());
    }
    outline->SetEffectColor(colorDefault_);
  }
  gray_ = true;
}

void Anim_NGrayWithText::RevertMaterial() {
  grey_detail::RestoreImages(remembered_);
  for (auto& [object, colour] : colours_) {
    if (!object) continue;
    if (auto* text = dynamic_cast<engine::ui::Text*>(object.Get())) {
      text->SetColor(colour);
    } else if (auto* outline = dynamic_cast<engine::ui::Outline*>(object.Get())) {
      outline->SetEffectColor(colour);
    }
  }
  colours_.clear();
  gray_ = false;
}

}  // namespace orvessa
