#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the building sprite container and the city layout editor's components in the type
// registry and their script bindings in the shared list (called by RegisterWorldSubsystem).
void RegisterCityEditorTypes();

// One script binding per class, beside its class in <Class>_lua.cpp.
void RegisterBuildingContainer(lua::LuaState& state);
void RegisterBuildData(lua::LuaState& state);
void RegisterBuildEditHelper(lua::LuaState& state);
void RegisterCityEditHelper(lua::LuaState& state);

}  // namespace orvessa
