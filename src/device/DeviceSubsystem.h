#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the device subsystem's component types in the engine's type registry and adds its
// script bindings to the list the Lua host installs in every state. Registering again is
// harmless.
void RegisterDeviceSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterAndroidReturnSupport(lua::LuaState& state);
void RegisterSoundManager(lua::LuaState& state);
void RegisterFpsWatcher(lua::LuaState& state);
void RegisterEditorFpsWatcher(lua::LuaState& state);
void RegisterSelfAudioPlayer(lua::LuaState& state);
// With the safe-area elements (SelfSafeArea, LayoutMode) and IphonexContainer.
void RegisterSelfSafeAreaMgr(lua::LuaState& state);
void RegisterAddSoundUIAndEffect(lua::LuaState& state);
void RegisterAddSoundButton(lua::LuaState& state);
void RegisterAddSoundToggle(lua::LuaState& state);
void RegisterAddSoundDropdown(lua::LuaState& state);
void RegisterAddSoundInputField(lua::LuaState& state);
void RegisterAddSoundByType(lua::LuaState& state);
void RegisterSDK(lua::LuaState& state);
void RegisterDebugger(lua::LuaState& state);
void RegisterRuntimeLogHandler(lua::LuaState& state);
void RegisterDebugInfo(lua::LuaState& state);
void RegisterTestRendQueue(lua::LuaState& state);
void RegisterErrorLogReportHelper(lua::LuaState& state);
void RegisterCrashReporter(lua::LuaState& state);
// The region code on the Helper table.
void RegisterHelperRegion(lua::LuaState& state);
// The developer test components.
void RegisterGameUtil(lua::LuaState& state);
void RegisterTestActMonitor(lua::LuaState& state);
void RegisterExampleClass(lua::LuaState& state);
void RegisterTestMarqueeHelper2(lua::LuaState& state);
void RegisterTestTipData(lua::LuaState& state);
void RegisterTestDepthModifer(lua::LuaState& state);
void RegisterTestBorderDrawer(lua::LuaState& state);
// With its rectangle (RECT) and the system cursor identifiers (WindowsCursor).
void RegisterSDKWinSizeCtrl(lua::LuaState& state);

// The configuration keys (DeviceConfigKeys.cpp) and the commands (DeviceCommands.cpp) that set
// the device's services.
void RegisterDeviceConfigKeys();
void RegisterDeviceCommands();

}  // namespace orvessa
