/*
 * Carries out the scripts' calls that fill interface objects with templates, load and pool
 * interface bundles, and set up followers, level-of-detail curves and pop-ups. The template calls
 * resolve the object to its container component, complain and return when that fails, check the
 * path, write path, callback and flags into the container and refresh it last, because the refresh
 * works from what was written. LoadUIBundle makes the instance itself instead, from the asset
 * cache or from a bundle loader as AppDefine::UseUIRes says. Nothing is remembered here between
 * calls: the state lives in the components, the scene and ResourceMgr.
 */
#include "ui/toolkit/KEGUIToolsTemplates.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/DungeonsLayOut.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "overlays/LodScaleAndOffset.h"
#include "overlays/LodUIElement.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "resources/cache/PrefabPoolItem.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderAgent.h"
#include "resources/loaders/typed/KLuaProgressLoader.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/SafeAssetName.h"
#include "sprites/SpriteAtlasContainer.h"
#include "ui/components/Create.h"
#include "ui/components/HeroShowContainer.h"
#include "ui/components/HudContainer.h"
#include "ui/components/PrefabContainer.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIPopupLayout.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/window/UIWindowAsset.h"

namespace orvessa {

namespace {

// Serves both as the name looked up and as the name given to a new cache, so that a cache made by
// one GetCloneCache call is found by the next.
constexpr const char* kCloneCacheName = "UICloneCache";
constexpr const char* kCloneCacheLayer = "Cached No Draw";

// Whether a template path from a script may be loaded; the empty path (which clears) passes.
bool IsTemplatePath(const std::string& path, const char* caller) {
  // The empty path is accepted before IsSafeAssetPath is asked. LoadUIBundle and
  // ResourceMgrInstantiateAsyncSlack have nothing to clear, so they call IsSafeAssetPath directly
  // and do without this shortcut.
  return path.empty() || IsSafeAssetPath(path, caller);
}

// An empty script function becomes a null callback rather than a wrapper around nothing, so
// handing the result to SetInitFinishedCallback also removes the callback of an earlier call.
PrefabUIContainer::InitFinished CallbackOf(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return nullptr;
  // The function is captured by value because an asynchronous load can finish after the script's
  // call, and with it the referenced argument, is gone.
  return [function](engine::SceneObject* instance) { function.Call1(instance); };
}

// The same conversion as CallbackOf, for the callback type that PrefabContainer declares for
// itself.
PrefabContainer::InitFinished ContainerCallbackOf(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return nullptr;
  return [function](engine::SceneObject* instance) { function.Call1(instance); };
}

// The container of SetPrefabUI and its siblings, added when missing; null (after the
// complaint) when the object has no transform.
PrefabUIContainer* ContainerFor(engine::Object* object, const std::string& path) {
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!trans) {
    // SetPrefabUI2 and SetPrefabSprite come through here too, so their complaints also read
    // "SetPrefabUI failed"; the path is what tells the calls apart.
    KEGUITools::LuaLog("SetPrefabUI failed. not found Transform, p=" + path);
    return nullptr;
  }
  return trans->GetSceneObject()->GetOrAddComponent<PrefabUIContainer>();
}

// The instance's images join the window's atlas bookkeeping: in atlas mode 2 its recorder
// learns the template's name, in the other modes the parent's atlas container takes them.
void RegisterImages(engine::SceneObject& instance, engine::Transform& parent,
                    const std::string& path) {
  // Mode 2 returns even when the instance has no recorder, so the parent's atlas container is
  // never touched in that mode.
  if (AppDefine::AtlasMode == 2) {
    if (auto* recorder = instance.GetComponent<PrefabAtlasRecoderMulti>()) {
      // The recorder gets the bare file name: "ui/common/ItemCell.prefab" becomes "ItemCell",
      // without folder and extension.
      recorder->Init(std::filesystem::path(path).stem().string());
    }
    return;
  }
  // The search starts at the parent, not at the instance, so the images go to the container of the
  // surrounding window. Without such a container nothing is registered.
  if (auto* container = parent.GetSceneObject()->GetComponentInParent<SpriteAtlasContainer>(true)) {
    container->SetupImageSleeper(&instance);
  }
}

// The follower SetHUDFollow writes to; null, after a warning naming the object, when it has
// none.
UIFollowObject* FollowerOf(engine::SceneObject* uiObject) {
  // A null object, a destroyed one and a live one without the component all end as a null
  // follower, which leaves the SetHUDFollow forms a single case to test.
  auto* follower =
      uiObject && uiObject->IsAlive() ? uiObject->GetComponent<UIFollowObject>() : nullptr;
  if (!follower) {
    engine::Debug::LogWarning("SetHUDFollow: no UIFollowObject on " +
                              KEGUITools::GetHierarchy(uiObject));
  }
  return follower;
}

}  // namespace

void KEGUIToolsTemplates::SetPrefabContainer(engine::Transform* trans, const std::string& path,
                                             const lua::LuaFunction& callback) {
  if (!toolkit_detail::IsAlive(trans)) {
    KEGUITools::LuaLogError("SetPrefabContainer failed, param 1# is null!\n");
    return;
  }
  auto* container = trans->GetSceneObject()->GetComponent<PrefabContainer>();
  if (!container) {
    KEGUITools::LuaLog("Not found PrefabContainer in transform:" +
                       KEGUITools::GetHierarchy(trans->GetSceneObject()));
    return;
  }
  // Checked before the first write: a refused path leaves the container with its previous
  // callback, path and children.
  if (!IsTemplatePath(path, "KEGUITools.SetPrefabContainer")) return;
  // The callback has to be in place before RefreshChildren, since an instance can be made during
  // that call. There is no IsNeedChange test as in SetPrefabUI, so setting the same path again
  // clears the children and refreshes once more.
  container->SetInitFinishedCallback(ContainerCallbackOf(callback));
  container->subPrefabPath = path;
  container->ClearChildren();
  container->RefreshChildren();
}

void KEGUIToolsTemplates::RefreshPrefabContainer(engine::SceneObject* object) {
  if (!toolkit_detail::IsAlive(object)) return;
  if (auto* container = object->GetComponent<PrefabContainer>()) container->RefreshChildren();
}

engine::SceneObject* KEGUIToolsTemplates::SetPrefabHud(engine::Transform* trans,
                                                       const std::string& path) {
  if (!toolkit_detail::IsAlive(trans)) {
    KEGUITools::LuaLog("Not found SetPrefabHud in transform!");
    return nullptr;
  }
  if (!IsTemplatePath(path, "KEGUITools.SetPrefabHud")) return nullptr;
  // Unlike SetPrefabContainer, which expects the component to be there, this adds a HudContainer
  // on demand. That happens after the path check, so a refused path adds nothing.
  auto* container = trans->GetSceneObject()->GetOrAddComponent<HudContainer>();
  container->subPrefabPath = path;
  container->ClearChildren();
  // Only an instance made during the refresh is reported; a later one is not.
  auto result = std::make_shared<engine::Ref<engine::SceneObject>>();
  // The container keeps this callback after the call has returned, so it may not refer to a local
  // variable. Sharing ownership of the slot lets a late instance be written into it harmlessly,
  // with nobody reading it any more.
  container->SetInitFinishedCallback(
      [result](engine::SceneObject* instance) { *result = instance; });
  container->RefreshChildren();
  // Still null when the refresh made no instance by now, for example after an empty path or while
  // the template is loading.
  return result->Get();
}

void KEGUIToolsTemplates::SetHeroModelByPath(engine::Transform* trans, const std::string& path) {
  // A missing transform, a destroyed one and one without the component are folded into one null
  // container, so a single complaint below covers them. The liveness test is repeated there
  // because the message needs the scene object.
  auto* container = toolkit_detail::IsAlive(trans)
                        ? trans->GetSceneObject()->GetComponent<HeroShowContainer>()
                        : nullptr;
  if (!container) {
    KEGUITools::LuaLog("Not found HeroShowContainer in transform:" +
                       KEGUITools::GetHierarchy(
                           toolkit_detail::IsAlive(trans) ? trans->GetSceneObject() : nullptr));
    return;
  }
  if (!IsTemplatePath(path, "KEGUITools.SetHeroModelByPath")) return;
  // The path goes in first because IEInitPrefab takes no argument and works from the container's
  // own field.
  container->subPrefabPath = path;
  container->IEInitPrefab();
}

void KEGUIToolsTemplates::SetPrefabUI(engine::Object* object, const std::string& path,
                                      bool useAsync, const lua::LuaFunction& callback) {
  PrefabUIContainer* container = ContainerFor(object, path);
  // A path that needs no change ends the call here, so the new callback and useAsync are dropped
  // as well. A script that wants to be called for a repeated path has to use GetOrAddUIPrefab.
  if (!container || !container->IsNeedChange(path)) return;
  if (!IsTemplatePath(path, "KEGUITools.SetPrefabUI")) return;
  // Replaces whatever callback the container had, also when the script gave no function; otherwise
  // the new template would be reported to the function of the previous one.
  container->SetInitFinishedCallback(CallbackOf(callback));
  container->prefab = path;
  container->useAsync = useAsync;
  if (AppDefine::UILog > 1) KEGUITools::LuaLog("-- SetPrefabUI p=" + path);
  container->RefreshChildren();
}

void KEGUIToolsTemplates::SetPrefabUI2(engine::Object* object, const std::string& path) {
  PrefabUIContainer* container = ContainerFor(object, path);
  if (!container || !container->IsNeedChange(path)) return;
  if (!IsTemplatePath(path, "KEGUITools.SetPrefabUI2")) return;
  container->prefab = path;
  // Written each time because the container keeps the flag: an earlier SetPrefabUI or
  // GetOrAddUIPrefab may have left it true. The callback is not reset, so one set by such a call
  // is still in place for this refresh.
  container->useAsync = false;
  if (AppDefine::UILog > 1) KEGUITools::LuaLog("-- SetPrefabUI p=" + path);
  container->RefreshChildren();
}

void KEGUIToolsTemplates::SetPrefabSprite(engine::Object* object, const std::string& path) {
  // A failure on the way goes to the scripts' error log instead of the calling script.
  try {
    PrefabUIContainer* container = ContainerFor(object, path);
    if (!container || !container->IsNeedChange(path)) return;
    if (!IsTemplatePath(path, "KEGUITools.SetPrefabSprite")) return;
    // Drops a function left by an earlier SetPrefabUI, which would otherwise still be attached
    // when this template is loaded.
    container->SetInitFinishedCallback(nullptr);
    container->useAsync = false;
    container->prefab = path;
    // Stays on for the container: a later SetPrefabUI or SetPrefabUI2 on the same object does not
    // turn it off again.
    container->SetCleanOnDisable(true);
    container->RefreshChildren();
  } catch (const std::exception& error) {
    // Only exceptions derived from std::exception stop here. Values written to the container
    // before the failure stay written.
    KEGUITools::LuaLogError(error.what());
  }
}

void KEGUIToolsTemplates::SetPrefabOnCleanCall(engine::SceneObject* object,
                                               const lua::LuaFunction& callback) {
  if (!toolkit_detail::IsAlive(object)) {
    KEGUITools::LuaLog("SetPrefabUI failed. not found PrefabUIContainer, go:");
    return;
  }
  auto* container = object->GetOrAddComponent<PrefabUIContainer>();
  // Switched on whether or not a function is given; an empty function takes away the callback but
  // leaves the cleaning on.
  container->SetCleanOnDisable(true);
  if (callback.IsEmpty()) {
    container->SetOnCleanCallback(nullptr);
    return;
  }
  // The copy of the function lives inside the container's callback, because the disable comes long
  // after this call and its argument have ended.
  container->SetOnCleanCallback([callback] { callback.Call1(); });
}

void KEGUIToolsTemplates::GetOrAddUIPrefab(engine::Object* root, const std::string& path,
                                           const lua::LuaFunction& callback) {
  engine::Transform* rootTrans = KEGUIToolsObjects::GetObjTransform(root);
  if (!rootTrans) {
    KEGUITools::LuaLog("Not found Transform root, in GetOrAddUIPrefab");
    return;
  }
  // Checked before the child is looked up or made, so a refused path does not leave an empty
  // "_PrefabUI" behind.
  if (!IsTemplatePath(path, "KEGUITools.GetOrAddUIPrefab")) return;
  PrefabUIContainer* container = nullptr;
  if (engine::Transform* child = rootTrans->Find(UIPrefabName)) {
    // The child may come from elsewhere, for instance from the template of the root itself, and
    // then need not carry the container yet.
    container = child->GetSceneObject()->GetOrAddComponent<PrefabUIContainer>();
  } else {
    engine::SceneObject* made = engine::SceneObject::Create(UIPrefabName);
    // With false the child keeps its own local values instead of being adjusted to hold its world
    // placement, so a new child sits at the root's origin.
    made->GetTransform()->SetParent(rootTrans, false);
    container = made->AddComponent<PrefabUIContainer>();
  }
  // Suppose a script asks for "ui/A.prefab" three times. The first call starts the load and stores
  // its function. A second one during the load finds no change and no instance, so it logs and its
  // function is not kept. A third after the load calls its function before returning.
  if (container->IsNeedChange(path)) {
    container->SetInitFinishedCallback(CallbackOf(callback));
    container->prefab = path;
    container->useAsync = true;
    container->RefreshChildren();
    return;
  }
  engine::SceneObject* instance = container->GetPrefabObject();
  if (!instance) {
    KEGUITools::LuaLog("UIPrefab not found clone object, " +
                       KEGUITools::GetHierarchy(container->GetSceneObject()));
    return;
  }
  if (!callback.IsEmpty()) callback.Call1(instance);
}

engine::SceneObject* KEGUIToolsTemplates::CreatePrefabInstance(engine::SceneObject& prefab,
                                                               engine::Transform* parent,
                                                               bool needResetInitPos) {
  engine::SceneObject* instance = engine::Instantiate(&prefab, parent, false);
  // Position and rotation are written back when needResetInitPos is false; true leaves what
  // Instantiate produced. Scale is not written in either case.
  if (instance && !needResetInitPos) {
    instance->GetTransform()->SetLocalPosition(prefab.GetTransform()->LocalPosition());
    instance->GetTransform()->SetLocalRotation(prefab.GetTransform()->LocalRotation());
  }
  return instance;
}

engine::SceneObject* KEGUIToolsTemplates::LoadUIBundle(const std::string& path,
                                                       engine::Transform* parent,
                                                       bool needResetInitPos) {
  if (!IsSafeAssetPath(path, "KEGUITools.LoadUIBundle")) return nullptr;
  // The two branches differ in who owns the asset. Here the cache holds it and nothing has to be
  // released; in the other branch a loader reference must be handed to the instance or given back.
  if (AppDefine::UseUIRes) {
    ResourceMgr* cache = ResourceMgr::Instance();
    // The cast turns an asset of another kind into null, so it is treated like a missing template.
    auto* prefab = cache ? dynamic_cast<engine::SceneObject*>(cache->LoadObj(path)) : nullptr;
    if (prefab) {
      engine::SceneObject* instance = CreatePrefabInstance(*prefab, parent, needResetInitPos);
      if (instance) {
        // A template may be stored inactive, and its copy would then be inactive too.
        instance->SetActive(true);
        if (parent) RegisterImages(*instance, *parent, path);
        return instance;
      }
    }
  } else {
    std::shared_ptr<AssetFileLoader> loader = KResourceModule::LoadBundle(path, nullptr);
    auto* prefab =
        loader ? dynamic_cast<engine::SceneObject*>(loader->ResultObject().Object()) : nullptr;
    engine::SceneObject* instance =
        prefab ? CreatePrefabInstance(*prefab, parent, needResetInitPos) : nullptr;
    if (instance) {
      instance->SetActive(true);
      // Mode 2 is excluded here, so in this branch RegisterImages gets only as far as the parent's
      // atlas container. Recorders are initialised just for instances that come from the cache.
      if (parent && AppDefine::AtlasMode != 2) RegisterImages(*instance, *parent, path);
      // The instance takes over the loader's reference and releases it when destroyed.
      instance->GetOrAddComponent<LoaderAgent>()->Add(loader);
      // The entry is written while the bit of value 2 is clear: ProfilerLog 1 gives 1 & 2 = 0 and
      // logs, whereas 2 and 3 skip it.
      if ((AppDefine::ProfilerLog & 2) == 0) KEGUITools::UpdateProfiler(2, "Load " + path);
      return instance;
    }
    // Reached when the bundle held no usable template or the copy failed. No LoaderAgent took the
    // reference then, so it has to be given back here; on the successful path above it must not
    // be.
    if (loader) loader->Release();
  }
  // Both branches fall through to this line, so a failed load and a failed copy give the same
  // error.
  engine::Debug::LogError("Not found Prefabs:" + path);
  return nullptr;
}

void KEGUIToolsTemplates::UnloadUIBundle(engine::Transform& parent) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) return;
  // Counts down because giving a child back can take it out of the parent and shift those behind
  // it. With three children, removing index 2 leaves 0 and 1 in place; counting up, removing index
  // 0 would make the loop miss the next child.
  for (int i = parent.ChildCount() - 1; i >= 0; --i) {
    engine::SceneObject* child = parent.GetChild(i)->GetSceneObject();
    if (child->GetComponent<PrefabPoolItem>()) cache->DestroyObj(child);
  }
}

engine::SceneObject* KEGUIToolsTemplates::GetCloneCache(engine::Transform& trans) {
  engine::Transform* windowRoot = &trans;
  // The walk begins at the transform itself, so a window passed in counts as its own window, and
  // with nested windows the nearest one wins.
  while (windowRoot && !windowRoot->GetSceneObject()->GetComponent<UIWindowAsset>()) {
    windowRoot = windowRoot->GetParent();
  }
  if (!windowRoot) return engine::SceneObject::Find(kCloneCacheName);
  // Looks at direct children only, so the cache of a window nested deeper is not mistaken for this
  // one's.
  for (int i = 0; i < windowRoot->ChildCount(); ++i) {
    engine::SceneObject* child = windowRoot->GetChild(i)->GetSceneObject();
    if (child->GetName() == kCloneCacheName) return child;
  }
  const int layer = engine::LayerMask::NameToLayer(kCloneCacheLayer);
  engine::SceneObject* cacheObject = engine::SceneObject::Create(kCloneCacheName);
  cacheObject->GetTransform()->SetParent(windowRoot, false);
  engine::SceneObject* root = engine::SceneObject::Create("Root");
  root->GetTransform()->SetParent(cacheObject->GetTransform(), false);
  // NameToLayer gives -1 for a layer the project does not define; both objects then keep the layer
  // they were created with.
  if (layer >= 0) {
    cacheObject->SetLayer(layer);
    root->SetLayer(layer);
  }
  // Only "Root" is inactive, so clones parked under it are not shown while the returned cache
  // object stays active and can be found by name.
  root->SetActive(false);
  return cacheObject;
}

void KEGUIToolsTemplates::ResourceMgrInstantiateAsyncSlack(const std::string& path,
                                                           const lua::LuaFunction& callback) {
  if (!IsSafeAssetPath(path, "KEGUITools.ResourceMgrInstantiateAsyncSlack")) return;
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogWarning("ResourceMgrInstantiateAsyncSlack: no asset cache for " + path);
    return;
  }
  // The function is captured by value since the instance arrives in a later frame. Without a
  // function the instance is still made.
  cache->InstantiateAsyncSlack(path, [callback](engine::Object* instance) {
    if (!callback.IsEmpty()) callback.Call1(instance);
  });
}

void KEGUIToolsTemplates::SetHUDFollow(engine::SceneObject* uiObject,
                                       engine::SceneObject* worldObject,
                                       const engine::Vector3& offset) {
  UIFollowObject* follower = FollowerOf(uiObject);
  if (!follower) return;
  // Losing the world object counts as a request to stop following: the target is cleared and the
  // offset passed in is not applied.
  if (!toolkit_detail::IsAlive(worldObject)) {
    follower->target = nullptr;
    return;
  }
  follower->target = worldObject->GetTransform();
  follower->SetOffset(offset);
}

void KEGUIToolsTemplates::SetHUDFollow(engine::SceneObject* uiObject,
                                       engine::SceneObject* worldObject) {
  UIFollowObject* follower = FollowerOf(uiObject);
  if (!follower) return;
  // Writes the target and nothing else, so an offset from an earlier call with three arguments
  // remains in force.
  follower->target = toolkit_detail::IsAlive(worldObject) ? worldObject->GetTransform() : nullptr;
}

void KEGUIToolsTemplates::SetHUDFollow(engine::SceneObject* uiObject,
                                       const engine::Vector3& point) {
  UIFollowObject* follower = FollowerOf(uiObject);
  if (!follower) return;
  // The zero vector is the signal to stop, so it is never stored: targetPoint keeps its last value
  // and just the target is cleared.
  if (point == engine::Vector3()) {
    follower->target = nullptr;
    return;
  }
  follower->targetPoint = point;
}

void KEGUIToolsTemplates::SetPopFollow(engine::Object* popup, engine::Object* target,
                                       const engine::Vector2& offset) {
  auto* layout = KEGUIToolsObjects::GetComponentByObj<UIPopupLayout>(popup);
  auto* follower = KEGUIToolsObjects::GetComponentByObj<UIFollowObject>(target);
  if (!layout || !follower) return;
  // The casts cut towards zero: an offset of (12.9, -3.7) becomes 12 and -3.
  layout->_offsetX = static_cast<int32_t>(offset.x);
  layout->_offsetY = static_cast<int32_t>(offset.y);
  layout->_followNode = follower;
  // Last, so that the layout is computed with the new offset and follower together.
  layout->Refresh();
}

std::shared_ptr<KLuaProgressLoader> KEGUIToolsTemplates::OpenLuaProgressLoader(
    const std::string& name, const lua::LuaFunction& procFunc, const lua::Value& owner,
    float interval) {
  return KLuaProgressLoader::Load(name, nullptr, procFunc, owner, interval);
}

void KEGUIToolsTemplates::SetHudCurve(engine::Object* object, ZoomCurveType curve, int index) {
  if (!toolkit_detail::IsAlive(object)) {
    KEGUITools::LuaWarning("SetHudCurve failed. not found object param 1#.");
    return;
  }
  // Looked up separately from the liveness test above so that a missing object and a missing
  // component give different warnings. SetUIElemCurve makes do with one warning for both.
  auto* lod = KEGUIToolsObjects::GetComponentByObj<LodScaleAndOffset>(object);
  if (!lod) {
    KEGUITools::LuaWarning("SetHudCurve failed. not found compenent param 1#.");
    return;
  }
  lod->ChangeCurve(curve, index);
}

void KEGUIToolsTemplates::SetUIElemCurve(engine::Object* object, ZoomCurveType curve) {
  auto* element = KEGUIToolsObjects::GetComponentByObj<LodUIElement>(object);
  if (!element) {
    KEGUITools::LuaWarning("SetUIElemCurve failed. not found param 1#.");
    return;
  }
  element->ChangeCurve(curve);
}

void KEGUIToolsTemplates::SetDungeonsLayOutByIndex(int32_t index, const std::string& nameOrPath,
                                                   const std::vector<engine::Vector3>* positions) {
  engine::SceneObject* panel = engine::SceneObject::Find(nameOrPath);
  if (!panel) return;
  auto* layout = panel->GetComponentInChildren<DungeonsLayOut>(false);
  if (!layout) {
    engine::Debug::LogWarning("SetDungeonsLayOutByIndex: no active DungeonsLayOut on " +
                              KEGUITools::GetHierarchy(panel));
    return;
  }
  // Positions are passed on for index -1 alone. A call with index 2 and a list still hands over
  // null, so the list cannot disturb the preset layout.
  layout->SetVec(index, index == -1 ? positions : nullptr);
}

void KEGUIToolsTemplates::SetInfoObj(int32_t number, int32_t crit) {
  Create* spawner = Create::Instance();
  if (!spawner) {
    engine::Debug::LogWarning("SetInfoObj: the scene has no number pop-up spawner (Create)");
    return;
  }
  spawner->SetPose(number, crit);
}

}  // namespace orvessa
