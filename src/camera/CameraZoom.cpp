#include "camera/CameraZoom.h"

#include <algorithm>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& CameraZoom::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CameraZoom", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CameraZoom>(); });
    info.AddField(engine::MakeField("_minZoomAmount", &CameraZoom::_minZoomAmount))
        .AddField(engine::MakeField("_maxZoomAmount", &CameraZoom::_maxZoomAmount))
        .AddField(engine::MakeField("_minImmZoomAmount", &CameraZoom::_minImmZoomAmount))
        .AddField(engine::MakeField("_maxImmZoomAmount", &CameraZoom::_maxImmZoomAmount))
        .AddField(engine::MakeField("_idealZoomAmount", &CameraZoom::_idealZoomAmount))
        .AddField(engine::MakeField("_zoomAmount", &CameraZoom::_zoomAmount));
    return info;
  }();
  return type;
}

void CameraZoom::SetIdealZoomAmount(float amount) {
  // max before min: a range set the wrong way round still gives one answer, never UB.
  _idealZoomAmount = std::max(_minZoomAmount, std::min(amount, _maxZoomAmount));
}

void CameraZoom::SetZoomAmount(float amount) {
  if (amount == _zoomAmount) return;
  _zoomAmount = std::max(_minImmZoomAmount, std::min(amount, _maxImmZoomAmount));
}

}  // namespace orvessa
