#pragma once

#include <string>

namespace engine::ui {

// The four animator trigger names a control sets for its states, with the engine's defaults.
struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string disabledTrigger = "Disabled";
};

}  // namespace engine::ui
