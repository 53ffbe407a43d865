#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Sends a named button click to the publisher's analytics: bound in the template to a button's
// click with the key as argument.
class ClickButtonCount : public engine::Behaviour {
  ENGINE_COMPONENT(ClickButtonCount)

 public:
  // Forwards the key to SDK.LogEvent.
  void SendButtonCount(const std::string& buttonKeyName);
};

}  // namespace orvessa
