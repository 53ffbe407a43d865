#include "core/settings/DateExZone.h"

#include <algorithm>
#include <array>

#include "platform/engine/time/Clock.h"

namespace orvessa {

namespace {

// Every zone's offset stays well inside a day, so the UTC moment of a local reading lies less
// than a day away from it, and the offsets found a day either side (and at the reading
// itself) include every offset that can apply.
constexpr int64_t kProbeDistance = engine::Clock::TicksPerDay;

}  // namespace

int64_t DateExZone::UtcToLocalTicks(int64_t utcTicks) {
  return utcTicks + engine::Clock::UtcOffsetTicks(utcTicks);
}

int64_t DateExZone::LocalToUtcTicks(int64_t localTicks) {
  const std::array<int64_t, 3> candidates = {
      engine::Clock::UtcOffsetTicks(localTicks - kProbeDistance),
      engine::Clock::UtcOffsetTicks(localTicks),
      engine::Clock::UtcOffsetTicks(localTicks + kProbeDistance),
  };
  // An offset fits when the moment it gives is one at which that offset is in force.
  bool anyFits = false;
  int64_t smallestFitting = 0;
  for (int64_t offset : candidates) {
    if (engine::Clock::UtcOffsetTicks(localTicks - offset) != offset) continue;
    smallestFitting = anyFits ? std::min(smallestFitting, offset) : offset;
    anyFits = true;
  }
  const int64_t offset =
      anyFits ? smallestFitting : *std::min_element(candidates.begin(), candidates.end());
  return localTicks - offset;
}

}  // namespace orvessa
