#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the flows' component types (the game's entry with its start-up and play-mode
// flows, the loading screen) in the engine's type registry and adds their script bindings to
// the list the Lua host installs in every state. The flows call into every subsystem, so they
// register last. Registering again is harmless.
void RegisterFlowSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterGame(lua::LuaState& state);
void RegisterLoading(lua::LuaState& state);
void RegisterLoadingManager(lua::LuaState& state);

}  // namespace orvessa
