#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Internal.h"
#include "core/entry/EngineConfigKeys.h"
#include "core/entry/IAppEntry.h"
#include "core/entry/IModuleInitable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

class EngineConfigs;
class FpsWatcher;

// The engine host: runs start-up as one routine in three phases (the entry's before-init
// routine, the inits of the engine modules one after another, the entry's game-start routine),
// owns the diagnostics overlay and gives access to the engine configuration. Made through New
// on the entry's scene object; it stays for the whole process.
class AppEngine : public engine::Behaviour {
  ENGINE_COMPONENT(AppEngine)

 public:
  // Sensitivity the overlay is made with.
  static constexpr float OverlaySensitivity = 0.95f;

  // The one engine host, set when it wakes; nullptr before that and once it is destroyed.
  ORVESSA_PROPERTY static AppEngine* EngineInstance() { return engineInstance_.Get(); }
  // The launcher script is accepted only in its enciphered form.
  static inline bool EncryptLauncher = true;
  // The engine's debug-build flag, read when the host wakes.
  static inline bool IsDebugBuild = false;
  // Whether the application may write into its own data folder; set when the host wakes.
  static inline bool IsRootUser = false;
  // The diagnostics overlay, made on first need.
  static std::shared_ptr<FpsWatcher> RenderWatcher;

  // Attaches a new host to `sceneObject` (it wakes during the attach), then gives it the entry
  // (may be null) and the modules to init. Asserts that the object exists and that no module
  // is missing.
  static AppEngine* New(engine::SceneObject* sceneObject, IAppEntry* entry, ModuleList modules);
  static AppEngine* New(engine::SceneObject* sceneObject, ModuleList modules);

  // The overlay is shown; false on wake.
  bool ShowFps = false;

  ORVESSA_PROPERTY const ModuleList& GameModules() const { return gameModules_; }
  // The entry; nullptr when there is none or it was destroyed.
  ORVESSA_PROPERTY IAppEntry* AppEntry() const;

  // Phase flags, each set once when its phase starts; IsInited when start-up is over.
  ORVESSA_PROPERTY bool IsBeforeInit() const { return isBeforeInit_; }
  ORVESSA_PROPERTY bool IsOnInit() const { return isOnInit_; }
  ORVESSA_PROPERTY bool IsStartGame() const { return isStartGame_; }
  ORVESSA_PROPERTY bool IsInited() const { return isInited_; }

  // The overlay's frame rate, or 1 / the last frame's duration without an overlay (0 when that
  // duration was 0, as in the very first frame).
  ORVESSA_PROPERTY float Fps() const;
  // The overlay's version line; ignored without an overlay.
  void SetVersion(const std::string& version);

  // Shows `msg` on the overlay's warning panel (red, 20 s) and switches the overlay on; only
  // while AppDefine::ErrorPanel is above 0.
  void ShowWarning(const std::string& msg);
  // Shows `msg` on the panel in the profiler colour (orange, 20 s) and switches the overlay on.
  void ShowProfiler(const std::string& msg);
  // The overlay's resource-state line, while the overlay exists and is shown.
  void SetResState(const std::string& text);

  // The engine configuration (see EngineConfigs).
  static std::shared_ptr<const EngineConfigs> PreloadConfigs(bool forceReload);
  static std::optional<std::string> GetConfig(const std::string& section, const std::string& key,
                                              bool showLog);
  static std::string GetConfig(const std::string& section, const std::string& key,
                               const std::string& defalutValue);
  static std::string GetConfig(const std::string& section, const std::string& key,
                               const char* defalutValue);
  static int GetConfigInt(const std::string& section, const std::string& key, int defalutValue);
  static bool GetConfigBool(const std::string& section, const std::string& key, bool defalutValue);
  static std::optional<std::string> GetConfig(CorvaneDefaultConfigs key);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnTick() override;
  void OnPause(bool paused) override;

 private:
  void Init();
  FpsWatcher& Overlay();
  engine::Routine DoInit();
  engine::Routine DoInitModules(ModuleList modules);

  static inline engine::Ref<AppEngine> engineInstance_;

  ModuleList gameModules_;
  IAppEntry* appEntry_ = nullptr;
  // The entry's own life when it is an engine object, so a destroyed entry reads as none.
  engine::Ref<engine::Object> appEntryObject_;
  bool isBeforeInit_ = false;
  bool isOnInit_ = false;
  bool isStartGame_ = false;
  bool isInited_ = false;
  bool isNewByStatic_ = false;
  bool lastShowFps_ = false;
};

}  // namespace orvessa
