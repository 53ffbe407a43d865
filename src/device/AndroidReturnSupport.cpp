/*
 * Describes the component to the engine's type system and attaches it to scene objects.
 */
#include "device/AndroidReturnSupport.h"

#include <memory>

#include "core/helper/Debuger.h"
#include "engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& AndroidReturnSupport::StaticType() {
  // Built on the first call; later calls return the same object.
  static const engine::TypeInfo type("AndroidReturnSupport", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<AndroidReturnSupport>(); });
  return type;
}

AndroidReturnSupport* AndroidReturnSupport::New(engine::SceneObject* gameObject) {
  // The object must not be null: AddComponent is called through it.
  Debuger::Assert(static_cast<const void*>(gameObject));
  return gameObject->AddComponent<AndroidReturnSupport>();
}

}  // namespace orvessa
