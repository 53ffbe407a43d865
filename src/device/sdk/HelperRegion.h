#pragma once

#include <string>

#include "core/Internal.h"

namespace orvessa {

// The part of Helper's toolbox that asks the device: scripts reach it on the Helper table.
class ORVESSA_SCRIPT_CLASS("Helper") HelperRegion {
 public:
  // The device's two-letter region code from the SDK bridge.
  static std::string GetRegionalCode();
};

}  // namespace orvessa
