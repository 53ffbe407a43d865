/*
 * Runs the loading screen and keeps the register of scenes loaded through it. The component makes
 * itself the current instance, the static calls hand it loaders and script functions, and its tick
 * turns the loaders' joint progress into calls of those functions. Scene loads need no screen:
 * they go through SceneLoader and are remembered by name in _sceneBuffer, whose one reference
 * UnLoadScene gives back. Waits that end in a script call run as routines on the resource module
 * and so do not depend on the screen either.
 */
#include "flow/loading/Loading.h"

#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "device/sound/AddSoundUIAndEffect.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

constexpr const char* kMainScene = "Main";
constexpr const char* kFirstScene = "FirstScene";

// The scene with that name among the loaded ones; invalid when there is none.
engine::Scene LoadedSceneNamed(const std::string& sceneName) {
  // A scene that is known by name but still loading counts as absent.
  engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
  return scene.IsValid() && scene.IsLoaded() ? scene : engine::Scene();
}

}  // namespace

const engine::TypeInfo& Loading::StaticType() {
  // Built on the first call and shared by later ones; the factory lets a component be made from
  // its type alone.
  static const engine::TypeInfo type("Loading", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<Loading>(); });
  return type;
}

std::string Loading::ScenePath(const std::string& sceneName) {
  return "Scene/" + sceneName + ".scene";
}

// --- the component ---

void Loading::OnStart() {
  // A screen that starts later takes over from an earlier one.
  instance_ = this;
}

void Loading::OnTick() {
  LoadingTick();
}

void Loading::OnDestroy() {
  // Cleared only if this screen is still the current one, so the end of an older screen does not
  // unregister its successor.
  if (instance_.Get() == this) instance_ = engine::Ref<Loading>();
  _onFinished = lua::LuaFunction();
  _onProgressFinished = lua::LuaFunction();
  _onProgressUpdate = lua::LuaFunction();
}

// Accepts an empty function and does nothing, which spares the callers the check.
void Loading::CallScript(const lua::LuaFunction& function, const std::vector<lua::Value>& args) {
  // The call layer reports a script error itself.
  if (!function.IsEmpty()) function.Call(args);
}

void Loading::LoadingTick() {
  // With no loader tracked, no function runs; a finish function set now waits until there is one.
  if (_loadmgr.IsEmpty()) return;
  // The comparison is exact: a progress of 0.999 still counts as loading.
  if (_loadmgr.GetProgress() == 1.0F) {
    // Each function is dropped before it runs, so one it sets again from inside is kept.
    if (!_onFinished.IsEmpty()) {
      const lua::LuaFunction finished = std::exchange(_onFinished, lua::LuaFunction());
      CallScript(finished, {});
    }
    if (!_onProgressFinished.IsEmpty()) {
      const lua::LuaFunction finished = std::exchange(_onProgressFinished, lua::LuaFunction());
      // Dropped before the call, so a new pair set through SetProgressAction from inside the
      // function stays in place.
      _onProgressUpdate = lua::LuaFunction();
      CallScript(finished, {});
      // Only this path hides the screen, and only after the function has run; a screen with just
      // _onFinished stays as it is.
      engine::SceneObject* screen = GetSceneObject();
      if (screen && screen->ActiveSelf()) screen->SetActive(false);
    }
    return;
  }
  const float now = engine::Time::RealtimeSinceStartup();
  // An interval of 0 or less switches the updates off. With 0.5 set at time 10.0 the first update
  // is due after 10.5; if the tick comes at 10.6, the next is due after 11.1, so late ticks are
  // not made up for.
  if (_intervalProgress > 0.0F && now > _tickProgress) {
    _tickProgress = now + _intervalProgress;
    CallScript(_onProgressUpdate, {});
  }
}

// --- the tracked loaders ---

bool Loading::HasScreen() {
  return static_cast<bool>(instance_);
}

float Loading::GetLoadingProgress() {
  // The -1 tells a missing screen from one whose loading stands at 0.
  return HasScreen() ? instance_->_loadmgr.GetProgress() : -1.0F;
}

bool Loading::IsLoaderEmpty() {
  return !HasScreen() || instance_->_loadmgr.IsEmpty();
}

void Loading::SetFinished(const lua::LuaFunction& finished) {
  if (!HasScreen()) {
    engine::Debug::LogWarning("[Loading]SetFinished: there is no loading screen");
    return;
  }
  instance_->_onFinished = finished;
}

// The operation name serves only the warnings. Without a screen or a loader nothing is tracked and
// the caller gets no result to test.
void Loading::TrackLoader(const char* operation,
                          const std::shared_ptr<AbstractResourceLoader>& loader, bool show) {
  if (!HasScreen()) {
    engine::Debug::LogWarning(Format("[Loading]{0}: there is no loading screen", operation));
    return;
  }
  if (!loader) {
    engine::Debug::LogWarning(Format("[Loading]{0}: no loader given", operation));
    return;
  }
  instance_->_loadmgr.AddLoader(loader);
  engine::SceneObject* screen = instance_->GetSceneObject();
  if (show && screen && !screen->ActiveSelf()) screen->SetActive(true);
}

void Loading::AddLoader(const std::shared_ptr<AbstractResourceLoader>& loader) {
  TrackLoader("AddLoader", loader, true);
}

// The loader counts towards the progress like any other, but a hidden screen stays hidden.
void Loading::AddLoaderBackground(const std::shared_ptr<AbstractResourceLoader>& loader) {
  TrackLoader("AddLoaderBackground", loader, false);
}

void Loading::SetProgressAction(float interval, const lua::LuaFunction& finishedCall,
                                const lua::LuaFunction& updateCall) {
  if (!HasScreen()) {
    engine::Debug::LogWarning("[Loading]SetProgressAction: there is no loading screen");
    return;
  }
  Loading& screen = *instance_;
  screen._onProgressUpdate = updateCall;
  screen._onProgressFinished = finishedCall;
  screen._intervalProgress = interval;
  // The first update comes one interval after this call, not at once.
  screen._tickProgress = engine::Time::RealtimeSinceStartup() + interval;
}

// --- scenes ---

void Loading::LoadMainScene() {
  ActiveScene(kMainScene, true);
}

void Loading::ActiveScene(const std::string& sceneName, bool actived) {
  const engine::Scene scene = LoadedSceneNamed(sceneName);
  if (!scene.IsValid()) {
    // Hiding a scene that is not loaded is accepted silently, since ShowFirstScene may run before
    // Main is there.
    if (actived) engine::Debug::LogWarning("[ActiveScene]No scene load, scene:" + sceneName);
    return;
  }
  engine::SceneManager::SetActiveScene(scene);
  _currentSceneBgmID = 0;
  for (engine::SceneObject* root : scene.GetRootObjects()) {
    root->SetActive(actived);
    ActiveCamera(root, actived);
    if (!actived) continue;
    const AddSoundUIAndEffect* sound = root->GetComponent<AddSoundUIAndEffect>();
    // If several root objects have an opening sound, the last one in root order wins; with none
    // the id stays 0.
    if (sound && sound->isOpenPlay) _currentSceneBgmID = sound->openSoundID;
  }
}

void Loading::ActiveCamera(engine::SceneObject* obj, bool actived) {
  if (!obj) return;
  if (engine::Camera* camera = obj->GetComponent<engine::Camera>()) {
    camera->GetSceneObject()->SetActive(actived);
  }
}

void Loading::Remember(const std::string& sceneName, const std::shared_ptr<SceneLoader>& loader) {
  // A name seen for the first time gets an empty entry here, filled at the end.
  std::shared_ptr<SceneLoader>& held = _sceneBuffer[sceneName];
  // Loading a scene again hands back the same shared loader with one more reference; the
  // entry holds one, so that unloading the scene releases the loader for good.
  if (held == loader && loader) {
    // Example: the first load holds 1 reference, a second makes it 2, and this brings it back to 1
    // for UnLoadScene to release.
    loader->Release();
    return;
  }
  held = loader;
}

// Does not activate the scene itself; that is left to the callback, unlike NewSceneLoader.
std::shared_ptr<SceneLoader> Loading::DoSceneLoader(const std::string& sceneName,
                                                    const SceneCallback& callback) {
  std::shared_ptr<SceneLoader> loader =
      SceneLoader::Load(ScenePath(sceneName), callback, LoaderMode::Async);
  Remember(sceneName, loader);
  return loader;
}

// The arguments are taken by value because the routine runs on after its starter has returned.
engine::Routine Loading::AfterSceneLoad(std::string sceneName, bool isOk,
                                        lua::LuaFunction loadcallback) {
  // Two frame ends have a whole frame between them, so an active screen ticks at least once before
  // its loaders are cleared below.
  for (int i = 0; i < 2; ++i) {
    auto endOfFrame = engine::Yield::EndOfFrame();
    co_yield std::move(endOfFrame);
  }
  if (isOk) ActiveScene(sceneName, true);
  // The script is told of a failed load too, with false, and the tracked loaders are cleared in
  // either case.
  CallScript(loadcallback, {lua::Value(isOk)});
  // The screen is looked up only now, as it may have gone during the waits or the script call.
  if (HasScreen()) instance_->_loadmgr.ClearLoader();
}

std::shared_ptr<SceneLoader> Loading::NewSceneLoader(const std::string& sceneName,
                                                     const lua::LuaFunction& loadcallback) {
  const SceneLoader::SceneCallback ended = [sceneName, loadcallback](bool isOk) {
    KResourceModule::StartLoaderRoutine(AfterSceneLoad(sceneName, isOk, loadcallback));
  };
  std::shared_ptr<SceneLoader> loader =
      SceneLoader::Load(ScenePath(sceneName), ended, LoaderMode::Async);
  // An immediate error is only logged; the loader is still remembered and returned.
  if (loader->IsError()) engine::Debug::LogWarning(Format("Scene load {0} failed.", sceneName));
  Remember(sceneName, loader);
  return loader;
}

void Loading::ShowFirstScene() {
  ActiveScene(kFirstScene, true);
  ActiveScene(kMainScene, false);
}

// Unloads nothing, whatever the name says: it makes Main active and then has the sound manager see
// to the audio listener.
void Loading::UnLoadLoadingScene() {
  ActiveScene(kMainScene, true);
  SoundManager::ActiveAudioListener();
}

void Loading::UnLoadFirstScene() {
  UnLoadScene(kFirstScene);
  // Runs even when the scene was not loaded and the call above only warned.
  SoundManager::ActiveAudioListener();
}

void Loading::UnLoadScene(const std::string& sceneName) {
  if (!LoadedSceneNamed(sceneName).IsValid()) {
    engine::Debug::LogWarning("[UnLoadScene]No scene load, scene:" + sceneName);
    return;
  }
  const auto entry = _sceneBuffer.find(sceneName);
  if (entry == _sceneBuffer.end()) return;  // loaded by someone else: theirs to unload
  // The pointer is copied first, because erasing the entry destroys the one it holds. The entry is
  // gone before the release, so the register never names a loader already given back.
  const std::shared_ptr<SceneLoader> loader = entry->second;
  _sceneBuffer.erase(entry);
  if (loader) loader->Release();
  Log::Info("@UnLoadScene {0}", sceneName);
  // Reached only for scenes held in the register; the early returns above leave the clips alone.
  SoundManager::ReleaseAllClip();
}

bool Loading::IsSceneLoaded(const std::string& sceneName) {
  return LoadedSceneNamed(sceneName).IsValid();
}

// --- waits ---

void Loading::StopPendingWait(engine::RoutineHandle& handle) {
  if (!handle) return;
  if (KResourceModule* module = KResourceModule::Instance()) module->StopRoutine(handle);
  // The handle is emptied even when the resource module is gone, since its routines ended with it.
  handle = engine::RoutineHandle();
}

engine::Routine Loading::UnloadWait(lua::LuaFunction luaFunc) {
  KResourceModule* module = KResourceModule::Instance();
  while (module && !module->IsUnloadUnusedDone()) {
    auto nextFrame = engine::Yield::NextFrame();
    co_yield std::move(nextFrame);
    // Fetched again after each frame because the module can go away meanwhile; the wait then ends
    // and the function is still called.
    module = KResourceModule::Instance();
  }
  CallScript(luaFunc, {});
}

void Loading::UnloadUnuseAesset(const lua::LuaFunction& luaFunc) {
  // The request is made before the wait starts, and it is made even without a function to call.
  KResourceModule::MakeCollectDirty(true);
  if (luaFunc.IsEmpty()) return;
  // There is one slot for this wait: a new call with a function cancels the pending one, whose
  // function then never runs. A call without a function has returned above and leaves it running.
  StopPendingWait(_coUnloadUsedFinished);
  _coUnloadUsedFinished = KResourceModule::StartLoaderRoutine(UnloadWait(luaFunc));
}

engine::Routine Loading::FrameWait(lua::LuaFunction luaFunc, int frameCount) {
  // A count of 2 calls the function after the second frame end.
  for (int left = frameCount; left > 0; --left) {
    auto endOfFrame = engine::Yield::EndOfFrame();
    co_yield std::move(endOfFrame);
  }
  CallScript(luaFunc, {});
}

void Loading::WaitNextFrame(const lua::LuaFunction& luaFunc, int frameCount) {
  // A count of 0 or less drops the request: the function is not called at all, and a wait already
  // pending goes on.
  if (frameCount <= 0 || luaFunc.IsEmpty()) return;
  StopPendingWait(_coWaitNextFrame);
  _coWaitNextFrame = KResourceModule::StartLoaderRoutine(FrameWait(luaFunc, frameCount));
}

// Leaves instance_ alone; OnDestroy clears that one.
void Loading::ResetStatics() {
  // The waits' routines live on the resource module and end with it.
  _coUnloadUsedFinished = engine::RoutineHandle();
  _coWaitNextFrame = engine::RoutineHandle();
  _sceneBuffer.clear();
  _currentSceneBgmID = 0;
  IsSceneLoading = 0;
}

}  // namespace orvessa
