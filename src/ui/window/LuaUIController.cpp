#include "ui/window/LuaUIController.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& LuaUIController::StaticType() {
  static const engine::TypeInfo type("LuaUIController", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<LuaUIController>(); });
  return type;
}

}  // namespace orvessa
