#include "device/diagnostics/Debugger.h"

#include <memory>

#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

const engine::TypeInfo& Debugger::StaticType() {
  static const engine::TypeInfo type("Debugger", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<Debugger>(); });
  return type;
}

}  // namespace orvessa
