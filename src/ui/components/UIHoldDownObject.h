#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"
#include "platform/lua/LuaFunction.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {
class Graphic;
}

namespace orvessa {

// Press, release, click, drag and repeating long-press callbacks. While a pointer is held on
// the object, `_onLongpress` (then `_onLongpressToLua`) is raised first once more than
// `_startTime` + `_interval` seconds of scaled time have passed since the press, then each time
// more than `_interval` seconds have passed since the last raise (at frame granularity).
class UIHoldDownObject : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(UIHoldDownObject)

 public:
  // Seconds before the repeats begin.
  float _startTime = 0.0f;
  // Seconds between two repeats.
  float _interval = 0.1f;
  engine::Event<> _onLongpress;
  lua::LuaFunction _onPointDown;
  // Called on release unless a drag is in progress.
  lua::LuaFunction _onPointUp;
  // Called with true when a drag begins and false when it ends.
  lua::LuaFunction _onDrag;
  lua::LuaFunction _onLongpressToLua;
  // Called, during a drag, with the names of the interface objects under the pointer.
  lua::LuaFunction _onPointerExit;
  lua::LuaFunction _onPointerClick;
  bool _isPointDown = false;
  // Game time the next repeat is measured from.
  float _lastInvokeTime = 0.0f;
  bool isDrag = false;

  void SetInterval(float interval);

  unsigned HandledPointerEvents() const override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnTick() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Hits reused between ray casts.
  std::vector<engine::ui::Graphic*> results_;
  // The event data of the last press.
  engine::ui::PointerEventData pressData_;
};

// The names of the interface objects under the screen point, each preceded by "_" (topmost
// first); `hits` is reused storage.
std::string NamesUnderPoint(const engine::Vector2& screenPoint,
                            std::vector<engine::ui::Graphic*>& hits);

}  // namespace orvessa
