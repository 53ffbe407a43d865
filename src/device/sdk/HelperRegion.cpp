/*
 * Forwards the scripts' region query to SDK, which logs each call.
 */
#include "device/sdk/HelperRegion.h"

#include "device/sdk/SDK.h"

namespace orvessa {

std::string HelperRegion::GetRegionalCode() {
  return SDK::GetRegionalCode();
}

}  // namespace orvessa
