#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// Keeps a rectangle of a design size (`olSize`, typically a background) covering its whole
// canvas while keeping its aspect: on a canvas wider than the design it is scaled to the
// canvas's width, otherwise to the height of the canvas scaler's rectangle. While the
// application plays it refits each tick in which the canvas's pixel size changed or a refresh
// was asked for (SetRefreshFlag; a window asks when it starts).
class UIRectAutoSize : public engine::Behaviour {
  ENGINE_COMPONENT(UIRectAutoSize)

 public:
  // Asks for a refit on the next tick.
  void SetRefreshFlag();
  // Fits the own rectangle to the root canvas now; nothing without a canvas.
  void Refresh();

  // The design size of the rectangle.
  engine::Vector2 olSize{3413.0f, 1440.0f};
  // The size last applied.
  engine::Vector2 size;
  engine::Ref<engine::ui::RectTransform> self;
  // The root's rectangle size over its local x scale.
  engine::Vector2 rootSize{1.0f, 1.0f};
  // The canvas pixel size seen at the last refresh.
  engine::Vector2 prevRect{1.0f, 1.0f};
  engine::Ref<engine::ui::Canvas> root;
  float usedScale = 1.0f;
  // The anchored position applied at each refresh.
  engine::Vector2 offsetRefresh;
  bool needRefrsh = false;

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  void FindRoot();
};

}  // namespace orvessa
