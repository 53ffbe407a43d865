#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "ui/components/Anim_NScale.h"

namespace orvessa {

// The selection of a city: a mark tilted 45 degrees about x at the scale lodScaleParam, whose
// first child's scale tween pulses from the scale down by 2. Scene field "lodScaleParam". Main
// thread only.
class MapMarkSelectCity : public engine::Behaviour {
  ENGINE_COMPONENT(MapMarkSelectCity)

 public:
  float lodScaleParam = 10.0f;
  engine::Ref<Anim_NScale> nsclae1;
  engine::Ref<Anim_NScale> nsclae2;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orvessa
