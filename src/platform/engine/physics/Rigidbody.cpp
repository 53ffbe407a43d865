/*
 * Describes the body's type under Component, once on first use, with its kinematic flag and
 * velocity as fields read and written through the accessors.
 */
#include "platform/engine/physics/Rigidbody.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& Rigidbody::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Rigidbody", &Component::StaticType(),
                  [] { return std::make_unique<Rigidbody>(); });
    info.AddField(MakeProperty("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic))
        .AddField(MakeProperty("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity));
    return info;
  }();
  return type;
}

}  // namespace engine
