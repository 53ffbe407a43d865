/*
 * Loads a scene bundle, adds its scene to the running ones and undoes both on disposal. Init
 * starts AddRoutine, which waits for the inner asset-file loader, adds the scene, waits two frame
 * ends and then completes the loader. A failed load or add gives the inner loader back and
 * finishes with null. After success the inner loader and the added scene stay held until
 * DoDispose, which releases the one, unloads the other and leaves the memory clean-up to a second
 * routine.
 */
#include "resources/loaders/SceneLoader.h"

#include <any>
#include <array>
#include <exception>
#include <utility>

#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Value.h"
#include "resources/loaders/BundleAssetNames.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

std::string FileNameWithoutExtension(const std::string& url) {
  // "maps/town.unity" has its last slash at 4, so "town.unity" is cut out and becomes "town"; a
  // url without a slash is used whole.
  const size_t slash = url.find_last_of("/\\");
  return BundleAssetNames::WithoutLastExtension(slash == std::string::npos ? url
                                                                           : url.substr(slash + 1));
}

}  // namespace

std::shared_ptr<SceneLoader> SceneLoader::Load(const std::string& url,
                                               const SceneCallback& callback, LoaderMode mode) {
  const std::array<std::any, 1> args{mode};
  LoaderDelgate bridge;
  // An empty callback leaves the bridge empty too; wrapping it would end in a call of an empty
  // std::function, which throws.
  if (callback) bridge = [callback](bool isOk, const LoaderResult& /*result*/) { callback(isOk); };
  return AutoNew<SceneLoader>(url, bridge, false, args);
}

float SceneLoader::Progress() const {
  return assetFileBridge_ ? assetFileBridge_->Progress() : 0.0F;
}

void SceneLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  sceneUrl_ = url;
  mode_ = InitArg<LoaderMode>(args, 0, LoaderMode::Async);
  sceneName_ = FileNameWithoutExtension(url);
  // Started last, since the routine reads the url, mode and name set above.
  KResourceModule::StartLoaderRoutine(
      AddRoutine(std::static_pointer_cast<SceneLoader>(shared_from_this())));
}

void SceneLoader::ReleaseAssetFileBridge() {
  // The move empties the member first, so a repeated call finds nothing and the reference is given
  // back once.
  if (std::shared_ptr<AssetFileLoader> held = std::move(assetFileBridge_)) held->Release();
}

// Static with an owning pointer: the coroutine keeps its parameters across suspensions, so the
// loader stays alive until the routine ends.
engine::Routine SceneLoader::AddRoutine(std::shared_ptr<SceneLoader> self) {
  self->assetFileBridge_ = AssetFileLoader::Load(
      self->sceneUrl_, [](bool, engine::Object*) {}, self->mode_);
  while (!self->assetFileBridge_->IsCompleted()) {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  if (self->assetFileBridge_->IsError()) {
    Log::Error("[SceneLoader]Load SceneLoader Failed(Error) when Finished: {0}", self->sceneUrl_);
    self->ReleaseAssetFileBridge();
    self->OnFinish(nullptr);
    co_return;
  }
  Debuger::Assert(self->assetFileBridge_->Asset() != nullptr,
                  "[SceneLoader]The scene bundle gave no scene: " + self->sceneUrl_);

  engine::Scene added;
  if (self->mode_ == LoaderMode::Sync) {
    added = engine::SceneManager::LoadScene(self->sceneName_, engine::LoadSceneMode::Additive);
  } else {
    const std::shared_ptr<engine::AsyncOperation> adding =
        engine::SceneManager::LoadSceneAsync(self->sceneName_, engine::LoadSceneMode::Additive);
    // Without an operation `added` stays invalid and ends in the failure below.
    if (adding) {
      auto wait = engine::Yield::Until(adding);
      co_yield std::move(wait);
      added = engine::SceneManager::GetSceneByName(self->sceneName_);
    }
  }
  if (!added.IsValid()) {
    // The bundle opened but its scene could not be added (logged by the scene service): a
    // failure, not a loaded scene.
    Log::Error("[SceneLoader]Scene {0} could not be added: {1}", self->sceneName_, self->sceneUrl_);
    self->ReleaseAssetFileBridge();
    self->OnFinish(nullptr);
    co_return;
  }
  self->addedScene_ = added;

  // Both modes pass these waits, so a Sync load also reports completion only after them.
  for (int i = 0; i < 2; ++i) {
    auto endOfFrame = engine::Yield::EndOfFrame();
    co_yield std::move(endOfFrame);
  }
  self->OnFinish(self->assetFileBridge_);
  // Disposed before it completed (no DoDispose ran then): the scene stays, but the scene
  // bundle is given back here rather than held for ever.
  if (self->IsDisposedFinished()) self->ReleaseAssetFileBridge();
}

void SceneLoader::DoDispose() {
  ReleaseAssetFileBridge();
  if (!addedScene_.IsValid()) return;  // nothing added, or removed by someone else already
  std::shared_ptr<engine::AsyncOperation> removal =
      engine::SceneManager::UnloadSceneAsync(addedScene_);
  // Cleared so that a further disposal finds no scene to remove.
  addedScene_ = engine::Scene();
  if (!removal) return;  // the scene service said why it cannot remove the scene
  // The routine gets the name by value and no loader, so it can outlive this one.
  KResourceModule::StartLoaderRoutine(CleanUpRoutine(std::move(removal), sceneName_));
}

engine::Routine SceneLoader::CleanUpRoutine(std::shared_ptr<engine::AsyncOperation> removal,
                                            std::string sceneName) {
  // Assets the scene still uses would not count as unreferenced, so the clean-up waits for the
  // removal.
  while (!removal->IsDone()) {
    auto endOfFrame = engine::Yield::EndOfFrame();
    co_yield std::move(endOfFrame);
  }
  if (AppDefine::UILog > 1) {
    Log::Info("=={0}============================ Unload Scene {1}", engine::Time::FrameCount(),
              sceneName);
  }
  if (const std::shared_ptr<LuaModule>& lua = LuaModule::Instance()) {
    try {
      lua::Value result;
      lua->ExecuteCode("collectgarbage('collect')", "SceneLoader", result);
    } catch (const std::exception& error) {
      // Logged and not passed on, so that the engine's unload below still runs after a failed Lua
      // collection.
      Log::LogException(error);
    }
  }
  engine::Resources::UnloadUnusedAssets();
  // Headless there is no managed heap to collect at the end of the next frame.
}

}  // namespace orvessa
