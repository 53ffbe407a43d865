#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the camera subsystem's component types in the engine's type registry and adds its
// script bindings to the list the Lua host installs in every state. Registering again is
// harmless.
void RegisterCameraSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterCameraZoom(lua::LuaState& state);
void RegisterCameraManager(lua::LuaState& state);
void RegisterCameraMoveXY(lua::LuaState& state);
void RegisterCameraBounceHelper(lua::LuaState& state);
void RegisterSightManager(lua::LuaState& state);
void RegisterSceneManager(lua::LuaState& state);
void RegisterMultiControlSwitch(lua::LuaState& state);
void RegisterMultiDragHelper(lua::LuaState& state);
void RegisterZoomCurveDefine(lua::LuaState& state);
void RegisterFingerDownOnUIDetector(lua::LuaState& state);
void RegisterTouchInputSupport(lua::LuaState& state);
void RegisterTouchPassThrough(lua::LuaState& state);
void RegisterSceneObjectDragger(lua::LuaState& state);
void RegisterMouseHoverMonitor(lua::LuaState& state);
void RegisterKECameraFollow(lua::LuaState& state);
void RegisterCameraAnim(lua::LuaState& state);
void RegisterCopyFatherCamera(lua::LuaState& state);
void RegisterWorldMapCameraController(lua::LuaState& state);
void RegisterWindowCameraController(lua::LuaState& state);
void RegisterDragPanMover(lua::LuaState& state);
// The camera family of the scripts' toolkit, on the "KEGUITools" table.
void RegisterKEGUIToolsCamera(lua::LuaState& state);

// The configuration keys (CameraConfigKeys.cpp) that set the camera rig's services.
void RegisterCameraConfigKeys();

}  // namespace orvessa
