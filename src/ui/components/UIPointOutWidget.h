#pragma once

#include <cstdint>

#include "camera/MultiDragHelper.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace orvessa {

// On a pressable interface element: reports a press, a move out while pressed and the release
// to the drag hook with its `ID` and `Data`, or writes a log line for each without a hook.
class UIPointOutWidget : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(UIPointOutWidget)

 public:
  engine::Ref<MultiDragHelper> _dragHandler;

  int32_t ID() const { return _id; }
  void SetID(int32_t id) { _id = id; }
  int64_t Data() const { return _data; }
  void SetData(int64_t data) { _data = data; }

 private:
  unsigned HandledPointerEvents() const override {
    return engine::ui::kPointerDown | engine::ui::kPointerUp | engine::ui::kPointerEnter |
           engine::ui::kPointerExit;
  }
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  // Reports `state` to the hook, or logs "UIPointOutWidget <name> <what>" without one.
  void Report(MultiDragState state, const engine::ui::PointerEventData& data, const char* what);

  int32_t _id = -1;
  int64_t _data = 0;
  bool _pressed = false;
};

}  // namespace orvessa
