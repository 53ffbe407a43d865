#pragma once

#include <cstdint>

#include "core/Internal.h"

namespace orvessa {

// The device's time zone as engine::Clock reports it, in both directions. The clock only
// gives the offset at a UTC moment; reading a local wall-clock time back needs the offset
// that was in force then, which is ambiguous around a daylight-saving change.
class ORVESSA_INTERNAL DateExZone {
 public:
  DateExZone() = delete;

  static int64_t UtcToLocalTicks(int64_t utcTicks);

  // The UTC moment of a local wall-clock reading. A reading that occurs twice (the hour
  // repeated when the clocks go back) and a reading that never occurs (the hour skipped when
  // they go forward) are both read with the smaller of the offsets around it, the zone's
  // standard time: a repeated hour means its second pass, a skipped one lands after the change.
  static int64_t LocalToUtcTicks(int64_t localTicks);
};

}  // namespace orvessa
