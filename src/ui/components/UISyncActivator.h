#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// Keeps another object's active state with its own enabled state, and (with `enableSyncPos`)
// moves that object to its own world position whenever that changes.
class UISyncActivator : public engine::Behaviour {
  ENGINE_COMPONENT(UISyncActivator)

 public:
  // Shows or hides `target` when the state differs from the last one.
  void UpdateState(bool state);

  engine::Ref<engine::SceneObject> target;
  bool lastState = false;
  bool enableSyncPos = true;
  engine::Vector3 lastPos{0.0F, 0.0F, 0.0F};
  engine::Ref<engine::ui::RectTransform> selfRT;
  engine::Ref<engine::ui::RectTransform> targetRT;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;
};

}  // namespace orvessa
