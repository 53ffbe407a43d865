#pragma once

#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bench_support {

// The C heap merges the small blocks freed since its last merge only when a larger block is
// asked for next, so that merge lands on whichever frame first asks for one: after the map
// phase it was the plain side's first objects frame, 10 ms for about 100,000 blocks the map
// phase had freed. Each side settles the heap before a phase, outside its frames, and settles
// it again after the phase's last frame, timed as that phase's work: each phase pays for what
// its own frames freed, on either side, wherever the merge would have fallen.
inline void SettleHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// SettleHeap's time in seconds.
inline double TimedSettleHeap() {
  const auto start = std::chrono::steady_clock::now();
  SettleHeap();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench_support
