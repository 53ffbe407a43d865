/*
 * Fades the canvas groups under the target and leaves other parts alone. PlayAnim puts the start
 * alpha on first when StartByCurrentAlpha is set, then lets Anim_NBase run the play; AddAnim hands
 * the lookup and the tweens to JoinGroupFadesUnder.
 */
#include "ui/components/Anim_NFadeCanvasGroup.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/components/ColorTweens.h"

namespace orvessa {

const engine::TypeInfo& Anim_NFadeCanvasGroup::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NFadeCanvasGroup", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NFadeCanvasGroup>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_NFadeCanvasGroup::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_NFadeCanvasGroup::EndValue))
        .AddField(
            engine::MakeField("StartByCurrentAlpha", &Anim_NFadeCanvasGroup::StartByCurrentAlpha))
        .AddField(engine::MakeField("includeInactived", &Anim_NFadeCanvasGroup::includeInactived));
    return info;
  }();
  return type;
}

void Anim_NFadeCanvasGroup::PlayAnim() {
  if (StartByCurrentAlpha) {
    if (engine::Transform* target = Target()) {
      // This lookup takes active groups only, even with includeInactived, so an inactive group
      // keeps its own alpha as the starting point. It must run before the base call, so that the
      // alpha is in place when the play starts.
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
