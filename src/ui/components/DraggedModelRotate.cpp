/*
 * Turns a target model left or right as the pointer is dragged, or passes pointer positions to Lua
 * functions. Press and release do nothing but call their script function, while a drag first
 * checks for a script function and turns the model only when there is none. The turning compares
 * each drag event with the position stored by the one before.
 */
#include "ui/components/DraggedModelRotate.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// An unset function is skipped, so handlers may call this without checking. The floats are widened
// to double, Lua's usual number type.
void CallWithPosition(const lua::LuaFunction& function, const engine::Vector2& position) {
  if (function.IsEmpty()) return;
  function.Call(
      {lua::Value(static_cast<double>(position.x)), lua::Value(static_cast<double>(position.y))});
}

}  // namespace

const engine::TypeInfo& DraggedModelRotate::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DraggedModelRotate", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DraggedModelRotate>(); });
    // Just these two members are registered as fields; the script functions are reached through
    // the Lua binding.
    info.AddField(engine::MakeField("target", &DraggedModelRotate::target))
        .AddField(engine::MakeField("speed", &DraggedModelRotate::speed));
    return info;
  }();
  return type;
}

unsigned DraggedModelRotate::HandledPointerEvents() const {
  return engine::ui::kPointerDown | engine::ui::kPointerUp | engine::ui::kDrag;
}

void DraggedModelRotate::OnPointerDown(engine::ui::PointerEventData& data) {
  CallWithPosition(OnPointerDownEvent, data.position);
}

void DraggedModelRotate::OnPointerUp(engine::ui::PointerEventData& data) {
  CallWithPosition(OnPointerUpEvent, data.position);
}

void DraggedModelRotate::OnDrag(engine::ui::PointerEventData& data) {
  if (!OnPointerDragEvent.IsEmpty()) {
    CallWithPosition(OnPointerDragEvent, data.position);
    return;
  }
  // A zero position means no earlier drag event, so the first one only records where the pointer
  // is.
  if (lastPosition != engine::Vector2{}) {
    if (engine::SceneObject* model = target.Get()) {
      // The step depends on frame time, not on how far the pointer went: at speed 250 and a 0.02
      // second frame it is 5 degrees. Moving from x 300 to 290 turns the model by +5, from 290 to
      // 310 by -5.
      const float step = speed * engine::Time::DeltaTime();
      const float angle = lastPosition.x > data.position.x ? step : -step;
      model->GetTransform()->Rotate(engine::Vector3{0.0f, angle, 0.0f}, engine::Space::Self);
    }
  }
  // Stored even when there is no target, so a model assigned in mid-drag is turned by the latest
  // movement.
  lastPosition = data.position;
}

// Lets go of the script functions, so this component no longer holds references into the Lua
// state; a pointer event arriving later finds them empty and calls nothing.
void DraggedModelRotate::OnDestroy() {
  OnPointerDownEvent = lua::LuaFunction();
  OnPointerUpEvent = lua::LuaFunction();
  OnPointerDragEvent = lua::LuaFunction();
}

}  // namespace orvessa
