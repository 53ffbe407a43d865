// The resource module's asset loads: thin entries over the asset-file and atlas loaders.

#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/AtlasLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

// The returned loader has the type LoaderAgent::Push takes; an agent that holds it calls Release
// on it when the agent's object is destroyed, unless the application is quitting.
std::shared_ptr<AssetFileLoader> KResourceModule::LoadBundle(
    const std::string& path,
    const std::function<void(bool isOk, engine::Object* asset)>& callback) {
  return AssetFileLoader::Load(path, callback, LoaderMode::Sync);
}

// Differs from LoadBundle only in the mode it hands on, so a caller can switch between the two
// without changing its callback.
std::shared_ptr<AssetFileLoader> KResourceModule::LoadBundleAsync(
    const std::string& path,
    const std::function<void(bool isOk, engine::Object* asset)>& callback) {
  return AssetFileLoader::Load(path, callback, LoaderMode::Async);
}

// The caller gets an AtlasLoader back, while the callback still receives the asset as a plain
// engine::Object pointer.
std::shared_ptr<AtlasLoader> KResourceModule::LoadAtlasBundle(
    const std::string& path,
    const std::function<void(bool isOk, engine::Object* asset)>& callback) {
  return AtlasLoader::LoadAtlas(path, callback, LoaderMode::Sync);
}

std::shared_ptr<AtlasLoader> KResourceModule::LoadAtlasAsync(
    const std::string& path,
    const std::function<void(bool isOk, engine::Object* asset)>& callback) {
  return AtlasLoader::LoadAtlas(path, callback, LoaderMode::Async);
}

}  // namespace orvessa
