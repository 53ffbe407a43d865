#include "camera/CameraMoveXY.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& CameraMoveXY::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CameraMoveXY", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CameraMoveXY>(); });
    info.AddField(engine::MakeField("_lookAt", &CameraMoveXY::_lookAt))
        .AddField(engine::MakeField("_distance", &CameraMoveXY::_distance))
        .AddField(engine::MakeField("_distanceIdeal", &CameraMoveXY::_distanceIdeal))
        .AddField(engine::MakeField("_fov", &CameraMoveXY::_fov))
        .AddField(engine::MakeField("_fovIdeal", &CameraMoveXY::_fovIdeal))
        .AddField(engine::MakeField("_df", &CameraMoveXY::_df));
    return info;
  }();
  return type;
}

void CameraMoveXY::OnWake() {
  if (engine::Transform* pivot = _lookAt.Get()) _idealPos = pivot->LocalPosition();
}

void CameraMoveXY::SetIdealPos(const engine::Vector3& position) {
  _idealPos = position;
  _cameraMoveUpdate = true;
  _noLerpDamp = true;
}

}  // namespace orvessa
