#pragma once

namespace orvessa::app {

// Registers every subsystem, lowest first: each adds its component types to the engine's type
// registry and its script bindings to the list the Lua host installs in every state it opens.
// Call before the first scene loads and before the first script state opens; registering again
// is harmless.
void RegisterSubsystems();

}  // namespace orvessa::app
