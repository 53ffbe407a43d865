#include "camera/CameraBounceHelper.h"

#include <algorithm>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

engine::Rect CameraBounceHelper::DefalutDistFovBounce =
    engine::Rect::MinMaxRect(1.0f, 10000.0f, 0.0f, 1.0f);
engine::Rect CameraBounceHelper::DefalutPanBounce(0.0f, 10000.0f, 0.0f, 10000.0f);

const engine::TypeInfo& CameraBounceHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CameraBounceHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CameraBounceHelper>(); });
    info.AddField(engine::MakeField("_distfovBounce", &CameraBounceHelper::_distfovBounce))
        .AddField(
            engine::MakeField("_distanceBounceSpeed", &CameraBounceHelper::_distanceBounceSpeed))
        .AddField(engine::MakeField("_panBounce", &CameraBounceHelper::_panBounce))
        .AddField(engine::MakeField("_panBounceSpeed", &CameraBounceHelper::_panBounceSpeed))
        .AddField(engine::MakeField("_raiseDF", &CameraBounceHelper::_raiseDF))
        .AddField(engine::MakeField("_enableBounce", &CameraBounceHelper::_enableBounce));
    return info;
  }();
  return type;
}

bool CameraBounceHelper::RectanglesSet() const {
  return _distfovBounce.width != 0.0f && _panBounce.width != 0.0f && _panBounce.height != 0.0f;
}

bool CameraBounceHelper::EnableBounce() const {
  return RectanglesSet() && _enableBounce;
}

void CameraBounceHelper::SetEnableBounce(bool enabled) {
  if (_distfovBounce.width == 0.0f || _panBounce.width == 0.0f) {
    _enableBounce = false;
    return;
  }
  _enableBounce = enabled && _panBounce.height != 0.0f;
}

float CameraBounceHelper::GetFixedDF(float df) const {
  float floor = _distfovBounce.XMin();
  if (_enableRaise && !_lockRaise) floor = std::max(floor, _raiseDF);
  // max before min: a floor raised above the top still gives one answer.
  return std::max(floor, std::min(df, _distfovBounce.XMax()));
}

engine::Vector3 CameraBounceHelper::GetFixedPosition(const engine::Vector3& point) const {
  engine::Vector3 fixed = point;
  fixed.x = std::max(_panBounce.XMin(), std::min(fixed.x, _panBounce.XMax()));
  fixed.z = std::max(_panBounce.YMin(), std::min(fixed.z, _panBounce.YMax()));
  return fixed;
}

void CameraBounceHelper::OnPinch(float, const engine::Vector2&, int state) {
  if (!RectanglesSet()) return;
  if (state == 1) SetEnableBounce(false);
  if (state == 4) SetEnableBounce(true);
}

}  // namespace orvessa
