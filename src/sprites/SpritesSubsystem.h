#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the sprite subsystem's component types in the engine's type registry and adds its
// script bindings to the list the Lua host installs in every state. Registering again is
// harmless.
void RegisterSpritesSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterDynamicGlyphMgr(lua::LuaState& state);
void RegisterFontExtenUtil(lua::LuaState& state);
void RegisterSpriteAtlasExtModule(lua::LuaState& state);
void RegisterSpriteAtlasList(lua::LuaState& state);
void RegisterSpriteResourceMgr(lua::LuaState& state);
void RegisterWebSpriteRecoder(lua::LuaState& state);
void RegisterSpriteResourceHelper(lua::LuaState& state);
void RegisterFlagSpriteRender(lua::LuaState& state);
void RegisterSelfSpriteStyleDefine(lua::LuaState& state);
void RegisterSelfSpriteStyleModifier(lua::LuaState& state);
void RegisterMeshInstancedUtil(lua::LuaState& state);

}  // namespace orvessa
