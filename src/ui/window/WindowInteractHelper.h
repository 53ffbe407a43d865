#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "ui/window/InvokeOpData.h"
#include "ui/window/WindowEntity.h"
#include "ui/window/WindowOpEvent.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace engine::ui {
class Canvas;
}  // namespace engine::ui

namespace orvessa {

class LuaUIController;
class UIController;
class UILoadState;
class UIWindowAsset;

// The stack of open windows, a component on the game's entry object. The window controller
// pushes a window when it opens and pops it when it closes; the stack gives every stacked
// window its canvas order (4 apart: 4, 8, 12, ...), decides which interface camera draws each
// window and on which model layer its models lie, hides the windows under a full-screen window
// ("freezing"), locks scene input while any window is stacked and tells the scripts before a
// window opens or closes. It is also the scripts' road to show, load, preload, clone, close and
// destroy windows by name.
//
// A window whose canvas already has an order from 99 up when it is opened, and that is not on
// the stack, is a fixed window, drawn at its own order above the stack; a window off the stack
// with an order below that (a clone copies the order of the open window it was made from) is
// stacked as a new one. Whether a window is stacked or fixed is always decided by the stack list
// itself, so a 25th window (order 100) still pops as a stacked one.
//
// Template field "bindSceneInput" (default true): lock scene input while the stack is not
// empty. Main thread only; the routines (Show, Clone, Load, Preload, the routine form of
// ClosePopWinAll) run on this component and stop with it.
class WindowInteractHelper : public engine::Behaviour {
  ENGINE_COMPONENT(WindowInteractHelper)

 public:
  // The order distance between two stacked windows; the orders between belong to the window's
  // own inner canvases and renderers.
  static constexpr int WindowSortOrderSpan = 4;

  bool bindSceneInput = true;

  // --- push and pop (the window controller calls these) ---

  // Push on open. False, changing nothing, without a scene input dispatcher or controller, and
  // for a window locked to its own camera.
  bool PopUISortOrder(UIController* controller, bool updateCamera);
  // Pop on close. False for no controller and for a window locked to its own camera.
  bool RevertUISortOrder(UIController* controller);
  // The window object is being destroyed: its entry leaves the stack without the close hook.
  // When that empties the stack, scene input is unlocked and the cameras refreshed as by the
  // pop that empties it.
  void DestroyUI(UIController* controller, bool fromController);

  // --- by name ---

  // Opens the window; `finished` is called with `owner` once the window is loaded, initialised
  // and has its controller (in this frame when it already is).
  void ShowWindow(const std::string& name, const lua::Value& args, const ReturnBoolFunc& finished,
                  const lua::Value& owner);
  // Opens a copy of a static window under a name of its own, then as ShowWindow.
  void CloneWindow(const std::string& templateName, const std::string& instanceName,
                   const lua::Value& args, const ReturnBoolFunc& finished, const lua::Value& owner);
  // Loads the windows without opening them; `finished` once all are loaded. A DestroyUI of a
  // name while it loads destroys it right after `finished`; a later LoadWindow cancels that.
  void LoadWindow(const std::vector<std::string>& names, const ReturnBoolFunc& finished,
                  const lua::Value& owner);
  // Loads a window and parks it hidden under the preload root until ShowWindow.
  void PreloadUIWindow(const std::string& name);
  void SetPreloadRoot(engine::Transform* root) { preloadRoot_ = root; }
  engine::Transform* GetPreloadRoot() const { return preloadRoot_.Get(); }

  // Closes the window (it stays loaded), or destroys it when `keep` is given and does not hold
  // the name as a key.
  void CloseWindow(const std::string& name, const lua::LuaTable& keep);
  // Lets the window's script close it ("Close"(table)); a window without script is closed.
  void CloseOrDestroy(const std::string& name);
  // Closes and destroys the window; one still loading by LoadWindow is destroyed once loaded.
  void DestroyUI(const std::string& name);
  // Every stacked window, top first: CloseOrDestroy when `keep` is nil or holds its name, else
  // DestroyUI. With `useRoutine` one window a frame, then the stack report to the engine log.
  void ClosePopWinAll(bool useRoutine, const lua::LuaTable& keep);
  // Closes every loaded popup-menu window but `refwinName`, through the scripts' "UIManager";
  // nothing while the stack is empty.
  void CloseAllPopupMenu(const std::string& refwinName);

  // Moves the window to the visible ("UI") or the hidden ("Cached No Draw") layer, with its
  // models and inner targets.
  void ActiveWindow(const std::string& name, bool shown);
  void ActiveWindow(UIController* controller, bool shown);

  // --- queries ---

  // The window's script table (its controller is a LuaUIController), else nil.
  lua::Value GetWindow(const std::string& name) const;
  engine::SceneObject* GetWinObject(const std::string& name) const;
  bool IsOpen(const std::string& name) const;
  bool IsLoad(const std::string& name) const;
  // The number of stacked windows.
  int GetOpenUICount() const { return static_cast<int>(_popWinList.size()); }
  // The window exists, has its asset and the asset's StringArgument holds "Float" or "NoBKG".
  bool IsFloatUI(const std::string& name) const;
  // Sets the order of the object's canvas; false when it has none.
  bool SetUISortingOrder(engine::SceneObject* object, int order);
  // The window canvas's order; 0 when the window or its canvas is missing.
  int GetUISortingOrder(const std::string& name) const;

  // --- cameras ---

  // Switches on the interface cameras the stack needs (CameraManager.RefreshUICameras).
  void RefreshCamera();
  // Pins a window locked to its own camera to interface camera `index` (kept within the
  // group) while it is open. False, changing nothing, for other windows.
  bool SetWinCamera(UIController* controller, int index);
  // Gives the target's canvas the camera of the source window's canvas.
  void SyncWinCamera(const std::string& sourceName, engine::SceneObject* target);

  // --- hooks ---

  // The function gets (stack count with the window, StringArgument, name) before it opens and
  // (stack count without it, StringArgument, name) before it closes.
  void SetBeforeOpenCallback(const lua::LuaFunction& function);
  void SetBeforeCloseCallback(const lua::LuaFunction& function);

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  static constexpr int kCameraGroupSize = 4;

  // The stack's camera and freezing steps.
  void InitCameraGroup();
  int CalcuteModelLayer(int modelIndex) const;
  int FindModeLayerInList(const UIController* controller) const;
  void UpdateWinCamera(WindowEntity& entry, bool opening);
  void ResetWindowRenderCamera();
  int GetTopWinCameraIndex() const;
  void SetModelLayer(const UIWindowAsset& asset, int layer);
  // `opened` is the opening window's entry, not yet on the stack.
  void UpdateWinLayer(UIWindowAsset* asset, UIController* controller, bool opening,
                      WindowEntity* opened = nullptr);
  // Forgets the window as frozen; whether it was.
  bool Thaw(const std::string& name);
  // After `gone` left the stack from `place` without a close: a full-screen window above
  // takes over hiding what `gone` hid; without one those windows show again.
  void ReleaseFrozenBy(const WindowEntity& gone, size_t place);
  // ActiveWindow for a stacked window, from what its entry holds.
  void ShowEntry(WindowEntity& entry, bool shown);
  engine::Camera* GroupCamera(int index) const;

  // The first entry of that controller, or end.
  std::vector<WindowEntity>::iterator FindEntry(const UIController* controller);
  // Orders every entry above `order` by its place again.
  void Renumber(int order);
  // Whether a scene input dispatcher exists; the stack works only beside one.
  static bool SceneInputExists();
  // Locks or unlocks scene input on every dispatcher, when the stack binds it.
  void LockSceneInput(bool locked);
  void DebugWindowsList() const;
  bool IsFixedCanvas(const engine::ui::Canvas* canvas) const;

  engine::Routine WaitShown(std::shared_ptr<UILoadState> record, ReturnBoolFunc finished,
                            lua::Value owner);
  engine::Routine WaitLoaded(std::vector<std::string> names, ReturnBoolFunc finished,
                             lua::Value owner);
  engine::Routine WaitPreloaded(std::shared_ptr<UILoadState> record);
  engine::Routine CloseEachFrame(std::vector<std::string> names, lua::LuaTable keep);
  void CloseOne(const std::string& name, const lua::LuaTable& keep);

  // Bottom first.
  std::vector<WindowEntity> _popWinList;
  std::vector<engine::Ref<engine::ui::Canvas>> _fixedWinList;
  std::map<std::string, int> _winDepth;
  // Frozen window name -> the asset of the window that froze it; a few entries at most, so a
  // flat list that keeps its storage.
  std::vector<std::pair<std::string, engine::Ref<UIWindowAsset>>> _freezing;
  std::map<std::string, engine::Ref<engine::Transform>> _preloads;
  std::set<std::string> _loading;
  std::set<std::string> _destroyOnLoaded;
  WindowOpEvent _onBeforeOpen;
  WindowOpEvent _onBeforeClose;

  std::vector<int> modelLayers;
  int activedLayer = 5;
  int unActivedLayer = 8;
  engine::Ref<engine::Camera> cameraUI;
  std::array<engine::Ref<engine::Camera>, kCameraGroupSize> cameraGroup;
  std::vector<engine::Ref<UIWindowAsset>> winHaveMode;
  std::map<const UIWindowAsset*, std::pair<engine::Ref<UIWindowAsset>, int>> lockedCameraWin;
  engine::Ref<engine::Transform> preloadRoot_;
};

}  // namespace orvessa
