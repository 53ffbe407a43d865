#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/lua/Value.h"
#include "ui/window/IUIBridge.h"
#include "ui/window/UIControllerEvent.h"
#include "ui/window/UILoadState.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace orvessa {

// The window manager: one load record per window name, windows loaded on demand through the
// loading bridge the configuration names ("UIModuleBridge" of "Corvane.UI"), each handed to
// its controller, then shown and hidden many times. A static window is loaded by its template
// name and stays loaded, hidden, once closed; a clone is a copy of a loaded static window under
// a name of its own and is destroyed when closed. Loads are routines of the resource module's
// host component, one step a frame. Main thread only.
//
// A load that gives no window, or whose initialisation raises, leaves its record failed: not
// loading, no longer counted in LoadingUICount, its queued callbacks answered with no
// controller, so nothing waits on it for ever; the next open, CallUI or LoadWindow of that
// name loads it again.
class UIModule : public std::enable_shared_from_this<UIModule> {
 public:
  using Args = std::vector<lua::Value>;
  using Callback = UILoadState::Callback;
  using Records = std::map<std::string, std::shared_ptr<UILoadState>>;
  // The completion of a reload: (data, error), both none on success.
  using ReloadCallback = std::function<void(const lua::Value& data, const lua::Value& error)>;

  // Chooses the bridge (the configuration's class, else DefaultWindowBridge) and starts it.
  UIModule();

  // The manager, made on first use (after the engine configuration is available).
  ORVESSA_PROPERTY static const std::shared_ptr<UIModule>& Instance();

  // Raised after a controller's OnInit, after its OnOpen, after its OnClose.
  static inline std::shared_ptr<UIControllerEvent> OnInitEvent =
      std::make_shared<UIControllerEvent>();
  static inline std::shared_ptr<UIControllerEvent> OnOpenEvent =
      std::make_shared<UIControllerEvent>();
  static inline std::shared_ptr<UIControllerEvent> OnCloseEvent =
      std::make_shared<UIControllerEvent>();

  // Window loads in flight. Any value is stored; a negative one logs
  // "Error ---- LoadingUICount < 0".
  int LoadingUICount() const { return loadingUICount_; }
  void SetLoadingUICount(int count);
  const std::shared_ptr<IUIBridge>& UiBridge() const { return uiBridge_; }
  // None is refused with an error line.
  void SetUiBridge(std::shared_ptr<IUIBridge> bridge);
  const Records& UIWindows() const { return uiWindows_; }
  void SetUIWindows(Records records) { uiWindows_ = std::move(records); }
  // The parent of windows that arrive without one: the object tagged "UIRoot", found once.
  ORVESSA_PROPERTY engine::Transform* UIRoot();

  std::shared_ptr<UILoadState> OpenWindow(const std::string& name, const std::optional<Args>& args);
  std::shared_ptr<UILoadState> LoadWindow(const std::string& templateName, bool openWhenFinish,
                                          const std::optional<Args>& args);
  void CloseWindow(const std::string& name);
  void ToggleWindow(const std::string& name, const std::optional<Args>& args);
  std::shared_ptr<UILoadState> OpenDynamicWindow(const std::string& templateName,
                                                 const std::string& instanceName,
                                                 const std::optional<Args>& args);
  void DestroyWindow(const std::string& name);
  void DestroyAllWindows();
  // The handle of the reload routine, none when the window has no controller.
  engine::RoutineHandle ReloadWindow(const std::string& templateName, ReloadCallback callback);
  UIController* GetUIBase(const std::string& name) const;
  bool IsOpen(const std::string& name) const;
  bool IsLoad(const std::string& name) const;
  void CallUI(const std::string& templateName, const Callback& callback,
              const std::optional<Args>& args);
  void CallDynamicUI(const std::string& name, const Callback& callback,
                     const std::optional<Args>& args);

 private:
  std::shared_ptr<UILoadState> GetUIState(const std::string& name) const;
  // Starts the load routine for the record on the resource module's host.
  engine::RoutineHandle StartLoad(const std::string& name, std::shared_ptr<UILoadState> record,
                                  ReloadCallback callback);
  // `self` keeps the manager alive while the routine runs.
  static engine::Routine LoadUIAssetBundle(std::shared_ptr<UIModule> self, std::string name,
                                           std::shared_ptr<UILoadState> record,
                                           ReloadCallback callback);
  // The load's end once the bridge gave an instance; false when the window could not be
  // initialised.
  bool BindLoadedWindow(UILoadState& record, engine::SceneObject& window);
  void InitWindow(UILoadState& record, UIController& controller, bool open, const Args& args);
  void OnOpen(UILoadState& record, const Args& args);
  void OnDynamicWindowCallback(UIController* templateController, const Args& args);
  // Marks a record whose load ended without a usable window.
  void FailLoad(UILoadState& record);
  // The same for a clone, which was never counted as a load of its own.
  void FailCloneLoad(UILoadState& record);
  // Loads a failed record again, to be opened when `open`.
  void RetryLoad(const std::shared_ptr<UILoadState>& record, bool open,
                 const std::optional<Args>& args);
  // Prepares the window's canvas for the interface camera.
  void PrepareCanvas(engine::SceneObject& window);
  engine::Camera* CameraUI();

  int loadingUICount_ = 0;
  std::shared_ptr<IUIBridge> uiBridge_;
  Records uiWindows_;
  engine::Ref<engine::Transform> uiRoot_;
  engine::Ref<engine::Camera> cameraUI_;
};

// Forgets the manager, so that the next Instance makes a new one with the configuration of
// that moment (tests, a new start of the client).
void ResetUIModuleInstance();

}  // namespace orvessa
