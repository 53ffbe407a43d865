#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lua/LuaFunction.h"
#include "platform/ui/PointerEvents.h"

namespace orvessa {

// Turns a model about its own vertical axis while the player drags over this interface area,
// or hands the pointer's screen positions to script functions instead.
class DraggedModelRotate : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(DraggedModelRotate)

 public:
  // The model turned by drags.
  engine::Ref<engine::SceneObject> target;
  // Degrees a second.
  float speed = 250.0f;
  // The pointer position of the previous drag event; zero at first, kept between drags.
  engine::Vector2 lastPosition;
  // Called with the pointer's screen x and y; a drag function replaces the turning.
  lua::LuaFunction OnPointerDownEvent;
  lua::LuaFunction OnPointerUpEvent;
  lua::LuaFunction OnPointerDragEvent;

  unsigned HandledPointerEvents() const override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnDestroy() override;
};

}  // namespace orvessa
