#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace engine::ui {
class Image;
}

namespace orvessa {

class UILuaOutlet;

// Shows two finger markers while the scripts report a pinch. It listens, through the toolkit's
// internal event delivery (switched on when it wakes, for good), for "EVT.Show.PinchingBegin",
// "EVT.Show.PinchingUpdate", "EVT.Show.PinchingEnd" and "EVT.Show.PinchingPivot", whose
// arguments are the fingers' screen positions. The markers are the outlet images "Touch0" and
// "Touch1" of the same object.
class UIFingerHud : public engine::Behaviour {
  ENGINE_COMPONENT(UIFingerHud)

 public:
  ORVESSA_PROPERTY engine::ui::Image* Touch0() const { return touch0_.Get(); }
  void SetTouch0(engine::ui::Image* image) { touch0_ = image; }
  ORVESSA_PROPERTY engine::ui::Image* Touch1() const { return touch1_.Get(); }
  void SetTouch1(engine::ui::Image* image) { touch1_ = image; }

  // The offset the markers are placed with.
  engine::Vector2 offsetzero;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct UIFingerHudMessages;

  // Both markers at the two positions, optionally shown.
  void Place(const engine::MessageArg& arg, bool show);
  void PinchingEnd();
  void PinchingPivot(const engine::MessageArg& arg);

  engine::Ref<UILuaOutlet> outlet_;
  engine::Ref<engine::ui::Image> touch0_;
  engine::Ref<engine::ui::Image> touch1_;
};

}  // namespace orvessa
