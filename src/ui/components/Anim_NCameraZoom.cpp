/*
 * Animates the zoom of the CameraZoom component on the target. Anim_NBase::DoAnim calls AddAnim
 * while building a sequence; it snaps the holder to StartValue and joins a tween of the ideal
 * amount towards EndValue. Delay, loops and stopping are handled by the base.
 */
#include "ui/components/Anim_NCameraZoom.h"

#include <memory>

#include "camera/CameraZoom.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/components/PartTween.h"

namespace orvessa {

const engine::TypeInfo& Anim_NCameraZoom::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NCameraZoom", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NCameraZoom>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_NCameraZoom::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_NCameraZoom::EndValue));
    return info;
  }();
  return type;
}

void Anim_NCameraZoom::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                               float duration, engine::tween::Ease ease) {
  auto* zoom = target->GetComponent<CameraZoom>();
  if (!zoom) return;
  // Both amounts are set so that the zoom starts from StartValue at once; with the ideal amount
  // alone, the current one would keep its earlier value. From here on the tween drives only the
  // ideal amount.
  zoom->SetIdealZoomAmount(StartValue);
  zoom->SetZoomAmount(StartValue);
  JoinPartTween<float>(
      sequence, zoom, &CameraZoom::IdealZoomAmount, &CameraZoom::SetIdealZoomAmount, target, ease,
      [&](auto get, auto set) { return engine::tween::Tweens::To(get, set, EndValue, duration); });
}

}  // namespace orvessa
