/*
 * Declares the core layer's entry point, RegisterCoreSubsystem, and the binding functions which
 * that call puts in the shared script binding list. The binding functions all have the same shape,
 * a LuaState reference in and nothing out, so one list can hold them and the host can run them
 * against any state. Making a further class visible to scripts takes three steps: define its
 * function, declare it here, and add it to the list in RegisterCoreSubsystem.
 */
#pragma once

namespace lua {
// Named only by reference below, so an incomplete type is enough and files that include this
// header do not pull in the Lua headers through it.
class LuaState;
}

namespace orvessa {

// Registers core's component types, and the interface toolkit's types its scenes carry and its
// engine-type bindings expose, in the engine's type registry, and adds core's script bindings
// to the list the Lua host installs in every state. Registering again is harmless.
void RegisterCoreSubsystem();

// One script binding per class; each is defined beside its class in <Class>_lua.cpp (the
// engine types' in core/lua/bindings). Installing a class again adds nothing new.

// Engine types.
void RegisterObject(lua::LuaState& state);
// A declaration alone has no effect on the scripts: if the matching Add in RegisterCoreSubsystem
// is left out, the code still builds but the class does not reach the binding list.
void RegisterSceneObject(lua::LuaState& state);
void RegisterComponent(lua::LuaState& state);
void RegisterBehaviour(lua::LuaState& state);
void RegisterTransform(lua::LuaState& state);
void RegisterRectTransform(lua::LuaState& state);
// Stands before RegisterCanvas and RegisterGraphic here but is added after both in
// RegisterCoreSubsystem. The order of declarations in this header does not decide the order of
// installation.
void RegisterImage(lua::LuaState& state);
void RegisterCanvas(lua::LuaState& state);
void RegisterCanvasScaler(lua::LuaState& state);
void RegisterCanvasGroup(lua::LuaState& state);
void RegisterGraphic(lua::LuaState& state);
void RegisterRawImage(lua::LuaState& state);
void RegisterText(lua::LuaState& state);
void RegisterOutline(lua::LuaState& state);
void RegisterFontAsset(lua::LuaState& state);
void RegisterDistanceFieldText(lua::LuaState& state);
void RegisterDistanceFieldWorldText(lua::LuaState& state);
void RegisterTextMetric(lua::LuaState& state);
void RegisterTweens(lua::LuaState& state);
void RegisterLayoutElement(lua::LuaState& state);
void RegisterLayoutGroup(lua::LuaState& state);
void RegisterHorizontalOrVerticalLayoutGroup(lua::LuaState& state);
void RegisterGridLayoutGroup(lua::LuaState& state);
void RegisterContentSizeFitter(lua::LuaState& state);
void RegisterLayoutUtility(lua::LuaState& state);
void RegisterLayoutRebuilder(lua::LuaState& state);
// The interface controls and the event system (UiControlTypes_lua.cpp).
void RegisterSelectable(lua::LuaState& state);
void RegisterButton(lua::LuaState& state);
void RegisterToggle(lua::LuaState& state);
void RegisterSlider(lua::LuaState& state);
void RegisterScrollRect(lua::LuaState& state);
void RegisterDropdown(lua::LuaState& state);
void RegisterInputField(lua::LuaState& state);
void RegisterEventSystem(lua::LuaState& state);
void RegisterTime(lua::LuaState& state);
void RegisterInput(lua::LuaState& state);
void RegisterInputDriver(lua::LuaState& state);
// The gesture library (GestureTypes_lua.cpp).
void RegisterGestureLibrary(lua::LuaState& state);
void RegisterGestureRecognizers(lua::LuaState& state);
void RegisterScreenRaycaster(lua::LuaState& state);
void RegisterFingerDetectors(lua::LuaState& state);
void RegisterResources(lua::LuaState& state);
// Binds the engine type in which ZoomCurveDefine receives its curve data file; that component
// reads the text in C++ when it wakes and does not go through this binding.
void RegisterTextAsset(lua::LuaState& state);
// Rendering data (RenderTypes_lua.cpp).
void RegisterShader(lua::LuaState& state);
void RegisterTexture(lua::LuaState& state);
void RegisterMaterial(lua::LuaState& state);
void RegisterMaterialPropertyBlock(lua::LuaState& state);
void RegisterRenderer(lua::LuaState& state);
void RegisterSpriteRenderer(lua::LuaState& state);
void RegisterMesh(lua::LuaState& state);
void RegisterMeshFilter(lua::LuaState& state);
void RegisterLineRenderer(lua::LuaState& state);
void RegisterMeshRenderer(lua::LuaState& state);
void RegisterSkinnedMeshRenderer(lua::LuaState& state);
void RegisterLight(lua::LuaState& state);
void RegisterRenderSettings(lua::LuaState& state);
void RegisterTextMesh(lua::LuaState& state);
void RegisterAnimator(lua::LuaState& state);
void RegisterAnimation(lua::LuaState& state);
void RegisterSkeletonGraphic(lua::LuaState& state);
void RegisterDebug(lua::LuaState& state);
void RegisterVector2(lua::LuaState& state);
void RegisterVector3(lua::LuaState& state);
void RegisterVector4(lua::LuaState& state);
void RegisterQuaternion(lua::LuaState& state);
void RegisterColor(lua::LuaState& state);
void RegisterRay(lua::LuaState& state);
void RegisterBounds(lua::LuaState& state);
// Colliders and ray casts (PhysicsTypes_lua.cpp).
void RegisterColliders(lua::LuaState& state);
void RegisterPhysics(lua::LuaState& state);
// The curves that ZoomCurveDefine hands to the scripts, through Get and its per-member properties,
// are of this type, so a change to this binding also affects what scripts can do with zoom curves.
void RegisterAnimationCurve(lua::LuaState& state);

// Core's classes.
void RegisterKEGUITools(lua::LuaState& state);
// In this group CFiber, NetworkHttp, LuaBehaviour, NetworkBehaviour, CWaitCo and LuaUINode are
// component types as well: RegisterCoreSubsystem also adds their StaticType() to the type
// registry. The others get only a binding there.
void RegisterCookie(lua::LuaState& state);
void RegisterHelper(lua::LuaState& state);
void RegisterCorvaneDef(lua::LuaState& state);
void RegisterDateEx(lua::LuaState& state);
void RegisterLuaModule(lua::LuaState& state);
void RegisterKHook(lua::LuaState& state);
void RegisterCFiber(lua::LuaState& state);
void RegisterCFiberBase(lua::LuaState& state);
void RegisterNetworkHttp(lua::LuaState& state);
void RegisterLuaBehaviour(lua::LuaState& state);
void RegisterNetworkBehaviour(lua::LuaState& state);
void RegisterLog(lua::LuaState& state);
void RegisterDebuger(lua::LuaState& state);
void RegisterCWaitCo(lua::LuaState& state);
void RegisterUIWaitCo(lua::LuaState& state);
void RegisterKEDelegate(lua::LuaState& state);
void RegisterGameEventMgr(lua::LuaState& state);
void RegisterEventArgs(lua::LuaState& state);
void RegisterLuaUINode(lua::LuaState& state);
void RegisterLuaTools(lua::LuaState& state);

// The game-server connection's classes beside the network component.
void RegisterGameMessage(lua::LuaState& state);
void RegisterMessageDisp(lua::LuaState& state);
void RegisterGameNetwork(lua::LuaState& state);
// NetRecorder and KActionRecords are the two classes of this group that RegisterCoreSubsystem also
// adds as component types, so removing either one means editing both of its lists.
void RegisterNetRecorder(lua::LuaState& state);
void RegisterKActionRecords(lua::LuaState& state);

// Core's settings and entry classes, and the enumerations they use.
void RegisterAppDefine(lua::LuaState& state);
// In this group QualityManager, QualityDefine, AppEngine and KSGame also have an entry in the type
// registry. QualityDefineData, despite the similar name, has only its binding.
void RegisterAppLogMask(lua::LuaState& state);
void RegisterAppVersionData(lua::LuaState& state);
void RegisterCorvaneExtensions(lua::LuaState& state);
void RegisterCorvaneToolExtensions(lua::LuaState& state);
void RegisterKPrefs(lua::LuaState& state);
void RegisterKTool(lua::LuaState& state);
void RegisterLayerUtil(lua::LuaState& state);
void RegisterNewList(lua::LuaState& state);
void RegisterPrefesDataStore(lua::LuaState& state);
void RegisterQualityManager(lua::LuaState& state);
void RegisterQualityDefineData(lua::LuaState& state);
void RegisterQualityDefine(lua::LuaState& state);
void RegisterPPV2Manager(lua::LuaState& state);
void RegisterSceneObjectExtensions(lua::LuaState& state);
void RegisterSeedRandom(lua::LuaState& state);
void RegisterSimpleConfig(lua::LuaState& state);
void RegisterSettingHelper(lua::LuaState& state);
void RegisterTweenHelper(lua::LuaState& state);
void RegisterAppEngine(lua::LuaState& state);
void RegisterCorvaneDefaultConfigs(lua::LuaState& state);
void RegisterEngineConfigs(lua::LuaState& state);
void RegisterGameMode(lua::LuaState& state);
void RegisterIModuleInitable(lua::LuaState& state);
// KSGame opens the type list in RegisterCoreSubsystem but comes near the end of the binding list;
// the two lists are ordered independently.
void RegisterKSGame(lua::LuaState& state);
void RegisterLarkspanInfo(lua::LuaState& state);

// The scene controllers (core/loading).
void RegisterSceneControllerBase(lua::LuaState& state);

}  // namespace orvessa
