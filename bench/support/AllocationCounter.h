#pragma once

#include <cstdint>

// The benches that link this file replace the process's global operator new and delete (over
// malloc and free) with versions that count every allocation, so a measured stretch can tell
// whether it allocated.
namespace bench_support {

// Heap allocations made by the process so far.
int64_t Allocations();

}  // namespace bench_support
