#pragma once

#include "platform/lua/SharedObject.h"
#include "world/ProceduralScriptClasses.h"
#include "world/World.h"

namespace lua {
class LuaState;
}

namespace orvessa {

// The facade's script binding is made in parts, one per area of the facade, each beside the
// code it binds; RegisterWorld (World_lua.cpp) runs them in order on one class table.
using WorldBinder = lua::SharedClassBinder<World>;

// The registry: own city, cities, elements and monsters, parameter readers, creatures, clearing.
void BindWorldRegistry(WorldBinder& binder, lua::LuaState& state);
// The configuration, the visible groups, the focus and the diagnostics.
void BindWorldView(WorldBinder& binder, lua::LuaState& state);
// The effects, the icon sets, the area maps and the map reload and refresh requests.
void BindWorldEffects(WorldBinder& binder, lua::LuaState& state);
// Taps on colliders, picking by touch position and city moves.
void BindWorldTaps(WorldBinder& binder, lua::LuaState& state);
// Moving mode: its entry from the scripts, the tip refresh and the mover.
void BindWorldMovingMode(WorldBinder& binder, lua::LuaState& state);

}  // namespace orvessa
