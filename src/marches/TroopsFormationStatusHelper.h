#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A marker component of march templates; it holds nothing and does nothing.
class TroopsFormationStatusHelper : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsFormationStatusHelper)
};

}  // namespace orvessa
