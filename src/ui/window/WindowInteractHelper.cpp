/*
 * Keeps the stack of open windows: it gives each a sorting order and a camera, tracks which
 * windows are hidden under full-screen ones, and locks scene input while windows are stacked.
 * Controllers enter through PopUISortOrder and leave through RevertUISortOrder or, when destroyed
 * without a close, through DestroyUI; both ways out renumber what lay above. The operations by
 * name go through UIModule, and those that must wait for a load run as routines that poll the load
 * record every frame. Stack, freezing pairs and loading marks are shared by these paths and have
 * to change together.
 */
#include "ui/window/WindowInteractHelper.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "camera/MultiControlSwitch.h"
#include "camera/SceneManager.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "ui/components/UIPopupController.h"
#include "ui/layers/UISortOrderHelper.h"
#include "ui/window/KEWinHandler.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UILoadState.h"
#include "ui/window/UIModule.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowScriptLog.h"

namespace orvessa {

namespace {

// Takes null, so the result of a failed lookup by name can be passed straight in. The asset is
// expected on the controller's own object.
UIWindowAsset* AssetOf(const UIController* controller) {
  return controller ? controller->GetSceneObject()->GetComponent<UIWindowAsset>() : nullptr;
}

engine::ui::Canvas* CanvasOf(const UIController* controller) {
  return controller ? controller->GetSceneObject()->GetComponent<engine::ui::Canvas>() : nullptr;
}

UISortOrderHelper* SortOrderHelperOf(const engine::ui::Canvas& canvas) {
  return canvas.GetSceneObject()->GetComponentInChildren<UISortOrderHelper>(true);
}

// Tells closing from destroying: a window that is kept is closed, another is destroyed. An empty
// table keeps every window; {Shop = true} keeps Shop and lets Bag be destroyed. Keys are what
// counts, so a list such as {"Shop"}, whose key is 1, does not keep Shop.
bool Keeps(const lua::LuaTable& keep, const std::string& name) {
  return keep.IsEmpty() || keep.ContainsKey(name);
}

void ProfileWindow(const std::string& name, const std::string& tip) {
  // For a name CheckProfilerUI accepts, a ProfilerLog of 0 or 1 starts the profiler, while 2 or 3
  // does not, as the bit of value 2 is then set.
  if (KEGUITools::CheckProfilerUI(name) && (AppDefine::ProfilerLog & 2) == 0) {
    KEGUITools::StartProfiler(2, tip);
  }
}

// A record the stack may go on with: loaded, initialised and holding its window.
bool IsShown(const UILoadState& record) {
  return !record.IsLoading && record.IsInited && record.UIWindow;
}

// Nothing more can come of the record for a wait: its load failed, or the window was closed
// or destroyed before the wait saw it (a closed clone's record leaves the manager; a window
// destroyed from outside leaves its record without controller).
bool WillNeverShow(const std::shared_ptr<UILoadState>& record) {
  if (record->IsLoadFailed) return true;
  const UIModule::Records& records = UIModule::Instance()->UIWindows();
  const auto held = records.find(record->InstanceName);
  // The records are compared as objects, not by name alone: if the name has been taken by a newer
  // record, a wait on the old one has to end.
  if (held == records.end() || held->second != record) return true;
  return !record->IsLoading && record->IsInited && !record->UIWindow;
}

}  // namespace

const engine::TypeInfo& WindowInteractHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("WindowInteractHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WindowInteractHelper>(); });
    info.AddField(engine::MakeField("bindSceneInput", &WindowInteractHelper::bindSceneInput));
    return info;
  }();
  return type;
}

// --- push and pop ---

std::vector<WindowEntity>::iterator WindowInteractHelper::FindEntry(
    const UIController* controller) {
  // Matches the controller object, not the window's name; end() means the window is not on the
  // stack.
  return std::find_if(_popWinList.begin(), _popWinList.end(),
                      [controller](const WindowEntity& e) { return e.ctrl.Get() == controller; });
}

bool WindowInteractHelper::IsFixedCanvas(const engine::ui::Canvas* canvas) const {
  return std::any_of(
      _fixedWinList.begin(), _fixedWinList.end(),
      [canvas](const engine::Ref<engine::ui::Canvas>& fixed) { return fixed.Get() == canvas; });
}

// Returns true when the window was handled, whether stacked, fixed or already in place. It returns
// false when the window is left alone: no controller, no scene dispatcher, a render mode locked by
// the template, or no canvas.
bool WindowInteractHelper::PopUISortOrder(UIController* controller, bool updateCamera) {
  if (!controller || !SceneInputExists()) return false;
  UIWindowAsset* asset = AssetOf(controller);
  if (asset && asset->IsLockedRendMode()) return false;
  engine::ui::Canvas* canvas = CanvasOf(controller);
  if (!canvas) {
    engine::Debug::LogWarning(Format(
        "WindowInteractHelper: window {0} has no canvas and is not stacked", controller->UIName));
    return false;
  }
  // For a window off the stack and without updateCamera, order 0 or 40 leads to stacking and order
  // 120 to the fixed set. With updateCamera, order 40 is fixed as well. A window already stacked
  // with a nonzero order only has the cameras refreshed.
  const int order = canvas->GetSortingOrder();
  const bool stacked = FindEntry(controller) != _popWinList.end();
  // A window off the stack with a stack-range order of its own (a clone copies the order of
  // the open window it was made from) is stacked like any new window, so that it gets a place,
  // the lock and the freezing of its own.
  const bool stackRangeStranger = !stacked && order > 0 && order <= 98 && !updateCamera;
  if (order != 0 && !stackRangeStranger) {
    // A window already on the stack keeps its place; any other window with an order of its
    // own is fixed from 99 up (or when the caller asks for the camera).
    if (!stacked && (order > 98 || updateCamera)) {
      InitCameraGroup();
      const int top = GetTopWinCameraIndex();
      canvas->SetWorldCamera(GroupCamera(top));
      // A canvas fixed before still gets the current top camera above; only its list entry must
      // not be doubled.
      if (IsFixedCanvas(canvas)) {
        engine::Debug::LogWarning(Format("Fixed window already in list, cameraIdx:{0} / {1}  {2}\n",
                                         top, kCameraGroupSize, canvas->GetName()));
      } else {
        _fixedWinList.emplace_back(canvas);
      }
    }
    RefreshCamera();
    return true;
  }

  // The window is not pushed yet, so the count covers those below it: with two open, the third
  // gets three spans, the same value Renumber computes for index 2.
  canvas->SetSortingOrder(WindowSortOrderSpan * (GetOpenUICount() + 1));
  UISortOrderHelper* helper = SortOrderHelperOf(*canvas);
  if (helper) helper->Refresh();

  WindowEntity entry;
  entry.winName = controller->UIName;
  entry.win = asset;
  entry.ctrl = controller;
  entry.canvas = canvas;
  entry.sortOrderHelper = helper;
  // Camera and layer are updated before the push, so the stack still holds only the windows below
  // this one.
  UpdateWinCamera(entry, true);
  UpdateWinLayer(asset, controller, true, &entry);
  _popWinList.push_back(std::move(entry));

  // The local entry has been moved from, so further changes must go to the stacked one. The
  // reference holds only as long as the list does not grow or shrink.
  WindowEntity& top = _popWinList.back();
  const int cameraIdx = GetTopWinCameraIndex();
  canvas->SetWorldCamera(GroupCamera(cameraIdx));
  top.cameraIdx = cameraIdx;
  if (asset && asset->HasModel()) {
    const int layer = CalcuteModelLayer(-1);
    SetModelLayer(*asset, layer);
    top.UpdateModelLayer(layer);
    if (AppDefine::UILog > 2) {
      Log::Info("-- PopUI Change Window Model Layer {0} win:{1}", layer, controller->UIName);
    }
  }

  const std::string argument = asset ? asset->StringArgument : std::string();
  // Raised after the push, so listeners are told the count with this window already on the stack.
  _onBeforeOpen.Invoke(GetOpenUICount(), argument, controller->UIName);
  // Only the step from no window to one locks the input. Later windows find it locked, and the
  // removal that empties the stack unlocks it.
  if (GetOpenUICount() == 1) LockSceneInput(true);
  RefreshCamera();
  return true;
}

// Undoes PopUISortOrder for a window being closed. False means there was nothing to undo: no
// controller, or a window off the stack with a locked render mode.
bool WindowInteractHelper::RevertUISortOrder(UIController* controller) {
  if (!controller) return false;
  const auto found = FindEntry(controller);
  if (found != _popWinList.end()) {
    // Stacked, whatever its order: even a 25th window at order 100 leaves the stack here.
    // Windows locked to their own camera never enter it.
    WindowEntity entry = std::move(*found);
    // The entry leaves the list first, so the camera and layer updates, the close listeners and
    // the renumbering all meet a stack without this window. The moved copy keeps the references
    // they still need.
    _popWinList.erase(found);
    UIWindowAsset* asset = entry.win.Get();
    engine::ui::Canvas* canvas = entry.canvas.Get();
    // Saved before the reset below, because Renumber needs the old order to tell which windows lay
    // above.
    const int order = canvas ? canvas->GetSortingOrder() : 0;
    // Order 0 marks the window as unplaced, so the next PopUISortOrder stacks it like a new one.
    if (canvas) canvas->SetSortingOrder(0);
    UpdateWinCamera(entry, false);
    UpdateWinLayer(asset, controller, false);
    _onBeforeClose.Invoke(GetOpenUICount(), asset ? asset->StringArgument : std::string(),
                          controller->UIName);
    if (_popWinList.empty()) {
      LockSceneInput(false);
    } else {
      Renumber(order);
    }
  } else {
    const UIWindowAsset* asset = AssetOf(controller);
    if (asset && asset->IsLockedRendMode()) return false;
    // A fixed window keeps its own order; it only leaves the fixed set.
    if (const engine::ui::Canvas* canvas = CanvasOf(controller)) {
      // References whose canvas is gone are dropped in the same pass, so dead entries do not pile
      // up in the fixed set.
      std::erase_if(_fixedWinList, [canvas](const engine::Ref<engine::ui::Canvas>& fixed) {
        return !fixed || fixed.Get() == canvas;
      });
    }
  }
  RefreshCamera();
  return true;
}

// Closes the gap left by a window that had the given order. If the second of four windows leaves,
// order is two spans: the first window stays, and those at three and four spans move to two and
// three. Order 0, passed when the closed window's canvas is gone, renumbers every canvas whose
// order is above 0.
void WindowInteractHelper::Renumber(int order) {
  for (size_t i = 0; i < _popWinList.size(); ++i) {
    engine::ui::Canvas* canvas = _popWinList[i].canvas.Get();
    if (!canvas || canvas->GetSortingOrder() <= order) continue;
    canvas->SetSortingOrder(static_cast<int>(i + 1) * WindowSortOrderSpan);
    if (UISortOrderHelper* helper = _popWinList[i].sortOrderHelper.Get()) helper->Refresh();
  }
}

void WindowInteractHelper::DestroyUI(UIController* controller, bool /*fromController*/) {
  // A window that has already left the stack is not found, so calling this after a close changes
  // nothing.
  const auto found = FindEntry(controller);
  if (found == _popWinList.end()) return;
  // Taken before the erase invalidates the iterator. After the erase the same index names the
  // first window that lay above, or the end of the list.
  const size_t place = static_cast<size_t>(found - _popWinList.begin());
  WindowEntity entry = std::move(*found);
  _popWinList.erase(found);
  Thaw(entry.winName);
  if (_popWinList.empty()) {
    // The last stacked window went without a close: unlock scene input and show what it hid,
    // as the pop that empties the stack does, so that input is not lost for good.
    for (auto& [name, freezer] : _freezing) {
      static_cast<void>(freezer);
      // A hidden window that the manager no longer knows is skipped.
      if (UIController* frozen = UIModule::Instance()->GetUIBase(name)) ActiveWindow(frozen, true);
    }
    _freezing.clear();
    winHaveMode.clear();
    LockSceneInput(false);
    RefreshCamera();
    return;
  }
  // A window that leaves from the middle closes the gap above it, and what it hid shows again
  // unless a full-screen window above still covers it (which then holds it hidden).
  const engine::ui::Canvas* canvas = entry.canvas.Get();
  // If the canvas died with its window, the order is worked out from the place instead: index 2
  // stands for three spans.
  Renumber(canvas ? canvas->GetSortingOrder() : static_cast<int>(place + 1) * WindowSortOrderSpan);
  ReleaseFrozenBy(entry, place);
  RefreshCamera();
}

// Expects the window to be off the stack already, with place naming the first entry above it. Take
// a stack A, B, C where full-screen B hid A and is now gone. If C is full-screen, the pair for A
// passes to C and A stays hidden; otherwise A is shown again.
void WindowInteractHelper::ReleaseFrozenBy(const WindowEntity& gone, size_t place) {
  const auto fullScreen = [this](const WindowEntity& entry) {
    const auto depth = _winDepth.find(entry.winName);
    // A window without a recorded depth does not count as full-screen.
    return depth != _winDepth.end() && depth->second == 1;
  };
  // The window's asset may already be destroyed with its object: its pairs are known by the
  // asset's life token, which outlives it.
  const auto frozeIt = [&gone](const engine::Ref<UIWindowAsset>& freezer) {
    return freezer.LifeToken() && freezer.LifeToken() == gone.win.LifeToken();
  };
  for (size_t i = place; i < _popWinList.size(); ++i) {
    if (!fullScreen(_popWinList[i])) continue;
    for (auto& [name, freezer] : _freezing) {
      if (frozeIt(freezer)) freezer = _popWinList[i].win;
    }
    // One covering window above is enough: everything below it stays hidden, so nothing is shown.
    return;
  }
  // Counts from place - 1 down to 0 without wrapping the unsigned index; with place 0 the loop
  // does not run.
  for (size_t i = place; i-- > 0;) {
    WindowEntity& below = _popWinList[i];
    const auto pair = std::find_if(_freezing.begin(), _freezing.end(),
                                   [&below](const auto& p) { return p.first == below.winName; });
    // A window hidden by some other window keeps its pair and stays hidden.
    if (below.freezon && pair != _freezing.end() && frozeIt(pair->second)) {
      _freezing.erase(pair);
      ShowEntry(below, true);
      below.freezon = false;
    }
    // A full-screen window covers whatever is below it, so the search ends here even if this one
    // was just shown.
    if (fullScreen(below)) break;
  }
}

// --- by name ---

void WindowInteractHelper::ShowWindow(const std::string& name, const lua::Value& args,
                                      const ReturnBoolFunc& finished, const lua::Value& owner) {
  ProfileWindow(name, "Show " + name);
  const auto parked = _preloads.find(name);
  if (parked != _preloads.end()) {
    // A preloaded window was parked under another root and has to go back under the interface root
    // before it is opened.
    if (engine::Transform* window = parked->second.Get()) {
      window->SetParent(UIModule::Instance()->UIRoot(), false);
    }
    // The entry goes even when the parked window has been destroyed meanwhile, so a stale
    // reference does not stay behind under the name.
    _preloads.erase(parked);
  }
  if (AppDefine::UILog > 2) WindowScriptLog(Format("Show Window #1[{0}]", name));
  std::shared_ptr<UILoadState> record =
      UIModule::Instance()->OpenWindow(name, UIModule::Args{args});
  // Without a record no routine starts, and the finished callback is not called.
  if (record) StartRoutine(WaitShown(std::move(record), finished, owner));
}

void WindowInteractHelper::CloneWindow(const std::string& templateName,
                                       const std::string& instanceName, const lua::Value& args,
                                       const ReturnBoolFunc& finished, const lua::Value& owner) {
  std::shared_ptr<UILoadState> record =
      UIModule::Instance()->OpenDynamicWindow(templateName, instanceName, UIModule::Args{args});
  if (record) StartRoutine(WaitShown(std::move(record), finished, owner));
}

// The parameters are taken by value because the routine lives on after its caller returns;
// references would dangle after the first yield. The finished callback runs only if the window
// gets shown, not when the wait is given up.
engine::Routine WindowInteractHelper::WaitShown(std::shared_ptr<UILoadState> record,
                                                ReturnBoolFunc finished, lua::Value owner) {
  while (!IsShown(*record)) {
    if (WillNeverShow(record)) co_return;
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  if (finished) finished(owner);
}

void WindowInteractHelper::LoadWindow(const std::vector<std::string>& names,
                                      const ReturnBoolFunc& finished, const lua::Value& owner) {
  if (names.empty()) return;
  for (const std::string& name : names) {
    // A new request to load cancels a destroy noted for the same name. The loading mark is what
    // lets DestroyUI put off its work until the window has arrived.
    _destroyOnLoaded.erase(name);
    _loading.insert(name);
  }
  StartRoutine(WaitLoaded(names, finished, owner));
}

// Starts all the loads first and then waits for them together. A failed load does not hold up the
// rest, and the finished callback runs once, even if some of the windows failed.
engine::Routine WindowInteractHelper::WaitLoaded(std::vector<std::string> names,
                                                 ReturnBoolFunc finished, lua::Value owner) {
  std::vector<std::shared_ptr<UILoadState>> records;
  for (const std::string& name : names) {
    ProfileWindow(name, "Win Load 1#" + name);
    // Windows that are loaded already get no record here and are not waited for.
    if (!UIModule::Instance()->IsLoad(name)) {
      if (auto record = UIModule::Instance()->LoadWindow(name, false, std::nullopt)) {
        records.push_back(std::move(record));
      }
    }
  }
  // The lambda refers to a local of the routine, which stays alive across the yields.
  auto pending = [&records] {
    return std::any_of(records.begin(), records.end(), [](const auto& record) {
      return !record->IsLoadFailed && (record->IsLoading || !record->IsInited);
    });
  };
  while (pending()) {
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  // The callback comes before the postponed destroys, so it can still find windows that are about
  // to go.
  if (finished) finished(owner);
  for (const std::string& name : names) {
    // Erasing tests and clears the mark in one step.
    if (_destroyOnLoaded.erase(name) > 0) DestroyUI(name);
    _loading.erase(name);
    ProfileWindow(name, "Win Load 2#" + name);
  }
}

void WindowInteractHelper::PreloadUIWindow(const std::string& name) {
  std::shared_ptr<UILoadState> record = UIModule::Instance()->LoadWindow(name, false, std::nullopt);
  if (record) StartRoutine(WaitPreloaded(std::move(record)));
}

engine::Routine WindowInteractHelper::WaitPreloaded(std::shared_ptr<UILoadState> record) {
  while (!IsShown(*record)) {
    if (WillNeverShow(record)) co_return;
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  engine::SceneObject* window = record->UIWindow->GetSceneObject();
  const engine::ui::Canvas* canvas = window->GetComponent<engine::ui::Canvas>();
  if (canvas && canvas->GetRenderMode() == engine::ui::RenderMode::ScreenSpaceCamera) {
    window->SetLayer(unActivedLayer);
  }
  // Without a preload root the window stays where it was loaded, but it is switched off and noted
  // all the same.
  if (engine::Transform* root = preloadRoot_.Get()) window->GetTransform()->SetParent(root, false);
  window->SetActive(false);
  // The instance name is the key ShowWindow looks for when it brings the window back.
  _preloads[record->InstanceName] = window->GetTransform();
  if (AppDefine::UILog > 2) {
    Log::Info("Preload Window #2[{2}] Loading={0} IsInited={1}\n", record->IsLoading,
              record->IsInited, record->InstanceName);
  }
}

// DestroyUI calls this with an empty keep table, which takes the closing branch; that is what
// stops the two from calling each other without end.
void WindowInteractHelper::CloseWindow(const std::string& name, const lua::LuaTable& keep) {
  if (AppDefine::UILog > 2) WindowScriptLog(Format("Close Window #1[{0}]", name));
  if (Keeps(keep, name)) {
    UIModule::Instance()->CloseWindow(name);
  } else {
    DestroyUI(name);
  }
}

// A window with a script path is closed through its script's own "Close", called with its table as
// the argument; any other window is closed through the manager.
void WindowInteractHelper::CloseOrDestroy(const std::string& name) {
  auto* controller = dynamic_cast<LuaUIController*>(UIModule::Instance()->GetUIBase(name));
  if (controller && !controller->UILuaPath().empty()) {
    controller->CallLuaFunction("Close", {lua::Value(controller->GetLua())});
  } else {
    CloseWindow(name, {});
  }
}

void WindowInteractHelper::DestroyUI(const std::string& name) {
  const std::shared_ptr<UIModule>& windows = UIModule::Instance();
  if (UIController* controller = windows->GetUIBase(name)) {
    CloseWindow(name, {});
    DestroyUI(controller, false);
    // Last, because taking the window off the stack still works with its controller.
    windows->DestroyWindow(name);
  } else if (_loading.contains(name)) {
    // A window still loading has no controller to destroy; the mark makes WaitLoaded do it once
    // the load ends. A name that is neither present nor loading is ignored.
    _destroyOnLoaded.insert(name);
  }
}

void WindowInteractHelper::ClosePopWinAll(bool useRoutine, const lua::LuaTable& keep) {
  // The names are copied first because closing a window removes its entry from the very list being
  // walked. They run from the top window down.
  std::vector<std::string> names;
  for (auto at = _popWinList.rbegin(); at != _popWinList.rend(); ++at) names.push_back(at->winName);
  if (!useRoutine) {
    for (const std::string& name : names) CloseOne(name, keep);
    return;
  }
  StartRoutine(CloseEachFrame(std::move(names), keep));
}

void WindowInteractHelper::CloseOne(const std::string& name, const lua::LuaTable& keep) {
  if (Keeps(keep, name)) {
    CloseOrDestroy(name);
  } else {
    DestroyUI(name);
  }
}

engine::Routine WindowInteractHelper::CloseEachFrame(std::vector<std::string> names,
                                                     lua::LuaTable keep) {
  for (size_t i = 0; i < names.size(); ++i) {
    // There is no wait before the first window, so closing three windows takes two waits.
    if (i > 0) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
    CloseOne(names[i], keep);
  }
  DebugWindowsList();
}

void WindowInteractHelper::CloseAllPopupMenu(const std::string& refwinName) {
  // With nothing stacked the call ends here, even if popup windows are held by the manager.
  if (_popWinList.empty()) return;
  std::vector<std::string> popups;
  for (const auto& [name, record] : UIModule::Instance()->UIWindows()) {
    if (name == refwinName || !record || !record->UIWindow) continue;
    if (record->UIWindow->GetSceneObject()->GetComponent<UIPopupController>()) {
      // Only collected here, since closing a window can change the records while they are being
      // walked.
      popups.push_back(name);
    }
  }
  for (const std::string& name : popups) KEWinHandler::CloseUI(name, false);
}

void WindowInteractHelper::ActiveWindow(const std::string& name, bool shown) {
  UIController* controller = UIModule::Instance()->GetUIBase(name);
  if (!controller) {
    engine::Debug::LogWarning("Not found Window for Move. name=" + name);
    return;
  }
  ActiveWindow(controller, shown);
}

// --- queries ---

lua::Value WindowInteractHelper::GetWindow(const std::string& name) const {
  // The cast of null gives null, so an unknown name and a window without a Lua controller both end
  // in an empty value.
  auto* controller = dynamic_cast<LuaUIController*>(UIModule::Instance()->GetUIBase(name));
  if (!controller || !controller->GetLua().IsValid()) return {};
  return lua::Value(controller->GetLua());
}

engine::SceneObject* WindowInteractHelper::GetWinObject(const std::string& name) const {
  UIController* controller = UIModule::Instance()->GetUIBase(name);
  return controller ? controller->GetSceneObject() : nullptr;
}

bool WindowInteractHelper::IsOpen(const std::string& name) const {
  return UIModule::Instance()->IsOpen(name);
}

bool WindowInteractHelper::IsLoad(const std::string& name) const {
  return UIModule::Instance()->IsLoad(name);
}

bool WindowInteractHelper::IsFloatUI(const std::string& name) const {
  const UIWindowAsset* asset = AssetOf(UIModule::Instance()->GetUIBase(name));
  if (!asset) return false;
  // The words are searched as substrings, so "NoLua,Float" matches, and so would "FloatTop".
  return asset->StringArgument.find("Float") != std::string::npos ||
         asset->StringArgument.find("NoBKG") != std::string::npos;
}

bool WindowInteractHelper::SetUISortingOrder(engine::SceneObject* object, int order) {
  engine::ui::Canvas* canvas = object ? object->GetComponent<engine::ui::Canvas>() : nullptr;
  if (!canvas) return false;
  // Renumber compares against this value, so an order set by hand on a stacked window can decide
  // whether it is moved when another one leaves.
  canvas->SetSortingOrder(order);
  return true;
}

int WindowInteractHelper::GetUISortingOrder(const std::string& name) const {
  const engine::ui::Canvas* canvas = CanvasOf(UIModule::Instance()->GetUIBase(name));
  // 0 is the answer both for a window that is not there and for one that has no place yet.
  return canvas ? canvas->GetSortingOrder() : 0;
}

// --- hooks ---

void WindowInteractHelper::SetBeforeOpenCallback(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return;
  // Each call adds a listener beside the earlier ones; they stay until OnDestroy removes them all.
  _onBeforeOpen.AddListener(
      [function](int count, const std::string& argument, const std::string& name) {
        function.Call({lua::Value(count), lua::Value(argument), lua::Value(name)});
      });
}

void WindowInteractHelper::SetBeforeCloseCallback(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return;
  _onBeforeClose.AddListener(
      [function](int count, const std::string& argument, const std::string& name) {
        function.Call({lua::Value(count), lua::Value(argument), lua::Value(name)});
      });
}

// --- scene input ---

bool WindowInteractHelper::SceneInputExists() {
  const auto& dispatchers = SceneManager::AllInstance();
  // The list may hold references to dispatchers that are gone, so its size alone does not tell
  // whether scene input exists.
  return std::any_of(dispatchers.begin(), dispatchers.end(),
                     [](const engine::Ref<SceneManager>& dispatcher) { return bool(dispatcher); });
}

void WindowInteractHelper::LockSceneInput(bool locked) {
  // Without this template setting, opening and closing windows leaves the scene's gesture input
  // untouched.
  if (!bindSceneInput) return;
  // A copy: a dispatcher may wake or go while the switches run.
  const std::vector<engine::Ref<SceneManager>> dispatchers = SceneManager::AllInstance();
  for (const engine::Ref<SceneManager>& dispatcher : dispatchers) {
    if (dispatcher) dispatcher->EnableRecognizer(!locked, MultiControlFlag::AllUI);
  }
}

// --- life ---

void WindowInteractHelper::OnWake() {
  // A layer name the project does not define keeps the value the member already has.
  auto layerOf = [](const char* name, int fallback) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer >= 0 ? layer : fallback;
  };
  activedLayer = layerOf("UI", activedLayer);
  unActivedLayer = layerOf("Cached No Draw", unActivedLayer);
  modelLayers = {engine::LayerMask::NameToLayer("ModOnUI"),
                 engine::LayerMask::NameToLayer("ModOnUI2"),
                 engine::LayerMask::NameToLayer("ModOnUI3")};
}

void WindowInteractHelper::OnDestroy() {
  // The listeners hold Lua functions, and removing them lets go of those functions.
  _onBeforeOpen.RemoveAllListeners();
  _onBeforeClose.RemoveAllListeners();
}

void WindowInteractHelper::DebugWindowsList() const {
  std::string report = Format(" _popWinList.Count={0}", _popWinList.size());
  for (const WindowEntity& entry : _popWinList) {
    std::string name = entry.winName;
    // Short names are padded on the left to 16 characters, so "Shop" gets 12 spaces; longer names
    // are printed whole.
    if (name.size() < 16) name.insert(0, 16 - name.size(), ' ');
    report += Format("\n\t{0} sorder={1} camera={2} lock={3} model={4}", name,
                     entry.canvas ? entry.canvas->GetSortingOrder() : 0, entry.cameraIdx,
                     entry.win && entry.win->IsLockedRendMode(), entry.modelLayer);
  }
  report += Format("\n _freezing.Count={0}", _freezing.size());
  for (const auto& [name, freezer] : _freezing) {
    // A freezer that no longer exists is printed as an empty name, which makes a leftover pair
    // visible in the report.
    report += Format("\n   f:{0}", "[" + name + ", " + (freezer ? freezer->GetName() : "") + "]");
  }
  engine::Debug::Log(report);
}

}  // namespace orvessa
