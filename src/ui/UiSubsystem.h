#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the interface subsystem's component types (windows and widgets) in the engine's
// type registry, adds their script bindings and the static toolkit's interface families
// (ui/toolkit/UiToolkit.h) to the list the Lua host installs in every state and installs the
// language table's services (ui/i18n/LanguageServices.h). Registering again is harmless.
void RegisterUiSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterUILuaOutlet(lua::LuaState& state);
void RegisterLuaUIController(lua::LuaState& state);
void RegisterWindowInteractHelper(lua::LuaState& state);
void RegisterUIWindowAsset(lua::LuaState& state);
void RegisterUIContainer(lua::LuaState& state);
void RegisterUIController(lua::LuaState& state);
void RegisterUILoadState(lua::LuaState& state);
void RegisterUIModule(lua::LuaState& state);
void RegisterWindowBridges(lua::LuaState& state);
void RegisterKEWinHandler(lua::LuaState& state);
void RegisterI18NModule(lua::LuaState& state);
void RegisterTextLanguage(lua::LuaState& state);
void RegisterTextLanguageForSdf(lua::LuaState& state);
void RegisterTextSetting(lua::LuaState& state);
void RegisterInitFontSize(lua::LuaState& state);
void RegisterKEI18NHelper(lua::LuaState& state);
void RegisterEngineLayerDef(lua::LuaState& state);
void RegisterWindowLayerGroup(lua::LuaState& state);
void RegisterWindowLayerCtrl(lua::LuaState& state);
void RegisterUISortOrderHelper(lua::LuaState& state);
void RegisterUIPopupController(lua::LuaState& state);
void RegisterElementInfo(lua::LuaState& state);
void RegisterDelayClickButton(lua::LuaState& state);
void RegisterWindowFingerHandler(lua::LuaState& state);

// The configuration keys (UiConfigKeys.cpp) that set the windows' services.
void RegisterUiConfigKeys();

}  // namespace orvessa
