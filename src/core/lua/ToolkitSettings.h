#pragma once

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

#include <string>

namespace orvessa {

// Deployment settings of the scripts' toolkit. The configuration code applies them at
// start-up; until then every value is empty. Nothing logs them. Main thread only.
struct ORVESSA_INTERNAL ToolkitSettings : AppliedSettings<ToolkitSettings> {
  // The 20-character ASCII salt of the ids made by KEGUITools::NewUUID. The game server checks
  // the last 6 digits of such an id against it, so it must be the server's value.
  std::string uuidSalt;
};

}  // namespace orvessa
