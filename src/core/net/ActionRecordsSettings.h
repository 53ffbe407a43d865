#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

namespace orvessa {

// Deployment setting of the action records: the 64-bit secret whose 8 bytes become the
// initialisation vector of the stored counts' cipher. The configuration code applies it at
// start-up; records made before that use the built-in value. Nothing logs it. Main thread only.
struct ORVESSA_INTERNAL ActionRecordsSettings : AppliedSettings<ActionRecordsSettings> {
  uint64_t cipherKey = 0x6B1D94E27A03C5F8ULL;
};

}  // namespace orvessa
