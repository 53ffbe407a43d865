#include "resources/loaders/typed/ShaderLoader.h"

#include <utility>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/routine/Yield.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/BundleAssetNames.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderDiagnostics.h"

namespace orvessa {

namespace {

// The bundle's main asset, named as the asset loaders name it ("shaders/glow.shader.json.bytes"
// holds "glow.shader.json"), when it is a shader.
engine::Shader* MainShader(engine::AssetBundle* bundle, const std::string& url) {
  if (!bundle) return nullptr;
  const std::string name = BundleAssetNames::AssetNameOf(url);
  if (name.empty() || !bundle->Contains(name)) return nullptr;
  return bundle->LoadAsset<engine::Shader>(name);
}

}  // namespace

std::shared_ptr<ShaderLoader> ShaderLoader::Load(const std::string& path,
                                                 const ShaderCallback& callback) {
  LoaderDelgate delegate;
  if (callback) {
    delegate = [callback](bool isOk, const LoaderResult& result) {
      callback(isOk, result.ObjectAs<engine::Shader>());
    };
  }
  return AutoNew<ShaderLoader>(path, delegate);
}

void ShaderLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  KResourceModule::StartLoaderRoutine(
      LoadShader(std::static_pointer_cast<ShaderLoader>(shared_from_this())));
}

engine::Routine ShaderLoader::LoadShader(std::shared_ptr<ShaderLoader> self) {
  std::shared_ptr<AssetBundleLoader> bundleLoader =
      AssetBundleLoader::Load(self->Url(), {}, LoaderMode::Async);
  while (!bundleLoader->IsCompleted()) {
    self->SetProgress(bundleLoader->Progress());
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  self->SetProgress(bundleLoader->Progress());
  engine::Shader* shader = MainShader(bundleLoader->Bundle(), self->Url());
  if (shader) {
    self->SetDesc(shader->GetName());
    LoaderDiagnostics::AssetLoaded("Shader", self->Url(), shader);
  }
  // The shader outlives its bundle (a bundle file is unloaded without destroying what was
  // loaded from it), so the bundle goes also when it held no shader: nothing would free it.
  bundleLoader->Release();
  self->OnFinish(shader);
  // Disposed before it finished (the disposal of an unfinished loader frees nothing): the
  // shader goes now.
  if (self->IsDisposedFinished()) self->DoDispose();
}

void ShaderLoader::DoDispose() {
  if (engine::Shader* shader = ResultObject().ObjectAs<engine::Shader>()) {
    engine::Destroy(shader);
  }
}

}  // namespace orvessa
