#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/lua/LuaFunction.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {
class Graphic;
}

namespace orvessa {

// Reports, on each new touch (the first touch in its began phase), the names of all interface
// objects under the last press on this element to `luaFunction`: "" when the touch is not over
// an interface object, "_Name" per object under the recorded press (topmost first), "btn" when
// no press has been recorded. Presses and releases on the element call `luaFunction_clickDown`
// and `luaFunction_clickUp`.
class UIClickRaycast : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(UIClickRaycast)

 public:
  lua::LuaFunction luaFunction;
  lua::LuaFunction luaFunction_clickDown;
  lua::LuaFunction luaFunction_clickUp;

  unsigned HandledPointerEvents() const override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 protected:
  void OnTick() override;
  void OnDestroy() override;

 private:
  std::vector<engine::ui::Graphic*> results_;
  // The event data of the last press on this element.
  engine::ui::PointerEventData eventData_;
  bool pressRecorded_ = false;
};

}  // namespace orvessa
