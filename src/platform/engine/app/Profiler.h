#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Fixed profiler readings, in bytes, for runs that must show known numbers.
struct ProfilerReadings {
  int64_t totalAllocated = 0;
  int64_t managedHeapUsed = 0;
};

// The engine's memory readings, as a diagnostics overlay shows them. Headless:
//   - total allocated memory is what the process's C heap hands out and still holds (the
//     allocator's count of bytes in use, large mapped blocks included);
//   - the managed heap is the heap of a garbage-collected runtime under the engine; the headless
//     engine runs none (the scripts' Lua state counts its own memory), so it reads 0.
// Fixed readings replace both until they are cleared. Any thread; the readings are set on the
// main thread.
class Profiler {
 public:
  Profiler() = delete;

  static int64_t GetTotalAllocatedMemory();
  static int64_t GetManagedHeapUsedSize();

  // Readings to report instead of measuring; nothing goes back to measuring.
  static void SetReadings(std::optional<ProfilerReadings> readings);
};

}  // namespace engine
