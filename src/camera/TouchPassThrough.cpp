/*
 * Lends the component's own scene object to TouchInputSupport's single pass-through slot, so the
 * latest one to be enabled holds it.
 */
#include "camera/TouchPassThrough.h"

#include <memory>

#include "camera/TouchInputSupport.h"

namespace orvessa {

const engine::TypeInfo& TouchPassThrough::StaticType() {
  // Built on the first call and shared by all later ones.
  static const engine::TypeInfo type("TouchPassThrough", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TouchPassThrough>(); });
  return type;
}

void TouchPassThrough::OnEnable() {
  if (TouchInputSupport* support = TouchInputSupport::Instance()) {
    support->SetThroughUIObj(GetSceneObject());
  }
}

void TouchPassThrough::OnDisable() {
  if (TouchInputSupport* support = TouchInputSupport::Instance()) support->SetThroughUIObj(nullptr);
}

}  // namespace orvessa
