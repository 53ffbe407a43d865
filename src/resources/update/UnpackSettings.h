#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

namespace orvessa {

// Deployment settings of the archive unpacking queue, applied once at start-up by the
// configuration code; tests apply their own.
struct ORVESSA_INTERNAL UnpackSettings : AppliedSettings<UnpackSettings> {
  static constexpr uint64_t DefaultMaxUnpackedBytes = uint64_t{2} << 30;

  // The most bytes one archive may unpack to: the entry that would pass it fails and the
  // entries after it are not written, so a small archive cannot fill the device.
  uint64_t maxUnpackedBytes = DefaultMaxUnpackedBytes;
};

}  // namespace orvessa
