/*
 * Wires the core layer into the engine in one call, in three stages. Component types go into the
 * engine's type registry, where they can be found by name. Binding functions go into the shared
 * ScriptBindingList, to be run against each Lua state when the host installs the list.
 * Configuration keys and commands go through a ConfigRegistrar, except for the show keys' script
 * side, which is handed to ScriptCommands to be done when its table is built.
 */
#include "core/CoreSubsystem.h"

#include "core/entry/AppEngine.h"
#include "core/entry/KSGame.h"
#include "core/helper/HelperConfig.h"
#include "core/helper/ScriptCommands.h"
#include "core/loading/SceneControllerBase.h"
#include "core/lua/CFiber.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaUINode.h"
#include "core/lua/ScriptBindingList.h"
#include "core/net/KActionRecords.h"
#include "core/net/NetRecorder.h"
#include "core/net/NetworkBehaviour.h"
#include "core/net/NetworkHttp.h"
#include "core/settings/QualityDefine.h"
#include "core/settings/QualityManager.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/gestures/GestureRegistry.h"
#include "platform/skeletal/SkeletalTypes.h"
#include "platform/text/TextTypes.h"
#include "platform/ui/UiTypes.h"

namespace orvessa {

// Takes no Lua state, because the binding functions are passed by name and not called here. A
// component that scripts also use needs two entries, its StaticType() in the first list and its
// Register function in the second; neither one stands in for the other.
void RegisterCoreSubsystem() {
  // The toolkit's types are registered here because core's engine-type bindings expose them
  // (RectTransform, Canvas, the graphics) and the scenes core loads carry them.
  engine::ui::RegisterUiTypes();
  // RegisterSystemTypes registers the interface types too, but not the text, gesture and skeletal
  // ones, so these three calls have no counterpart there.
  engine::text::RegisterTextTypes();
  engine::gestures::RegisterGestureTypes();
  engine::skeletal::RegisterSkeletalTypes();
  // One line a type. The registry finds a type by name and a type knows its own base, so a
  // type may come before its base (LuaUINode's is resources' SpawnBehaviour).
  engine::TypeRegistry::Add(KSGame::StaticType());
  // Several types in this list, AppEngine among them, are also added by RegisterSystemTypes. Where
  // both functions run, the registry receives those types twice, so adding a type must stay
  // repeatable.
  engine::TypeRegistry::Add(AppEngine::StaticType());
  engine::TypeRegistry::Add(CWaitCo::StaticType());
  engine::TypeRegistry::Add(CFiber::StaticType());
  engine::TypeRegistry::Add(QualityManager::StaticType());
  engine::TypeRegistry::Add(QualityDefine::StaticType());
  engine::TypeRegistry::Add(LuaBehaviour::StaticType());
  // Its base, SpawnBehaviour, is not added by this function; RegisterSystemTypes adds it, directly
  // before LuaUINode.
  engine::TypeRegistry::Add(LuaUINode::StaticType());
  engine::TypeRegistry::Add(NetworkHttp::StaticType());
  engine::TypeRegistry::Add(NetworkBehaviour::StaticType());
  engine::TypeRegistry::Add(NetRecorder::StaticType());
  engine::TypeRegistry::Add(KActionRecords::StaticType());
  // The scene controllers.
  engine::TypeRegistry::Add(SceneControllerBase::StaticType());

  // The engine types, then core's classes.
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  // The local is a reference to the shared list. Were it a copy, the additions below would be lost
  // when this function returns.
  bindings.Add(RegisterObject);
  bindings.Add(RegisterSceneObject);
  bindings.Add(RegisterComponent);
  bindings.Add(RegisterBehaviour);
  bindings.Add(RegisterTransform);
  bindings.Add(RegisterRectTransform);
  bindings.Add(RegisterCanvas);
  bindings.Add(RegisterCanvasScaler);
  bindings.Add(RegisterCanvasGroup);
  bindings.Add(RegisterGraphic);
  // Image, RawImage and Text are added after Graphic, although the header declares Image ahead of
  // it. The order in which the list receives the bindings is set by these calls alone.
  bindings.Add(RegisterImage);
  bindings.Add(RegisterRawImage);
  bindings.Add(RegisterText);
  bindings.Add(RegisterOutline);
  bindings.Add(RegisterFontAsset);
  bindings.Add(RegisterDistanceFieldText);
  bindings.Add(RegisterDistanceFieldWorldText);
  bindings.Add(RegisterTextMetric);
  bindings.Add(RegisterTweens);
  bindings.Add(RegisterLayoutElement);
  bindings.Add(RegisterLayoutGroup);
  bindings.Add(RegisterHorizontalOrVerticalLayoutGroup);
  bindings.Add(RegisterGridLayoutGroup);
  bindings.Add(RegisterContentSizeFitter);
  bindings.Add(RegisterLayoutUtility);
  bindings.Add(RegisterLayoutRebuilder);
  // From here to RegisterEventSystem come the interface controls, whose bindings share one source
  // file instead of having one per class.
  bindings.Add(RegisterSelectable);
  bindings.Add(RegisterButton);
  bindings.Add(RegisterToggle);
  bindings.Add(RegisterSlider);
  bindings.Add(RegisterScrollRect);
  bindings.Add(RegisterDropdown);
  bindings.Add(RegisterInputField);
  bindings.Add(RegisterEventSystem);
  bindings.Add(RegisterTime);
  bindings.Add(RegisterInput);
  bindings.Add(RegisterInputDriver);
  // These gesture bindings do not replace RegisterGestureTypes above: that call makes the types
  // known to the engine, these make them known to the scripts. RegisterSkeletonGraphic and
  // RegisterSkeletalTypes are split in the same way.
  bindings.Add(RegisterGestureLibrary);
  bindings.Add(RegisterGestureRecognizers);
  bindings.Add(RegisterScreenRaycaster);
  bindings.Add(RegisterFingerDetectors);
  bindings.Add(RegisterResources);
  bindings.Add(RegisterTextAsset);
  bindings.Add(RegisterShader);
  bindings.Add(RegisterTexture);
  bindings.Add(RegisterMaterial);
  bindings.Add(RegisterMaterialPropertyBlock);
  bindings.Add(RegisterRenderer);
  bindings.Add(RegisterSpriteRenderer);
  bindings.Add(RegisterMesh);
  bindings.Add(RegisterMeshFilter);
  bindings.Add(RegisterLineRenderer);
  bindings.Add(RegisterMeshRenderer);
  bindings.Add(RegisterSkinnedMeshRenderer);
  bindings.Add(RegisterLight);
  bindings.Add(RegisterRenderSettings);
  bindings.Add(RegisterTextMesh);
  bindings.Add(RegisterAnimator);
  bindings.Add(RegisterAnimation);
  bindings.Add(RegisterSkeletonGraphic);
  bindings.Add(RegisterDebug);
  bindings.Add(RegisterVector2);
  bindings.Add(RegisterVector3);
  bindings.Add(RegisterVector4);
  bindings.Add(RegisterQuaternion);
  bindings.Add(RegisterColor);
  bindings.Add(RegisterRay);
  bindings.Add(RegisterBounds);
  bindings.Add(RegisterColliders);
  bindings.Add(RegisterPhysics);
  bindings.Add(RegisterAnimationCurve);

  // Core's own classes begin here. Those without a StaticType() entry above, such as Cookie or
  // Helper, are reached by this function through their binding alone.
  bindings.Add(RegisterKEGUITools);
  bindings.Add(RegisterCookie);
  bindings.Add(RegisterHelper);
  bindings.Add(RegisterCorvaneDef);
  bindings.Add(RegisterDateEx);
  bindings.Add(RegisterLuaModule);
  bindings.Add(RegisterKHook);
  bindings.Add(RegisterCFiber);
  bindings.Add(RegisterCFiberBase);
  bindings.Add(RegisterNetworkHttp);
  bindings.Add(RegisterLuaBehaviour);
  bindings.Add(RegisterNetworkBehaviour);

  // The game-server connection's classes.
  bindings.Add(RegisterGameMessage);
  bindings.Add(RegisterMessageDisp);
  bindings.Add(RegisterGameNetwork);
  bindings.Add(RegisterNetRecorder);
  bindings.Add(RegisterKActionRecords);

  // Settings and entry classes.
  bindings.Add(RegisterAppDefine);
  bindings.Add(RegisterAppLogMask);
  bindings.Add(RegisterAppVersionData);
  bindings.Add(RegisterCorvaneExtensions);
  bindings.Add(RegisterCorvaneToolExtensions);
  bindings.Add(RegisterKPrefs);
  bindings.Add(RegisterKTool);
  bindings.Add(RegisterLayerUtil);
  bindings.Add(RegisterNewList);
  bindings.Add(RegisterPrefesDataStore);
  bindings.Add(RegisterQualityManager);
  bindings.Add(RegisterQualityDefineData);
  bindings.Add(RegisterQualityDefine);
  bindings.Add(RegisterPPV2Manager);
  bindings.Add(RegisterSceneObjectExtensions);
  bindings.Add(RegisterSeedRandom);
  bindings.Add(RegisterSimpleConfig);
  bindings.Add(RegisterSettingHelper);
  bindings.Add(RegisterTweenHelper);
  // Independent of AppEngine's entry in the type list: without this line the engine would still
  // find the type by name, but the scripts would get no class table for it from this list.
  bindings.Add(RegisterAppEngine);
  bindings.Add(RegisterCorvaneDefaultConfigs);
  bindings.Add(RegisterEngineConfigs);
  bindings.Add(RegisterGameMode);
  bindings.Add(RegisterIModuleInitable);
  bindings.Add(RegisterKSGame);
  bindings.Add(RegisterLarkspanInfo);

  // The nine bindings from here to RegisterLuaTools stand among core's classes in the header, yet
  // are added after the settings and entry classes.
  bindings.Add(RegisterLog);
  bindings.Add(RegisterDebuger);
  bindings.Add(RegisterCWaitCo);
  bindings.Add(RegisterUIWaitCo);
  bindings.Add(RegisterKEDelegate);
  bindings.Add(RegisterGameEventMgr);
  bindings.Add(RegisterEventArgs);
  bindings.Add(RegisterLuaUINode);
  bindings.Add(RegisterLuaTools);

  // The scene controllers.
  bindings.Add(RegisterSceneControllerBase);

  // The configuration keys and commands that set core services. The show keys join the
  // scripts' configuration keys once the command table exists.
  ConfigRegistrar keys("core");
  // All three calls work on the same registrar, a local that is destroyed when this function
  // returns, so nothing that runs later may keep a reference to it.
  RegisterCoreConfigKeys(keys);
  RegisterCoreShowKeys(keys);
  RegisterCoreCommands(keys);
  // AddShowConfigKeys is handed over by name and captures nothing from this scope, so it does not
  // depend on the registrar above still being alive when it runs.
  ScriptCommands::WhenBuilt("show keys", AddShowConfigKeys);
}

}  // namespace orvessa
