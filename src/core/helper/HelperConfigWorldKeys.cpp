#include "core/helper/HelperConfig.h"

namespace orvessa {

void AddWorldConfigKeys(ConfigHandlers&) {}

void AddWorldShowKeys(ConfigHandlers&) {}

}  // namespace orvessa
