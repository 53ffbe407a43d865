#pragma once

namespace engine::skeletal {

// Adds the skeletal runtime's component types to the engine's type registry.
void RegisterSkeletalTypes();

}  // namespace engine::skeletal
