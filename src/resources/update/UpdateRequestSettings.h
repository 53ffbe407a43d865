#pragma once

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

#include <string>

namespace orvessa {

// Deployment settings of the update toolkit's short requests. The configuration code applies
// them at start-up; until then every value is empty. Nothing logs them. Main thread only.
struct ORVESSA_INTERNAL UpdateRequestSettings : AppliedSettings<UpdateRequestSettings> {
  // The salt put before the parameter text of every request signature
  // (DownLoadHelper::GetSignMD5): 16 ASCII letters and digits, the update server's value.
  std::string requestSignSalt;
};

}  // namespace orvessa
