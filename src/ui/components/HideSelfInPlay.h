#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Deactivates its own object whenever it is enabled while the game entry component exists, so
// objects carrying it show only where no game runs (previews and editing).
class HideSelfInPlay : public engine::Behaviour {
  ENGINE_COMPONENT(HideSelfInPlay)

 protected:
  void OnEnable() override;
};

}  // namespace orvessa
