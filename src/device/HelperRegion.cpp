/*
 * Forwards the region code request to the SDK, storing nothing itself.
 */
#include "device/HelperRegion.h"

#include "device/SDK.h"

namespace orvessa {

std::string HelperRegion::GetRegionalCode() {
  return SDK::GetRegionalCode();
}

}  // namespace orvessa
