#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class SceneObject;
namespace ui {
class Graphic;
}
}  // namespace engine

namespace orvessa {

// An element that receives interface events and hands each to the first suitable handler below
// it: the interface is ray cast at the event's position and, hit by hit (nearest first, the
// receiving object and empty hits skipped), the nearest handler of the event's kind on the hit
// or above it takes the event, unless that handler's object carries a UITouchPass (the event is
// swallowed); a hit without a handler whose graphic is a ray-cast target swallows it too. A
// drag goes to the handler that took its initialise-potential-drag, kept in CacheSceneObject.
class UITouchPass : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(UITouchPass)

 public:
  // The object that took the current drag (none between drags).
  engine::Ref<engine::SceneObject> CacheSceneObject;

  unsigned HandledPointerEvents() const override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;
  void OnScroll(engine::ui::PointerEventData& data) override;
  // These carry no pointer data: nothing is passed on.
  void OnSelect() override {}
  void OnDeselect() override {}
  void OnSubmit() override {}
  void OnMove(engine::ui::AxisEventData& /*data*/) override {}

 private:
  // Passes the pointer event of kind `flag` to the first suitable handler below; the object
  // that took it, none when none did.
  engine::SceneObject* Pass(engine::ui::PointerEventData& data, unsigned flag);
  // Sends the event straight to the handler of the cached drag object.
  void SendToCache(engine::ui::PointerEventData& data, unsigned flag);

  // Hits reused between events.
  std::vector<engine::ui::Graphic*> result_;
};

}  // namespace orvessa
