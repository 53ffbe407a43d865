#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The plain base of interface containers; it holds nothing and does nothing on its first
// tick, which derived containers take over.
class UIContainer : public engine::Behaviour {
  ENGINE_COMPONENT(UIContainer)

 protected:
  void OnStart() override {}
};

}  // namespace orvessa
