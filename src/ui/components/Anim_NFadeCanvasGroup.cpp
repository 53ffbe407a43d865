#include "ui/components/Anim_NFadeCanvasGroup.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/components/ColorTweens.h"

namespace orvessa {

const engine::TypeInfo& Anim_NFadeCanvasGroup::StaticType() {
  static const engine::TypeInfo type("Anim_NFadeCanvasGroup", &Anim_NBase::StaticType(),
                                     [] { return std::make_unique<Anim_NFadeCanvasGroup>(); });
  return type;
}

void Anim_NFadeCanvasGroup::PlayAnim() {
  if (StartByCurrentAlpha) {
    if (engine::Transform* target = Target()) {
      for (auto* group :
           target->GetSceneObject()->GetComponentsInChildren<engine::ui::CanvasGroup>()) {
        group->SetAlpha(StartValue);
      }
    }
  }
  Anim_NBase::PlayAnim();
}

void Anim_NFadeCanvasGroup::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                                    float duration, engine::tween::Ease ease) {
  JoinGroupFadesUnder(sequence, *target->GetSceneObject(), includeInactived, StartByCurrentAlpha,
                      StartValue, EndValue, duration, ease);
}

}  // namespace orvessa
