/*
 * Builds the component's type record on first use, with KSGame's record as base and a factory for
 * instances.
 */
#include "core/entry/QuietEntry.h"

#include <memory>

namespace testing_support {

const engine::TypeInfo& QuietEntry::StaticType() {
  static const engine::TypeInfo type("QuietEntry", &orvessa::KSGame::StaticType(),
                                     [] { return std::make_unique<QuietEntry>(); });
  return type;
}

}  // namespace testing_support
