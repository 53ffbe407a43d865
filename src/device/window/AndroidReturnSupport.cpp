#include "device/window/AndroidReturnSupport.h"

#include <memory>

#include "core/helper/Debuger.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& AndroidReturnSupport::StaticType() {
  static const engine::TypeInfo type("AndroidReturnSupport", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<AndroidReturnSupport>(); });
  return type;
}

AndroidReturnSupport* AndroidReturnSupport::New(engine::SceneObject* sceneObject) {
  Debuger::Assert(static_cast<const void*>(sceneObject));
  return sceneObject->AddComponent<AndroidReturnSupport>();
}

}  // namespace orvessa
