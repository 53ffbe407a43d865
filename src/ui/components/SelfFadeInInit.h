#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace orvessa {

// Starts its canvas group transparent (opacity 0): at start when `handleInStart`, else when it
// wakes. Whatever animates the group afterwards fades it in. Nothing without a canvas group.
class SelfFadeInInit : public engine::Behaviour {
  ENGINE_COMPONENT(SelfFadeInInit)

 public:
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  bool handleInStart = true;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void Hide();
};

}  // namespace orvessa
