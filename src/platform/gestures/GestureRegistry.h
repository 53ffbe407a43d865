#pragma once

namespace engine::gestures {

// Registers the gesture library's component types in the engine's type registry, so that
// scenes and scripts can add them by name. Registering again is harmless.
void RegisterGestureTypes();

}  // namespace engine::gestures
