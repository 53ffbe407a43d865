#pragma once

namespace engine {

// Adds every component type of the engine stand-in to the type registry. The player calls it
// once; registering again is harmless.
void RegisterEngineTypes();

}  // namespace engine
