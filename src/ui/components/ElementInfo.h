#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The text a map element carries for the interface; the toolkit writes it (`info`).
class ElementInfo : public engine::Behaviour {
  ENGINE_COMPONENT(ElementInfo)

 public:
  std::string info;
};

}  // namespace orvessa
