#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Sizes its interface rectangle to the root canvas it is drawn under, on its first tick and
// again on the tick after each SetRefreshFlag (a window asks for that when its scaler changed).
// An object without a rectangle or outside any canvas is left alone.
class UIRectAutoSize : public engine::Behaviour {
  ENGINE_COMPONENT(UIRectAutoSize)

 public:
  // Marks the rectangle to be fitted to the root canvas again on the next tick.
  void SetRefreshFlag() { refresh_ = true; }
  bool IsRefreshPending() const { return refresh_; }

 protected:
  void OnTick() override;

 private:
  void FitToRootCanvas();

  bool refresh_ = true;
};

}  // namespace orvessa
