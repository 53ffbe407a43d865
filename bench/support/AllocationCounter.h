#pragma once

#include <cstdint>

// The benches that link this file replace the process's global operator new and delete (over
// malloc and free) with versions that count every allocation, so a measured stretch can tell
// whether it allocated.
namespace bench_support {

// Heap allocations made by the process so far.
int64_t Allocations();

// `total` (allocations, say) per unit of work counted in `units`; 0 when no work was done.
inline double PerUnit(int64_t total, int64_t units) {
  return units > 0 ? static_cast<double>(total) / static_cast<double>(units) : 0.0;
}

}  // namespace bench_support
