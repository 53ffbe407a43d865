#pragma once

#include <functional>
#include <memory>
#include <string>
#include "core/Internal.h"

#include "platform/engine/core/Scene.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"

namespace orvessa {

// Opens a scene bundle through an asset-file loader and adds its scene to the running ones
// (additively), named after the url's file name without extension. When the loader is
// disposed the scene is removed again and memory is cleaned on both sides: the Lua heap is
// collected and the engine unloads the assets nothing references any more.
class SceneLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(SceneLoader)

 public:
  using SceneCallback = std::function<void(bool isOk)>;

  // The shared loader of the url (the scene bundle's path without the bundle extension); the
  // callback receives whether the scene was added.
  static std::shared_ptr<SceneLoader> Load(const std::string& url, const SceneCallback& callback,
                                           LoaderMode mode);

  // The name under which the scene is added and removed.
  ORVESSA_PROPERTY const std::string& SceneName() const { return sceneName_; }
  // The asset-file loader's progress.
  ORVESSA_PROPERTY float Progress() const override;

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void DoDispose() override;

 private:
  static engine::Routine AddRoutine(std::shared_ptr<SceneLoader> self);
  static engine::Routine CleanUpRoutine(std::shared_ptr<engine::AsyncOperation> removal,
                                        std::string sceneName);
  void ReleaseAssetFileBridge();

  std::shared_ptr<AssetFileLoader> assetFileBridge_;
  LoaderMode mode_ = LoaderMode::Async;
  std::string sceneUrl_;
  std::string sceneName_;
  // The scene this loader added; a loader that added nothing removes nothing when disposed.
  engine::Scene addedScene_;
};

}  // namespace orvessa
