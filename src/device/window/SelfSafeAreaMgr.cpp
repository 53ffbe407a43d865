#include "device/window/SelfSafeAreaMgr.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& SelfSafeAreaMgr::StaticType() {
  static const engine::TypeInfo type("SelfSafeAreaMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SelfSafeAreaMgr>(); });
  return type;
}

}  // namespace orvessa
