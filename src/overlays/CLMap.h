#pragma once

#include <memory>

#include "overlays/CLGrid.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// A holder of the grid a map uses. Made with New, which makes it `self`, the map made last.
// Main thread only.
class CLMap {
 public:
  static std::shared_ptr<CLMap> New();

  // The map made last (scripts may set another); none once it is gone.
  static inline std::weak_ptr<CLMap> self;

  engine::Ref<CLGrid> grid;
};

}  // namespace orvessa
