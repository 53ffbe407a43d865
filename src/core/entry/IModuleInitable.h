#pragma once

#include <memory>
#include <vector>

#include "platform/engine/routine/Routine.h"

namespace orvessa {

// An engine module that the engine host initialises at start-up, one after another.
class IModuleInitable {
 public:
  virtual ~IModuleInitable() = default;

  // The module's set-up as a routine; the host runs it to its end before the next module.
  virtual engine::Routine Init() = 0;
  // The module's own progress from 0 to 1; the host does not read it.
  virtual double InitProgress() const = 0;
};

// The modules to initialise, in order.
using ModuleList = std::vector<std::shared_ptr<IModuleInitable>>;

}  // namespace orvessa
