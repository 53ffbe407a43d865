/*
 * Plays a scale tween on the component's own transform at every enable and runs an end action when
 * it completes. The tween holds only checked references to the transform and the component, and
 * disabling kills it through the transform it was registered with.
 */
#include "ui/components/TweenObject.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

const engine::TypeInfo& TweenObject::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TweenObject", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TweenObject>(); });
    info.AddField(engine::MakeField("_startScale", &TweenObject::_startScale))
        .AddField(engine::MakeField("_endScale", &TweenObject::_endScale))
        .AddField(engine::MakeField("_scaleTime", &TweenObject::_scaleTime));
    return info;
  }();
  return type;
}

void TweenObject::OnEnable() {
  Play();
}

void TweenObject::OnDisable() {
  // An end action must therefore be set again after each disable.
  _onPlayEnd = nullptr;
  engine::tween::Tweens::Kill(GetTransform(), false);
}

void TweenObject::Play() {
  const engine::Ref<engine::Transform> tr(GetTransform());
  tr->SetLocalScale(_startScale);
  auto pop =
      engine::tween::Tweens::ToVector3([tr] { return tr ? tr->LocalScale() : engine::Vector3(); },
                                       [tr](engine::Vector3 scale) {
                                         if (tr) tr->SetLocalScale(scale);
                                       },
                                       _endScale, _scaleTime);
  // Kill in OnDisable finds the tween by this target.
  pop->SetTarget(tr.Get());
  const engine::Ref<TweenObject> self(this);
  pop->OnComplete([self] {
    if (!self || !self->_onPlayEnd) return;
    // A copy, so the action may replace or clear _onPlayEnd while it runs.
    const Action action = self->_onPlayEnd;
    action();
  });
}

}  // namespace orvessa
