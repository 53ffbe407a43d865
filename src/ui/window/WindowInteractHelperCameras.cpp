// The window stack's interface cameras, model layers and freezing.

#include <algorithm>

#include "camera/CameraManager.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/layers/UISortOrderHelper.h"
#include "ui/layers/WindowLayerGroup.h"
#include "ui/toolkit/KEGUIToolsControls.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UIController.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

namespace {

// The interface-camera slots of the camera rig (its base camera, then a model camera and an
// over-model camera per model layer); positions handed to it stay within them.
constexpr int kRigInterfaceSlots = 7;

// Entry i is the tag of the camera that fills cameraGroup[i], so the order sets the camera index
// and the length must match kCameraGroupSize.
constexpr const char* kGroupTags[] = {"UIBaseCamera", "UIOverModCamera", "UIOverModCamera2",
                                      "UIOverModCamera3"};

bool RendersThroughCamera(const engine::ui::Canvas* canvas) {
  return canvas && canvas->GetRenderMode() == engine::ui::RenderMode::ScreenSpaceCamera;
}

}  // namespace

// Keeps its result while cameraUI still refers to a camera; without a base camera the next call
// searches again. The first camera found with a tag takes the slot, and a tag that no camera
// carries leaves its slot empty, for which GroupCamera returns null.
void WindowInteractHelper::InitCameraGroup() {
  if (cameraUI) return;
  cameraGroup = {};
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    for (int i = 0; i < kCameraGroupSize; ++i) {
      if (!cameraGroup[i] && camera->GetSceneObject()->CompareTag(kGroupTags[i])) {
        cameraGroup[i] = camera;
      }
    }
  }
  cameraUI = cameraGroup[0];
}

engine::Camera* WindowInteractHelper::GroupCamera(int index) const {
  if (index < 0 || index >= kCameraGroupSize) return nullptr;
  return cameraGroup[index].Get();
}

// A negative index stands for the last registered model window. An index past the end is clamped:
// with two layers, index 3 gives the second, so the higher model windows share it. Returns -1 when
// there are no layers, a value SetModelLayer ignores.
int WindowInteractHelper::CalcuteModelLayer(int modelIndex) const {
  if (modelIndex < 0) modelIndex = static_cast<int>(winHaveMode.size()) - 1;
  if (modelLayers.empty()) return -1;
  const int last = static_cast<int>(modelLayers.size()) - 1;
  return modelLayers[std::clamp(modelIndex, 0, last)];
}

// -1 means either that the controller has no entry or that its entry has no model layer.
int WindowInteractHelper::FindModeLayerInList(const UIController* controller) const {
  for (const WindowEntity& entry : _popWinList) {
    if (entry.ctrl.Get() == controller) return entry.modelLayer;
  }
  return -1;
}

// Registers or removes the window as a model window, then recomputes the whole stack, because one
// model window more or less shifts the layer and camera of those above it.
void WindowInteractHelper::UpdateWinCamera(WindowEntity& entry, bool opening) {
  InitCameraGroup();
  // A window destroyed without a close left its asset behind; it shows nothing any more.
  std::erase_if(winHaveMode, [](const engine::Ref<UIWindowAsset>& asset) { return !asset; });
  UIWindowAsset* asset = entry.win.Get();
  // Searched after the sweep above: erasing invalidates iterators, and an emptied reference would
  // match an entry whose own asset is gone.
  const auto known = std::find_if(
      winHaveMode.begin(), winHaveMode.end(),
      [asset](const engine::Ref<UIWindowAsset>& model) { return model.Get() == asset; });
  if (opening) {
    if (!entry.canvas) return;
    if (asset && asset->HasModel() && known == winHaveMode.end()) winHaveMode.emplace_back(asset);
  } else if (known != winHaveMode.end()) {
    winHaveMode.erase(known);
  }
  ResetWindowRenderCamera();
}

// A window's camera index is the number of model windows below it on the stack. From the bottom,
// plain, model, plain, model gives 0, 0, 1, 1: a plain window over a model gets a later camera
// than the model's window. winHaveMode serves here as a set; stack order decides.
void WindowInteractHelper::ResetWindowRenderCamera() {
  if (_popWinList.empty()) return;
  std::vector<int> indices(_popWinList.size(), 0);
  int models = 0;
  for (size_t i = 0; i < _popWinList.size(); ++i) {
    WindowEntity& entry = _popWinList[i];
    indices[i] = models;
    UIWindowAsset* asset = entry.win.Get();
    const bool hasModels = asset && std::any_of(winHaveMode.begin(), winHaveMode.end(),
                                                [asset](const engine::Ref<UIWindowAsset>& m) {
                                                  return m.Get() == asset;
                                                });
    if (!hasModels) continue;
    const int layer = CalcuteModelLayer(models);
    if (AppDefine::UILog > 2) {
      Log::Info("-- Change Window Model Layer {0}->{1} win:{2}", entry.modelLayer, layer,
                entry.winName);
    }
    if (layer != entry.modelLayer) {
      SetModelLayer(*asset, layer);
      entry.UpdateModelLayer(layer);
    }
    ++models;
  }
  // With more model windows than the group can separate, the indices slide down so that the top
  // ones stay distinct and the bottom ones share camera 0. Five model windows and a plain one on
  // top have 0 to 5; the shift of 2 makes them 0, 0, 0, 1, 2, 3.
  if (models >= kCameraGroupSize) {
    const int shift = models - kCameraGroupSize + 1;
    for (int& index : indices) index = std::max(0, index - shift);
  }
  for (size_t i = _popWinList.size(); i-- > 0;) {
    WindowEntity& entry = _popWinList[i];
    // A locked window gets the base camera but still stores its computed index, so this test
    // compares stack positions, not the cameras in use.
    if (entry.cameraIdx == indices[i]) continue;
    const bool locked = entry.win && entry.win->IsLockedRendMode();
    engine::Camera* camera = locked ? cameraUI.Get() : GroupCamera(indices[i]);
    if (engine::ui::Canvas* canvas = entry.canvas.Get()) canvas->SetWorldCamera(camera);
    entry.cameraIdx = indices[i];
  }
}

// Counts entries holding a model layer, capped at the last group index; it relies on the layers
// ResetWindowRenderCamera stored.
int WindowInteractHelper::GetTopWinCameraIndex() const {
  if (_popWinList.empty()) return 0;
  const int models = static_cast<int>(
      std::count_if(_popWinList.begin(), _popWinList.end(),
                    [](const WindowEntity& entry) { return entry.modelLayer != -1; }));
  return models < kCameraGroupSize ? models : kCameraGroupSize - 1;
}

// Finds the highest camera index in use by the stack, the fixed windows and the pinned windows,
// and turns it into a rig position.
void WindowInteractHelper::RefreshCamera() {
  InitCameraGroup();
  int top = GetTopWinCameraIndex();
  const bool anyModel =
      std::any_of(_popWinList.begin(), _popWinList.end(),
                  [](const WindowEntity& entry) { return entry.win && entry.win->HasModel(); });
  for (const engine::Ref<engine::ui::Canvas>& fixed : _fixedWinList) {
    const engine::ui::Canvas* canvas = fixed.Get();
    if (!RendersThroughCamera(canvas)) continue;
    for (int i = 0; i < kCameraGroupSize; ++i) {
      if (cameraGroup[i] && canvas->GetWorldCamera() == cameraGroup[i].Get()) {
        top = std::max(top, i);
      }
    }
  }
  // The raw key may outlive its asset, so the reference beside it decides whether the pin still
  // counts.
  for (const auto& [key, pinned] : lockedCameraWin) {
    static_cast<void>(key);
    if (pinned.first) top = std::max(top, pinned.second);
  }
  // Group camera i sits at rig slot 2 * i, with the model cameras between. A pin to camera 2 with
  // no models gives 4; three model windows give 3 * 2 + 1 = 7, cut to 6.
  const int position = std::max(0, top * 2 + (anyModel ? 1 : 0));
  CameraManager::RefreshUICameras(std::min(position, kRigInterfaceSlots - 1));
}

void WindowInteractHelper::SetModelLayer(const UIWindowAsset& asset, int layer) {
  if (layer < 0) return;
  for (const engine::Ref<engine::Transform>& model : asset.modelArray) {
    engine::Transform* transform = model.Get();
    if (!transform) continue;
    KEGUIToolsControls::SetAllLayer(*transform, layer);
    if (auto* group = transform->GetSceneObject()->GetComponent<WindowLayerGroup>()) {
      group->SetActiveLayer(static_cast<EngineLayerDef>(layer));
    }
  }
}

void WindowInteractHelper::ActiveWindow(UIController* controller, bool shown) {
  if (!controller) return;
  const auto entry = FindEntry(controller);
  if (entry != _popWinList.end()) {
    ShowEntry(*entry, shown);
    return;
  }
  // A window off the stack has no model layer of its own.
  engine::SceneObject* window = controller->GetSceneObject();
  const int layer = shown ? activedLayer : unActivedLayer;
  window->SetLayer(layer);
  if (auto* helper = window->GetComponentInChildren<UISortOrderHelper>(true)) {
    helper->SetChildrenLayer(layer);
  }
}

// Changes layers but neither freezon nor _freezing, which the caller keeps in step.
// entry.modelLayer survives hiding, so showing the window again puts its models back on the same
// layer.
void WindowInteractHelper::ShowEntry(WindowEntity& entry, bool shown) {
  UIController* controller = entry.ctrl.Get();
  if (!controller) return;
  const int layer = shown ? activedLayer : unActivedLayer;
  controller->GetSceneObject()->SetLayer(layer);
  const UIWindowAsset* asset = entry.win.Get();
  if (asset && asset->HasModel() && entry.modelLayer != -1) {
    SetModelLayer(*asset, shown ? entry.modelLayer : unActivedLayer);
  }
  if (UISortOrderHelper* helper = entry.sortOrderHelper.Get()) helper->SetChildrenLayer(layer);
}

// Drops the record only; showing the window and clearing freezon are left to the caller.
bool WindowInteractHelper::Thaw(const std::string& name) {
  const auto frozen = std::find_if(_freezing.begin(), _freezing.end(),
                                   [&name](const auto& pair) { return pair.first == name; });
  if (frozen == _freezing.end()) return false;
  _freezing.erase(frozen);
  return true;
}

// Depth 1 marks a window that hides those beneath it. Say full-screen C opens over A and B, then
// D, then full-screen E: C freezes A and B, E freezes D and C. Closing E shows D and C again and
// stops at C, so A and B stay hidden.
void WindowInteractHelper::UpdateWinLayer(UIWindowAsset* asset, UIController* controller,
                                          bool opening, WindowEntity* opened) {
  if (!controller) return;
  const int depth = LuaUIController::GetWinDepth(asset);
  const std::string& name = controller->UIName;
  if (opening) {
    if (depth == 1) {
      for (size_t i = _popWinList.size(); i-- > 0;) {
        WindowEntity& below = _popWinList[i];
        // A stacked window is frozen exactly when it is in the frozen list.
        if (below.freezon) continue;
        ShowEntry(below, false);
        _freezing.emplace_back(below.winName, asset);
        below.freezon = true;
      }
    }
    _winDepth[name] = depth;
    // The new entry is not on the stack yet, so ActiveWindow would not find it and would leave its
    // models on their old layer.
    if (opened) {
      ShowEntry(*opened, true);
    } else {
      ActiveWindow(controller, true);
    }
    return;
  }
  // The closing window must be off the stack by now, or the walk would meet its recorded depth of
  // 1 first and stop there.
  if (depth == 1) {
    for (size_t i = _popWinList.size(); i-- > 0;) {
      WindowEntity& below = _popWinList[i];
      if (below.freezon) {
        Thaw(below.winName);
        ShowEntry(below, true);
        below.freezon = false;
      }
      const auto recorded = _winDepth.find(below.winName);
      if (recorded != _winDepth.end() && recorded->second == 1) break;
    }
  }
  // The closing window may itself be frozen under another one; its record must not outlive it.
  Thaw(name);
}

// Sets the camera at once, but the pin enters lockedCameraWin when the asset's open event fires
// and leaves it on close; both refresh the cameras.
bool WindowInteractHelper::SetWinCamera(UIController* controller, int index) {
  InitCameraGroup();
  if (!controller) return false;
  UIWindowAsset* asset = controller->GetSceneObject()->GetComponent<UIWindowAsset>();
  if (!asset || !asset->IsLockedRendMode()) {
    engine::Debug::LogWarning(Format("WinAsset lockRendMode=false, {0}\n",
                                     KEGUITools::GetHierarchy(controller->GetSceneObject())));
    return false;
  }
  engine::ui::Canvas* canvas = controller->GetSceneObject()->GetComponent<engine::ui::Canvas>();
  if (!RendersThroughCamera(canvas)) {
    Log::Info("WinAsset renderMode!=ScreenSpaceCamera, {0}",
              KEGUITools::GetHierarchy(controller->GetSceneObject()));
    return false;
  }
  const int pinned = std::clamp(index, 0, kCameraGroupSize - 1);
  canvas->SetWorldCamera(GroupCamera(pinned));
  const engine::Ref<WindowInteractHelper> self(this);
  const engine::Ref<UIWindowAsset> pinnedAsset(asset);
  // The asset pointer is used purely as a map key here and is never dereferenced.
  asset->OnEventClose([self, key = asset] {
    if (!self) return;
    self->lockedCameraWin.erase(key);
    self->RefreshCamera();
  });
  asset->OnEventOpen([self, pinnedAsset, pinned] {
    if (!self || !pinnedAsset) return;
    self->lockedCameraWin[pinnedAsset.Get()] = {pinnedAsset, pinned};
    self->RefreshCamera();
  });
  return true;
}

// Copies the camera once; a later change on the source window needs another call. Does nothing
// unless both canvases render through a camera.
void WindowInteractHelper::SyncWinCamera(const std::string& sourceName,
                                         engine::SceneObject* target) {
  InitCameraGroup();
  const engine::SceneObject* source = GetWinObject(sourceName);
  if (!source || !target) return;
  const engine::ui::Canvas* from = source->GetComponent<engine::ui::Canvas>();
  engine::ui::Canvas* to = target->GetComponent<engine::ui::Canvas>();
  if (!RendersThroughCamera(from) || !RendersThroughCamera(to)) return;
  if (from->GetWorldCamera() != to->GetWorldCamera()) to->SetWorldCamera(from->GetWorldCamera());
}

}  // namespace orvessa
