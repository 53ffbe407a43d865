#pragma once

namespace engine::ui {
class EventSystem;
}

namespace orvessa {

// The interface input a window manager's bridge starts: one scene object "EventSystem"
// carrying the event system and the pointer input module, kept across scene loads. With
// `forceModuleActive` the input module runs even while no pointer is seen.
engine::ui::EventSystem* CreateWindowEventSystem(bool forceModuleActive);

}  // namespace orvessa
