#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "flow/loading/LoadingManager.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/SceneLoader.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace orvessa {

// The loading screen, and the scene toolkit of the start-up flows and of the scripts.
//
// As a component it tracks loaders for a progress bar and, in its per-frame tick, calls the
// scripts when the tracked loading is done (and hides itself when asked to) or, at a fixed
// real-time interval, while it goes on. Its static side loads scenes by name from their scene
// bundles ("Scene/<name>.scene"), activates, deactivates and unloads them, and calls script
// functions after some frames or once unused assets have been unloaded. The scenes loaded
// through this class are remembered by name until they are unloaded here. Main thread only.
class Loading : public engine::Behaviour {
  ENGINE_COMPONENT(Loading)

 public:
  using SceneCallback = std::function<void(bool isOk)>;

  // The loading screen once it has had its first tick; none again after it is destroyed. Both
  // names read the same screen.
  static Loading* _instance() { return instance_.Get(); }
  static Loading* Instance() { return instance_.Get(); }
  // A value the scripts share with each other; the engine side never reads or writes it.
  static inline int IsSceneLoading = 0;

  // -1 without a loading screen, else the tracked progress.
  static float GetLoadingProgress();
  // True without a loading screen or without a tracked loader.
  static bool IsLoaderEmpty();
  // The script function called once when the tracked progress reaches 1.
  static void SetFinished(const lua::LuaFunction& finished);
  // Tracks the loader and shows the loading screen when it is hidden.
  static void AddLoader(const std::shared_ptr<AbstractResourceLoader>& loader);
  // Tracks the loader and leaves the screen as it is.
  static void AddLoaderBackground(const std::shared_ptr<AbstractResourceLoader>& loader);
  // `updateCall` every `interval` real seconds while loading (none when `interval` <= 0);
  // `finishedCall` once the tracked progress reaches 1, after which the screen hides.
  static void SetProgressAction(float interval, const lua::LuaFunction& finishedCall,
                                const lua::LuaFunction& updateCall);

  // Activates "Main".
  static void LoadMainScene();
  // Makes the loaded scene `sceneName` the active one and sets its roots (and their cameras)
  // active or inactive. Activating takes the scene's music id from the last root that plays
  // a sound when it opens. A scene that is not loaded: a warning when activating.
  static void ActiveScene(const std::string& sceneName, bool actived);
  // Loads the scene asynchronously and remembers its loader under the name (an older loader
  // of that name is forgotten); `callback` hears whether the scene was added.
  static std::shared_ptr<SceneLoader> DoSceneLoader(const std::string& sceneName,
                                                    const SceneCallback& callback);
  // The script form: once the load has ended, two frame ends later, the scene is activated
  // when it was added, `loadcallback` (when given) hears whether it was, and the loading
  // screen forgets its tracked loaders.
  static std::shared_ptr<SceneLoader> NewSceneLoader(const std::string& sceneName,
                                                     const lua::LuaFunction& loadcallback);
  // Activates "FirstScene", then deactivates "Main".
  static void ShowFirstScene();
  // Activates "Main" and lets the sound manager find its audio listener.
  static void UnLoadLoadingScene();
  // Unloads "FirstScene" and lets the sound manager find its audio listener.
  static void UnLoadFirstScene();
  // Releases the loader of a scene loaded through this class (which removes the scene) and
  // the sound manager's clips. A scene loaded otherwise is left alone; a scene that is not
  // loaded is a warning.
  static void UnLoadScene(const std::string& sceneName);
  static bool IsSceneLoaded(const std::string& sceneName);
  // Sets the object active or inactive when it carries a camera.
  static void ActiveCamera(engine::SceneObject* obj, bool actived);
  // The music id of the scene activated last; 0 when none.
  static int CurrentSceneBGM() { return _currentSceneBgmID; }
  // Has the resource module unload unused assets; `luaFunc`, when given, is called once the
  // unload is done. A newer wait replaces a pending one, whose function is never called.
  static void UnloadUnuseAesset(const lua::LuaFunction& luaFunc);
  // Calls `luaFunc` at the end of the `frameCount`-th frame from now; nothing when the count
  // is 0 or less or no function is given. A newer wait replaces a pending one.
  static void WaitNextFrame(const lua::LuaFunction& luaFunc, int frameCount);

  // Forgets every remembered scene loader and pending wait, and the scene music id (a fresh
  // process state; the loaders are not released).
  static void ResetStatics();

 protected:
  void OnStart() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<Loading> instance_;
  // "Scene/" + name + ".scene": the scene bundle "Scene/<name>.scene" holds the scene file
  // "Scene/<name>.scene.json", which the scene loader adds under the name.
  static std::string ScenePath(const std::string& sceneName);
  static bool HasScreen();
  static void TrackLoader(const char* operation,
                          const std::shared_ptr<AbstractResourceLoader>& loader, bool show);
  static void StopPendingWait(engine::RoutineHandle& handle);
  static void Remember(const std::string& sceneName, const std::shared_ptr<SceneLoader>& loader);
  static engine::Routine AfterSceneLoad(std::string sceneName, bool isOk,
                                        lua::LuaFunction loadcallback);
  static engine::Routine UnloadWait(lua::LuaFunction luaFunc);
  static engine::Routine FrameWait(lua::LuaFunction luaFunc, int frameCount);
  void LoadingTick();
  static void CallScript(const lua::LuaFunction& function, const std::vector<lua::Value>& args);

  static inline int _currentSceneBgmID = 0;
  static inline std::map<std::string, std::shared_ptr<SceneLoader>> _sceneBuffer;
  static inline engine::RoutineHandle _coUnloadUsedFinished;
  static inline engine::RoutineHandle _coWaitNextFrame;

  LoadingManager _loadmgr;
  lua::LuaFunction _onFinished;
  lua::LuaFunction _onProgressFinished;
  lua::LuaFunction _onProgressUpdate;
  float _intervalProgress = 0.0F;
  float _tickProgress = 0.0F;
};

}  // namespace orvessa
