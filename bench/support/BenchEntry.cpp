/*
 * Builds the type record once, on the first call, with KSGame's type and a factory for instances.
 */
#include "support/BenchEntry.h"

#include <memory>

namespace bench_support {

const engine::TypeInfo& BenchEntry::StaticType() {
  static const engine::TypeInfo type("BenchEntry", &orvessa::KSGame::StaticType(),
                                     [] { return std::make_unique<BenchEntry>(); });
  return type;
}

}  // namespace bench_support
