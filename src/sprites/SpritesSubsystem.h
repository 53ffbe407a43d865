#pragma once

#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "sprites/AtlasPrefabRefDict.h"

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
void RegisterAtlasPrefabRefDict(lua::LuaState& state);
void RegisterPrefabAtlasRecoderMulti(lua::LuaState& state);
void RegisterPrefabAtlasWatcher(lua::LuaState& state);
void RegisterPrefabAtlasRecoder(lua::LuaState& state);
void RegisterPrefabSpriteRecoder(lua::LuaState& state);
void RegisterSelfSpriteReplace(lua::LuaState& state);
void RegisterPreloadMaterialDict(lua::LuaState& state);
void RegisterKEMaterialPool(lua::LuaState& state);
void RegisterAnimSpriteMateReplaceHelper(lua::LuaState& state);
void RegisterSpriteSheetLoader(lua::LuaState& state);
void RegisterReplaceSecTexture(lua::LuaState& state);
void RegisterSpriteAtlasContainer(lua::LuaState& state);
void RegisterSpriteSleeperImage(lua::LuaState& state);
void RegisterSpriteImageMonitor(lua::LuaState& state);

namespace sprites_detail {

// A tag array as scripts see it: a table of strings, nil for none.
lua::Value TagsToLua(lua::LuaState& state, const AtlasPrefabRefDict::Tags& tags);
// The string entries of a table as a tag array; none for nil.
AtlasPrefabRefDict::Tags TagsFromLua(const lua::LuaTable& table);

}  // namespace sprites_detail
// The toolkit's web requests (a picture from a URL needs the web sprites), on the "KEGUITools"
// table.
void RegisterKEGUIToolsWeb(lua::LuaState& state);

// The configuration keys (SpritesConfigKeys.cpp) and the commands (SpritesCommands.cpp) that set
// the sprite manager's and the fonts' services.
void RegisterSpritesConfigKeys();
void RegisterSpritesCommands();

}  // namespace orvessa
