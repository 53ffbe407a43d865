/*
 * Describes an empty component to the engine by name, Behaviour base and factory, built once on
 * first use.
 */
#include "marches/TroopsFormationStatusHelper.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& TroopsFormationStatusHelper::StaticType() {
  static const engine::TypeInfo type(
      "TroopsFormationStatusHelper", &engine::Behaviour::StaticType(),
      [] { return std::make_unique<TroopsFormationStatusHelper>(); });
  return type;
}

}  // namespace orvessa
