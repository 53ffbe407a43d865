#pragma once

namespace orvessa {

// Registers the sprite subsystem's component types in the engine's type registry; it has no
// script bindings of its own. Registering again is harmless.
void RegisterSpritesSubsystem();

}  // namespace orvessa
