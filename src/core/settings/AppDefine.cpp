/*
 * Turns the log-file setting into its two switches and counts calls per profiling slot by whole
 * seconds.
 */
#include "core/settings/AppDefine.h"

#include <cmath>

#include "platform/engine/time/Time.h"

namespace orvessa {

void AppDefine::SetLogToFile(bool flag, int32_t level) {
  // Level 1 turns on the file alone; level 2 turns on both, even with a false flag.
  LogToFile = flag || level > 0;
  LogToFileFull = level > 1;
}

void AppDefine::PrefileUpdateRefresh(int slot) {
  if (slot < 0 || slot >= PrefileSlots) return;
  const auto second =
      static_cast<int64_t>(std::floor(engine::Time::RealtimeSinceStartupAsDouble()));
  PrefileCounter& counter = PrefileCounters[slot];
  if (second == PrefileSecond) {
    ++counter.current;
    return;
  }
  counter.lastSecond = counter.current;
  counter.current = 1;
  PrefileSecond = second;
}

}  // namespace orvessa
