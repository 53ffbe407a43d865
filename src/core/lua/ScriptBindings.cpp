#include "core/lua/ScriptBindings.h"

#include "platform/lua/LuaState.h"

namespace orvessa {

void RegisterScriptBindings(lua::LuaState& state) {
  RegisterObject(state);
  RegisterSceneObject(state);
  RegisterComponent(state);
  RegisterBehaviour(state);
  RegisterTransform(state);
  RegisterRectTransform(state);
  RegisterImage(state);
  RegisterTime(state);
  RegisterResources(state);
  RegisterTextAsset(state);
  RegisterDebug(state);
  RegisterVector2(state);
  RegisterVector3(state);
  RegisterVector4(state);
  RegisterQuaternion(state);
  RegisterColor(state);
  RegisterRay(state);
  RegisterBounds(state);

  RegisterKEGUITools(state);
  RegisterCookie(state);
  RegisterHelper(state);
  RegisterDateEx(state);
  RegisterLuaModule(state);
  RegisterAndroidReturnSupport(state);
  RegisterAnim_Widget(state);
  RegisterSoundManager(state);
  RegisterDownLoadHelper(state);
  RegisterKHook(state);
  RegisterCFiber(state);
  RegisterNetworkHttp(state);
  RegisterLuaBehaviour(state);
  RegisterNetworkBehaviour(state);
  RegisterUILuaOutlet(state);
  RegisterLuaUIController(state);
  RegisterWindowInteractHelper(state);
}

}  // namespace orvessa
