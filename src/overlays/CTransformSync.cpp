/*
 * Fetches its own transform on enable and copies the target's changed local values in the late
 * tick. The remembered values survive a disable, so enabling again forces no copy by itself.
 */
#include "overlays/CTransformSync.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& CTransformSync::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CTransformSync", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CTransformSync>(); });
    info.AddField(engine::MakeField("_target", &CTransformSync::_target))
        .AddField(engine::MakeField("_syncScale", &CTransformSync::_syncScale));
    return info;
  }();
  return type;
}

void CTransformSync::OnEnable() {
  _tr = GetTransform();
}

void CTransformSync::OnLateTick() {
  // The late tick runs only while its object is active, as the copy wants.
  if (!_target || !_tr) return;
  // Compared with the scale copied last, not with the own one: once a target scale of 2 is copied,
  // an object set to 3 elsewhere keeps 3 until the target leaves 2.
  if (_target->LocalScale() != _lastScale) {
    _lastScale = _target->LocalScale();
    _tr->SetLocalScale(_lastScale);
  }
  if (_syncScale) return;
  if (_target->LocalRotation() != _lastRotation) {
    _lastRotation = _target->LocalRotation();
    _tr->SetLocalRotation(_lastRotation);
  }
  if (_target->LocalPosition() != _lastPosition) {
    _lastPosition = _target->LocalPosition();
    _tr->SetLocalPosition(_lastPosition);
  }
}

}  // namespace orvessa
