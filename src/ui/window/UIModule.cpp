/*
 * Keeps a map of load records by window name and drives a window from request to visible object.
 * An open or call request first looks up the record. If there is none, a load routine waits for
 * the bridge's instance, then binds a controller to it, runs its init and opens or hides it.
 * Clones skip the bridge: they wait in the template's callback queue and are copied from its scene
 * object. The flags IsLoading, IsLoadFailed and OpenWhenFinish on the shared record are how later
 * calls steer a load already under way, so the order in which they are set matters throughout.
 */
#include "ui/window/UIModule.h"

#include <utility>

#include "core/entry/AppEngine.h"
#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "core/settings/KTool.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/CameraList.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/StaticAssetLoader.h"
#include "ui/window/DefaultWindowBridge.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowScriptLog.h"

namespace orvessa {

namespace {

// The slot is a function-local static so that Instance and ResetUIModuleInstance work on the same
// pointer, built on the first call of either.
std::shared_ptr<UIModule>& InstanceSlot() {
  static std::shared_ptr<UIModule> instance;
  return instance;
}

// Profiler marks of window loads, unless bit 1 of ProfilerLog switches them off.
bool ProfilesWindow(const std::string& name) {
  // With ProfilerLog 0 or 1 the mask gives 0 and the window's name is then checked; with 2 or 3 it
  // gives 2 and no marks are made.
  return (AppDefine::ProfilerLog & 2) == 0 && KEGUITools::CheckProfilerUI(name);
}

// Falls back in steps: no setting or an empty one gives the default bridge silently, while a name
// that yields no bridge logs an error first. The result is therefore never null, which the
// constructor relies on when it calls InitBridge.
std::shared_ptr<IUIBridge> ConfiguredBridge() {
  const std::optional<std::string> configured =
      AppEngine::GetConfig("Corvane.UI", "UIModuleBridge", true);
  std::shared_ptr<IUIBridge> bridge;
  if (configured && !configured->empty()) {
    const KTool::Type type = KTool::FindType(*configured);
    if (type.programType && type.programType->create) {
      std::unique_ptr<ProgramObject> made = type.programType->create();
      // The registry hands out a general program object, so the cast decides whether it is a
      // bridge. If it is not, `made` still owns the object and deletes it at the end of the block.
      if (auto* asBridge = dynamic_cast<IUIBridge*>(made.get())) {
        // The bridge takes over the object the registry made.
        static_cast<void>(made.release());
        bridge.reset(asBridge);
      }
    }
    if (!bridge) Log::Error("Cannot find UIBridge Type: {0}", *configured);
  }
  if (!bridge) bridge = std::make_shared<DefaultWindowBridge>();
  return bridge;
}

}  // namespace

UIModule::UIModule() : uiBridge_(ConfiguredBridge()) {
  // This runs inside make_shared, before Instance has filled its slot. A bridge must not ask for
  // Instance from InitBridge, since that would start building another manager. Loads cannot start
  // here either, because StartLoad needs shared_from_this, which works only once a shared pointer
  // owns the manager.
  uiBridge_->InitBridge();
}

const std::shared_ptr<UIModule>& UIModule::Instance() {
  std::shared_ptr<UIModule>& instance = InstanceSlot();
  if (!instance) instance = std::make_shared<UIModule>();
  return instance;
}

void ResetUIModuleInstance() {
  // Drops just the slot's reference. A load routine still running holds its own pointer, so the
  // old manager lives until that routine ends.
  InstanceSlot().reset();
}

void UIModule::SetLoadingUICount(int count) {
  loadingUICount_ = count;
  if (count < 0) Log::Error("Error ---- LoadingUICount < 0");
}

void UIModule::SetUiBridge(std::shared_ptr<IUIBridge> bridge) {
  if (!bridge) {
    Log::Error("UIModule.UiBridge: a window manager needs a bridge; none is refused");
    return;
  }
  // Only the pointer changes; InitBridge is not called on the new bridge here. A load already
  // waiting will create its controller through whichever bridge is set when it binds.
  uiBridge_ = std::move(bridge);
}

engine::Transform* UIModule::UIRoot() {
  if (!uiRoot_) {
    // A search that finds nothing is not remembered, so a root that appears later is picked up by
    // the next call.
    if (engine::SceneObject* root = engine::SceneObject::FindWithTag("UIRoot")) {
      uiRoot_ = engine::Ref<engine::Transform>(root->GetTransform());
    }
  }
  return uiRoot_.Get();
}

engine::Camera* UIModule::CameraUI() {
  if (!cameraUI_) {
    // The loop does not stop at the first match: with two enabled cameras carrying the tag, the
    // later one in the ordered list is kept. With no match the result is null and the next call
    // searches again.
    for (engine::Camera* camera : engine::CameraList::Ordered()) {
      if (camera->IsEnabled() && camera->GetSceneObject()->CompareTag("UIBaseCamera")) {
        cameraUI_ = engine::Ref<engine::Camera>(camera);
      }
    }
  }
  return cameraUI_.Get();
}

// Returns a shared pointer rather than a reference into the map, so a caller's record stays valid
// even when a script run in between destroys the window and erases the entry.
std::shared_ptr<UILoadState> UIModule::GetUIState(const std::string& name) const {
  if (name.empty()) return nullptr;
  const auto found = uiWindows_.find(name);
  return found == uiWindows_.end() ? nullptr : found->second;
}

// --- opening ---

std::shared_ptr<UILoadState> UIModule::OpenWindow(const std::string& name,
                                                  const std::optional<Args>& args) {
  // A known name is left to OnOpen, which acts on the record's state. The returned record may
  // therefore still be loading; having it does not mean that the window is visible.
  if (std::shared_ptr<UILoadState> record = GetUIState(name)) {
    OnOpen(*record, args ? *args : Args{});
    return record;
  }
  return LoadWindow(name, true, args);
}

std::shared_ptr<UILoadState> UIModule::LoadWindow(const std::string& templateName,
                                                  bool openWhenFinish,
                                                  const std::optional<Args>& args) {
  WindowScriptLog(Format("Loading UI {0}", templateName));
  if (ProfilesWindow(templateName)) KEGUITools::UpdateProfiler(2, "UI Load 1# " + templateName);
  if (std::shared_ptr<UILoadState> known = GetUIState(templateName)) {
    // A failed record is reused instead of replaced, so holders of the old pointer see the new
    // attempt too.
    if (known->IsLoadFailed) {
      RetryLoad(known, openWhenFinish, args);
      return known;
    }
    Log::Error("[LoadWindow]多次重复LoadWindow: {0}", templateName);
    Debuger::Assert(false, "[LoadWindow]多次重复LoadWindow: {0}", templateName);
  }
  // Names become asset and script paths; anything outside the safe set loads nothing.
  if (!engine::asset_paths::CheckPlainName(templateName, "UIModule.LoadWindow")) return nullptr;
  auto record = std::make_shared<UILoadState>(templateName, templateName);
  record->IsStaticUI = true;
  record->OpenArgs = args;
  record->OpenWhenFinish = openWhenFinish;
  // The record enters the map before the routine starts, so that code reached from the load can
  // already find it by name.
  uiWindows_[templateName] = record;
  StartLoad(templateName, record, {});
  return record;
}

void UIModule::OnOpen(UILoadState& record, const Args& args) {
  // During a load the request is only noted, and the latest one wins: opening with argument 1 and
  // then with 2 before the load ends shows the window once, with 2.
  if (record.IsLoading) {
    record.OpenWhenFinish = true;
    record.OpenArgs = args;
    return;
  }
  if (record.IsLoadFailed) {
    // RetryLoad needs shared ownership while this method has just a reference, so the record is
    // fetched again by its instance name, which is its key in the map.
    RetryLoad(GetUIState(record.InstanceName), true, args);
    return;
  }
  UIController* controller = record.UIWindow.Get();
  if (controller == nullptr) {
    Log::Info("{0} has been destroyed", record.InstanceName);
    return;
  }
  // Opening a window that is already showing first reports a close, so its scripts see a close
  // before the second open. A freshly loaded window was deactivated in BindLoadedWindow and
  // normally skips this.
  if (controller->GetSceneObject()->ActiveSelf()) {
    controller->OnClose();
    OnCloseEvent->Invoke(controller);
  }
  // The continuation may run after the window is gone, so it holds a checked reference and its own
  // copy of the arguments. If the reference has become empty, nothing is shown and no event is
  // raised.
  engine::Ref<UIController> held(controller);
  controller->BeforeOpen(args, [held, args] {
    UIController* target = held.Get();
    if (target == nullptr) return;
    target->GetSceneObject()->SetActive(true);
    target->OnOpen(args);
    OnOpenEvent->Invoke(target);
  });
}

void UIModule::ToggleWindow(const std::string& name, const std::optional<Args>& args) {
  // A window in its first load has no controller and so counts as not open. Toggling it then asks
  // for it to be opened; it does not cancel the load.
  if (IsOpen(name)) {
    CloseWindow(name);
  } else {
    OpenWindow(name, args);
  }
}

// --- the load routine ---

engine::RoutineHandle UIModule::StartLoad(const std::string& name,
                                          std::shared_ptr<UILoadState> record,
                                          ReloadCallback callback) {
  return KResourceModule::StartLoaderRoutine(
      LoadUIAssetBundle(shared_from_this(), name, std::move(record), std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that starts it: its
// frame must own the name, the record and the callback across the waits. A null result and a
// failed binding both end in FailLoad before the callback gets its error.
engine::Routine UIModule::LoadUIAssetBundle(std::shared_ptr<UIModule> self, std::string name,
                                            std::shared_ptr<UILoadState> record,
                                            ReloadCallback callback) {
  UIModule& module = *self;
  // A loader is present here when the record was loaded before, as on a reload. Its address is
  // copied first because the log line needs it after the release.
  if (record->UIResourceLoader) {
    if (AppDefine::UseUIRes) {
      engine::Debug::LogWarning("Found Loader in UI:" + record->UIResourceLoader->Url() + "\n");
    } else {
      const std::string url = record->UIResourceLoader->Url();
      record->UIResourceLoader->Release();
      KResourceModule::Collect();
      Log::Info("Release UI ResourceLoader: {0}", url);
      record->UIResourceLoader.reset();
    }
  }
  // This increment is paired with exactly one decrement, either at the successful end below or in
  // FailLoad. With two loads running the count is 2; one failing makes it 1, the other finishing
  // makes it 0.
  module.SetLoadingUICount(module.loadingUICount_ + 1);
  auto request = std::make_shared<UILoadRequest>();
  const int startFrame = engine::Time::FrameCount();
  auto load = engine::Yield::Routine(module.uiBridge_->LoadUIAsset(record, request));
  co_yield std::move(load);
  // The window is bound in a step of its own, a frame after the load began at the earliest,
  // also when the bridge had the instance at once.
  if (engine::Time::FrameCount() == startFrame) {
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }

  if (ProfilesWindow(name)) KEGUITools::UpdateProfiler(2, "UI Load 2# " + name);
  if (AppDefine::UILog > 1) WindowScriptLog(Format("LoadUIAsset Finished UI {0}", name));
  // The cast gives null both for a missing asset and for one that is not a scene object, so both
  // take the same failure path.
  auto* window = dynamic_cast<engine::SceneObject*>(request->Asset.Get());
  if (window == nullptr) {
    Log::Error("LoadUI failed, request.Asset is null, {0}", name);
    module.FailLoad(*record);
    if (callback) callback(lua::Value(), lua::Value("LoadUI failed, request.Asset is null"));
    co_return;
  }
  // On false the record was already failed and the count lowered inside BindLoadedWindow; lowering
  // it here again would count the same load twice.
  if (!module.BindLoadedWindow(*record, *window)) {
    if (callback) callback(lua::Value(), lua::Value("InitWindow failed"));
    co_return;
  }
  // Scripts run during binding may have destroyed the window and erased its map entry. The
  // routine's own pointer keeps the record valid for this write.
  record->IsInited = true;
  module.SetLoadingUICount(module.loadingUICount_ - 1);
  if (callback) callback(lua::Value(), lua::Value());
  if (ProfilesWindow(name)) KEGUITools::EndProfiler(2, "Init 2# " + record->TemplateName);
}

void UIModule::PrepareCanvas(engine::SceneObject& window) {
  auto* canvas = window.GetComponent<engine::ui::Canvas>();
  if (canvas == nullptr) return;
  const auto* asset = window.GetComponent<UIWindowAsset>();
  // A window without a UIWindowAsset is switched to the camera mode; one whose asset locks the
  // mode keeps its own. The camera is assigned in both cases.
  if (canvas->GetRenderMode() != engine::ui::RenderMode::ScreenSpaceCamera &&
      (asset == nullptr || !asset->IsLockedRendMode())) {
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
  }
  canvas->SetWorldCamera(CameraUI());
}

bool UIModule::BindLoadedWindow(UILoadState& record, engine::SceneObject& window) {
  if (window.GetTransform()->GetParent() == nullptr) {
    window.GetTransform()->SetParent(UIRoot(), false);
  }
  PrepareCanvas(window);
  // Hidden before the controller exists, so that nothing shows until OnOpen activates it and
  // OnOpen does not take the first opening for a repeated one.
  window.SetActive(false);
  window.SetName(record.TemplateName);
  try {
    // The new controller is made before the old window is destroyed. If creation throws, the
    // record still refers to the old window, and the handler below hides that one.
    UIController* controller = uiBridge_->CreateUIController(&window, record.TemplateName);
    if (UIController* old = record.UIWindow.Get()) {
      Log::Info("Destroy exist UI Window, maybe for reload");
      engine::Destroy(old->GetSceneObject());
      record.UIWindow = {};
    }
    record.UIWindow = engine::Ref<UIController>(controller);
    controller->UITemplateName = record.TemplateName;
    controller->UIName = record.TemplateName;
    uiBridge_->UIObjectFilter(controller, &window);
    // Both flags must be cleared before InitWindow. With IsLoading still set, OnOpen would merely
    // store the arguments and return, and the window would stay hidden.
    record.IsLoading = false;
    record.IsLoadFailed = false;
    InitWindow(record, *controller, record.OpenWhenFinish, record.OpenArgs.value_or(Args{}));
    return true;
  } catch (const std::exception& error) {
    // Already logged where it was raised (the assertion's line); the record must not wait.
    Log::Error("UIModule: window {0} could not be initialised: {1}", record.InstanceName,
               error.what());
    if (UIController* controller = record.UIWindow.Get()) {
      controller->GetSceneObject()->SetActive(false);
    }
    FailLoad(record);
    return false;
  }
}

void UIModule::FailLoad(UILoadState& record) {
  record.IsLoading = false;
  record.IsInited = false;
  record.IsLoadFailed = true;
  SetLoadingUICount(loadingUICount_ - 1);
  // The callbacks are answered last, so one that asks for the same window again finds it marked
  // failed and starts a new load instead of waiting on the ended one.
  record.AnswerCallbacksWithNothing();
}

void UIModule::RetryLoad(const std::shared_ptr<UILoadState>& record, bool open,
                         const std::optional<Args>& args) {
  if (!record) return;
  record->IsLoadFailed = false;
  // Marking the record as loading at once makes a second request during the retry adjust this
  // attempt rather than start another.
  record->IsLoading = true;
  record->OpenWhenFinish = open;
  // Without `open` the earlier arguments are kept, and the caller may pass none.
  if (open) record->OpenArgs = args;
  if (record->IsStaticUI) {
    StartLoad(record->TemplateName, record, {});
    return;
  }
  const std::string templateName = record->TemplateName;
  const std::string instanceName = record->InstanceName;
  // A clone is retried through its template, which CallUI loads again first if that had failed
  // too. The clone is looked up by name in the callback because it may have been removed while
  // waiting.
  CallUI(
      templateName,
      [this, templateName, instanceName](UIController* controller, const Args& /*args*/) {
        std::shared_ptr<UILoadState> clone = GetUIState(instanceName);
        if (!clone) return;
        // The template and instance names go in front of the open arguments: an open with the
        // single argument 5 on clone C of template T gives {T, C, 5}.
        Args cloneArgs{lua::Value(templateName), lua::Value(instanceName)};
        if (clone->OpenArgs) {
          cloneArgs.insert(cloneArgs.end(), clone->OpenArgs->begin(), clone->OpenArgs->end());
        }
        OnDynamicWindowCallback(controller, cloneArgs);
      },
      Args{});
}

// The window's scripts run inside (OnInit, the events, OnOpen) and may destroy the window at
// once; the controller is then not touched again and the queued callbacks get none.
void UIModule::InitWindow(UILoadState& record, UIController& controller, bool open,
                          const Args& args) {
  // The reference is tested again before each step, since the step before ran scripts that may
  // have destroyed the window.
  const engine::Ref<UIController> held(&controller);
  controller.OnInit();
  if (held) OnInitEvent->Invoke(held.Get());
  if (held && ProfilesWindow(record.TemplateName)) {
    KEGUITools::UpdateProfiler(2, "Init End " + held->GetSceneObject()->GetName());
  }
  if (open) {
    if (held) OnOpen(record, args);
    // Queued callbacks come after the open, so they meet a window whose opening has already been
    // requested.
    UILoadState::OnUIWindowLoadedCallbacks(record, held.Get());
  } else if (record.IsStaticUI) {
    if (held) held->GetSceneObject()->SetActive(false);
    UILoadState::OnUIWindowLoadedCallbacks(record, held.Get());
  } else if (held) {
    // A clone whose opening was cancelled while it waited is not kept hidden like a static window;
    // CloseWindow also destroys it.
    CloseWindow(held->UIName);
  }
}

// --- closing and destroying ---

void UIModule::CloseWindow(const std::string& name) {
  if (AppDefine::UILog > 2) WindowScriptLog(Format("CloseWindow Window [{0}]", name));
  std::shared_ptr<UILoadState> record = GetUIState(name);
  if (!record) {
    if (engine::Application::IsDebugBuild()) {
      engine::Debug::LogWarning(Format("[CloseWindow]Not loaded UIWindow: {0}", name));
    }
    return;
  }
  if (record->IsLoading) {
    if (engine::Application::IsDebugBuild()) Log::Info("[CloseWindow]IsLoading的{0}", name);
    // The load itself goes on. When it ends, a static window stays loaded but hidden and a clone
    // is destroyed.
    record->OpenWhenFinish = false;
    return;
  }
  UIController* controller = record->UIWindow.Get();
  if (controller == nullptr) {
    // A failed load: nothing shows; a later open still loads it, closed.
    record->OpenWhenFinish = false;
    return;
  }
  // Deactivated before OnClose, so scripts that ask IsOpen from there get false.
  controller->GetSceneObject()->SetActive(false);
  controller->OnClose();
  OnCloseEvent->Invoke(controller);
  if (!record->IsStaticUI) DestroyWindow(name);
}

void UIModule::DestroyWindow(const std::string& name) {
  if (AppDefine::UILog > 2) WindowScriptLog(Format("DestroyWindow [{0}]", name));
  std::shared_ptr<UILoadState> record = GetUIState(name);
  UIController* controller = record ? record->UIWindow.Get() : nullptr;
  // A record without a controller, such as one in its first load, stays in the map; to stop it
  // from showing, CloseWindow is the call to use.
  if (controller == nullptr) {
    Log::Info("{0} has been destroyed", name);
    return;
  }
  engine::SceneObject* window = controller->GetSceneObject();
  ResourceMgr* cache = AppDefine::UseUIRes ? ResourceMgr::Instance() : nullptr;
  if (cache != nullptr) {
    cache->DestroyObj(window);
  } else {
    engine::Destroy(window);
  }
  controller->AfterDestroy();
  record->UIWindow = {};
  // The local pointer keeps the record alive past the erase, which the loader release below
  // depends on.
  uiWindows_.erase(name);
  if (!AppDefine::UseUIRes && record->UIResourceLoader) {
    std::shared_ptr<AbstractResourceLoader> loader = std::move(record->UIResourceLoader);
    loader->Release();
    KResourceModule::MakeCollectDirty(false);
    if (AppDefine::LogRes >= 2) {
      if (auto* statics = dynamic_cast<StaticAssetLoader*>(loader.get())) {
        const engine::Object* asset = statics->TheAsset();
        engine::Debug::LogWarning(Format("-- check uiloader:{0}, {1}",
                                         asset ? asset->GetName() : std::string("null"),
                                         loader->Url()));
      }
    }
  }
}

void UIModule::DestroyAllWindows() {
  // The names are copied first because DestroyWindow erases entries, which would invalidate an
  // iterator over the map. A name that a script has already removed by its turn merely logs.
  std::vector<std::string> names;
  names.reserve(uiWindows_.size());
  for (const auto& [name, record] : uiWindows_) names.push_back(name);
  for (const std::string& name : names) DestroyWindow(name);
}

engine::RoutineHandle UIModule::ReloadWindow(const std::string& templateName,
                                             ReloadCallback callback) {
  WindowScriptLog(Format("ReloadWindow UI {0}", templateName));
  std::shared_ptr<UILoadState> record = GetUIState(templateName);
  if (!record || !record->UIWindow) {
    Log::Info("{0} has been destroyed", templateName);
    return {};
  }
  // The existing record is passed on, so its OpenWhenFinish and OpenArgs decide whether the new
  // instance is shown. The old window stays until the new controller is made. When there is
  // nothing to reload, the callback is not called.
  return StartLoad(templateName, record, std::move(callback));
}

// --- questions and callbacks ---

UIController* UIModule::GetUIBase(const std::string& name) const {
  const std::shared_ptr<UILoadState> record = GetUIState(name);
  return record ? record->UIWindow.Get() : nullptr;
}

bool UIModule::IsOpen(const std::string& name) const {
  const UIController* controller = GetUIBase(name);
  return controller != nullptr && controller->GetSceneObject()->ActiveSelf();
}

bool UIModule::IsLoad(const std::string& name) const {
  // Tells whether a record exists, so it is already true while the window is loading and remains
  // true after a failed load.
  return GetUIState(name) != nullptr;
}

void UIModule::CallUI(const std::string& templateName, const Callback& callback,
                      const std::optional<Args>& args) {
  Debuger::Assert(static_cast<bool>(callback), "UIModule.CallUI: no callback");
  std::shared_ptr<UILoadState> record = GetUIState(templateName);
  // The window is loaded but not opened, and the retry leaves the stored open arguments alone.
  if (record && record->IsLoadFailed) RetryLoad(record, false, std::nullopt);
  if (!record) record = LoadWindow(templateName, false, Args{});
  // No record here means the name was refused, so the callback is answered at once with no
  // controller.
  if (!record) {
    callback(nullptr, args ? *args : Args{});
    return;
  }
  record->DoCallback(callback, args);
}

void UIModule::CallDynamicUI(const std::string& name, const Callback& callback,
                             const std::optional<Args>& args) {
  Debuger::Assert(static_cast<bool>(callback), "UIModule.CallDynamicUI: no callback");
  std::shared_ptr<UILoadState> record = GetUIState(name);
  // Unlike CallUI this neither loads nor retries: for an unknown name the callback is not run.
  if (!record) {
    Log::Error("找不到UIState: {0}", name);
    return;
  }
  record->DoCallback(callback, args);
}

// --- clones ---

std::shared_ptr<UILoadState> UIModule::OpenDynamicWindow(const std::string& templateName,
                                                         const std::string& instanceName,
                                                         const std::optional<Args>& args) {
  // Clones share the map with static windows. When the instance name is taken, that window is
  // reopened and the template name is not looked at.
  if (std::shared_ptr<UILoadState> known = GetUIState(instanceName)) {
    OnOpen(*known, args ? *args : Args{});
    return known;
  }
  if (!engine::asset_paths::CheckPlainName(templateName, "UIModule.OpenDynamicWindow") ||
      instanceName.empty()) {
    if (instanceName.empty()) Log::Error("UIModule.OpenDynamicWindow: a clone needs a name");
    return nullptr;
  }
  auto record = std::make_shared<UILoadState>(templateName, instanceName);
  record->IsStaticUI = false;
  record->OpenWhenFinish = true;
  record->OpenArgs = args;
  // Must come before CallUI: a callback that runs at once looks the clone up by this name and
  // would return without making a copy.
  uiWindows_[instanceName] = record;
  CallUI(
      templateName,
      [this, templateName, instanceName](UIController* controller, const Args& /*args*/) {
        std::shared_ptr<UILoadState> clone = GetUIState(instanceName);
        if (!clone) return;
        Args cloneArgs{lua::Value(templateName), lua::Value(instanceName)};
        if (clone->OpenArgs) {
          cloneArgs.insert(cloneArgs.end(), clone->OpenArgs->begin(), clone->OpenArgs->end());
        }
        OnDynamicWindowCallback(controller, cloneArgs);
      },
      Args{});
  return record;
}

void UIModule::OnDynamicWindowCallback(UIController* templateController, const Args& args) {
  if (args.size() < 2) return;
  const std::string instanceName = args[1].IsNil() ? std::string() : args[1].AsString();
  std::shared_ptr<UILoadState> record = GetUIState(instanceName);
  if (!record) return;
  if (templateController == nullptr) {
    // The template could not be loaded, so neither can its copy.
    FailCloneLoad(*record);
    return;
  }
  engine::SceneObject* copy = engine::Instantiate(templateController->GetSceneObject());
  copy->SetName(instanceName);
  if (copy->GetTransform()->GetParent() == nullptr) {
    copy->GetTransform()->SetParent(UIRoot(), false);
  }
  uiBridge_->UIObjectFilter(templateController, copy);
  // Cleared before InitWindow for the same reason as in BindLoadedWindow: OnOpen and CloseWindow
  // just take notes while a load is marked as running.
  record->IsLoading = false;
  auto* controller = copy->GetComponent<UIController>();
  if (controller == nullptr) {
    Log::Error("UIModule: the copy {0} of {1} has no controller", instanceName,
               record->TemplateName);
    engine::Destroy(copy);
    FailCloneLoad(*record);
    return;
  }
  controller->UITemplateName = record->TemplateName;
  controller->UIName = instanceName;
  record->UIWindow = engine::Ref<UIController>(controller);
  // Skips the two names in front: {T, C, 5} leaves {5}, and {T, C} leaves an empty list.
  const Args openArgs(args.begin() + 2, args.end());
  try {
    InitWindow(*record, *controller, record->OpenWhenFinish, openArgs);
  } catch (const std::exception& error) {
    Log::Error("UIModule: window {0} could not be initialised: {1}", instanceName, error.what());
    if (UIController* bound = record->UIWindow.Get()) bound->GetSceneObject()->SetActive(false);
    FailCloneLoad(*record);
    return;
  }
  record->IsInited = true;
}

// LoadingUICount is left alone. With two clones waiting on one template the count is 1, and the
// template's failure makes it 0; lowering it for the clones as well would reach -2 and log errors.
void UIModule::FailCloneLoad(UILoadState& record) {
  record.IsLoading = false;
  record.IsInited = false;
  record.IsLoadFailed = true;
  record.AnswerCallbacksWithNothing();
}

}  // namespace orvessa
