#pragma once

namespace orvessa {

// Adds every component type of the system, and of the interface toolkit its scenes carry, to
// the engine's type registry. Call before the first scene loads; registering again is
// harmless.
void RegisterSystemTypes();

}  // namespace orvessa
