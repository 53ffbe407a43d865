/*
 * Describes CUnit as a Behaviour with a factory and no registered fields; the description is built
 * once, on first use.
 */
#include "ui/components/CUnit.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& CUnit::StaticType() {
  static const engine::TypeInfo type = [] {
    return engine::TypeInfo("CUnit", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<CUnit>(); });
  }();
  return type;
}

}  // namespace orvessa
