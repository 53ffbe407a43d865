#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers every class the scripts use in `state`: the engine types (core/lua/bindings) and
// the program's script-facing classes. The Lua host calls it once after it opens a state (and
// again for the fresh state of an environment reset). docs/scripting.md lists the names.
void RegisterScriptBindings(lua::LuaState& state);

// One registration per class; each is defined beside its class in <Class>_lua.cpp (the
// engine types' in core/lua/bindings). Registering a class again adds nothing new.

// Engine types.
void RegisterObject(lua::LuaState& state);
void RegisterSceneObject(lua::LuaState& state);
void RegisterComponent(lua::LuaState& state);
void RegisterBehaviour(lua::LuaState& state);
void RegisterTransform(lua::LuaState& state);
void RegisterRectTransform(lua::LuaState& state);
void RegisterImage(lua::LuaState& state);
void RegisterTime(lua::LuaState& state);
void RegisterResources(lua::LuaState& state);
void RegisterTextAsset(lua::LuaState& state);
void RegisterDebug(lua::LuaState& state);
void RegisterVector2(lua::LuaState& state);
void RegisterVector3(lua::LuaState& state);
void RegisterVector4(lua::LuaState& state);
void RegisterQuaternion(lua::LuaState& state);
void RegisterColor(lua::LuaState& state);
void RegisterRay(lua::LuaState& state);
void RegisterBounds(lua::LuaState& state);

// Program classes.
void RegisterKEGUITools(lua::LuaState& state);
void RegisterCookie(lua::LuaState& state);
void RegisterHelper(lua::LuaState& state);
void RegisterDateEx(lua::LuaState& state);
void RegisterLuaModule(lua::LuaState& state);
void RegisterAndroidReturnSupport(lua::LuaState& state);
void RegisterAnim_Widget(lua::LuaState& state);
void RegisterSoundManager(lua::LuaState& state);
void RegisterDownLoadHelper(lua::LuaState& state);
void RegisterKHook(lua::LuaState& state);
void RegisterCFiber(lua::LuaState& state);
void RegisterNetworkHttp(lua::LuaState& state);
void RegisterLuaBehaviour(lua::LuaState& state);
void RegisterNetworkBehaviour(lua::LuaState& state);
void RegisterUILuaOutlet(lua::LuaState& state);
void RegisterLuaUIController(lua::LuaState& state);
void RegisterWindowInteractHelper(lua::LuaState& state);

}  // namespace orvessa
