/*
 * Registers SkeletonGraphic's type information, the one component type added here.
 */
#include "platform/skeletal/SkeletalTypes.h"

#include "platform/engine/core/TypeRegistry.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace engine::skeletal {

void RegisterSkeletalTypes() {
  TypeRegistry::Add(SkeletonGraphic::StaticType());
}

}  // namespace engine::skeletal
