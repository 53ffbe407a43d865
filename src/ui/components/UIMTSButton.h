#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"

namespace orvessa {

// A button that tells the scripts of its press, of the pointer leaving it (with the names of
// the interface elements then under the pointer), of a single click once the double-click
// window of 0.3 s has passed, and of a double click, which alone fires its own click event.
// While its drag mask is on it reports the pointer leaving the named zones (true) and the
// finger lifting (false).
class UIMTSButton : public engine::ui::Button {
  ENGINE_COMPONENT(UIMTSButton)

 public:
  lua::LuaFunction _onPointerClick;
  lua::LuaFunction _onPointDown;
  // Kept for the scripts; never called.
  lua::LuaFunction _onPointUp;
  lua::LuaFunction _onPointerExit;
  lua::LuaFunction _onDoubleClick;
  lua::LuaFunction _onDragMask;
  bool bDragMask = false;
  // Names of the zones that keep the drag mask on.
  std::vector<std::string> rtsNames;

  // Takes the zone names from the table when it has none yet, then turns the mask on or off.
  void SetDragMask(bool bActive, const lua::LuaTable& luaTable);

  unsigned HandledPointerEvents() const override {
    return engine::ui::Button::HandledPointerEvents() | engine::ui::kPointerExit;
  }
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  void OnTick() override;
  void OnDestroy() override;

 private:
  bool ZoneUnderPointer() const;

  std::optional<engine::ui::PointerEventData> m_eventData;
  bool bDowned = false;
  bool bDoubleClick = false;
  float fDoubleClickTimer = 0.0f;
  float fDoubleClickTimeLimit = 0.3f;
};

}  // namespace orvessa
