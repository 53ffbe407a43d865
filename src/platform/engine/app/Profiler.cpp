/*
 * Each reading first looks for fixed values and measures, or answers 0, only when none are set.
 * The fixed values sit behind a mutex.
 */
#include "platform/engine/app/Profiler.h"

#include <malloc.h>

#include <mutex>

namespace engine {

namespace {

struct FixedReadings {
  std::mutex lock;
  std::optional<ProfilerReadings> readings;
};

FixedReadings& Fixed() {
  static FixedReadings fixed;
  return fixed;
}

// Returns a copy, so the lock is released before the caller uses the values.
std::optional<ProfilerReadings> CurrentFixed() {
  FixedReadings& fixed = Fixed();
  const std::lock_guard<std::mutex> guard(fixed.lock);
  return fixed.readings;
}

}  // namespace

int64_t Profiler::GetTotalAllocatedMemory() {
  if (const std::optional<ProfilerReadings> fixed = CurrentFixed()) return fixed->totalAllocated;
  const struct mallinfo2 info = mallinfo2();
  // The allocator counts separately mapped blocks apart from the rest: 300 bytes in use plus 200
  // mapped reads as 500.
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

int64_t Profiler::GetManagedHeapUsedSize() {
  if (const std::optional<ProfilerReadings> fixed = CurrentFixed()) return fixed->managedHeapUsed;
  return 0;
}

void Profiler::SetReadings(std::optional<ProfilerReadings> readings) {
  FixedReadings& fixed = Fixed();
  const std::lock_guard<std::mutex> guard(fixed.lock);
  fixed.readings = readings;
}

}  // namespace engine
