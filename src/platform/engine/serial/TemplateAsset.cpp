/*
 * Loads templates and scenes as assets. A template is parsed and built at once, and its JSON tree
 * is remembered in the TemplateCache together with a resolver for later copies. A scene is only
 * wrapped as bytes and a resolver; SceneFile parses it when the builder runs. RegisterAssetKinds
 * connects both loaders to the asset system.
 */
#include "platform/engine/serial/TemplateAsset.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/AssetResolvers.h"
#include "platform/engine/serial/SceneFile.h"
#include "platform/engine/serial/TemplateCache.h"
#include "platform/engine/serial/TemplateFormat.h"

namespace engine {

namespace {

// What later copies of a loaded asset resolve through: the loader's own resolver may point
// into its bundle, so only a handle to the bundle is kept.
AssetResolver KeptResolver(const AssetSource& source) {
  return source.Bundle() ? BundleResolver(*source.Bundle()) : ResourcesFolderResolver();
}

// Two resolvers are needed because `loadResolver` may borrow from the caller and is used only
// during this call, while `laterResolver` is copied into the cache entry and must stay callable
// afterwards.
SceneObject* LoadTree(const std::string& name, const std::string& sourceName, std::string_view text,
                      const AssetResolver& loadResolver, const AssetResolver& laterResolver) {
  SerializationContext context(sourceName, loadResolver);
  nlohmann::json document;
  SceneObject* root = nullptr;
  if (TemplateFormat::ParseDocument(text, document, context)) {
    root = TemplateFormat::ReadDocument(document, context);
  }
  if (!root) {
    Debug::LogError("Cannot load " + context.Summary());
    return nullptr;
  }
  // The given name replaces the one the root got from the document.
  root->SetName(name);

  // Copies see the assets found now (the same objects while they live), then the resolver.
  auto found = std::make_shared<const std::map<std::string, Ref<Object>>>(context.ResolvedAssets());
  TemplateCache::Entry entry;
  // The tree is moved out of the document, which is possible only now that ReadDocument has
  // finished with it.
  entry.tree = std::make_shared<const nlohmann::json>(std::move(document["root"]));
  entry.sourceName = sourceName;
  entry.resolver = [found, laterResolver](const std::string& path) -> Object* {
    // An asset that has died since the load is looked up again through the later resolver.
    if (auto hit = found->find(path); hit != found->end() && hit->second) return hit->second.Get();
    return laterResolver ? laterResolver(path) : nullptr;
  };
  TemplateCache::Remember(*root, std::move(entry));
  return root;
}

// The view copies nothing and is valid only while the source keeps its bytes.
std::string_view TextOf(const AssetSource& source) {
  const std::vector<uint8_t>& bytes = source.Bytes();
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

// The same resolver serves the load and later copies, so whatever it captures must outlive this
// call.
SceneObject* TemplateAsset::Load(const std::string& name, const std::string& sourceName,
                                 std::string_view text, const AssetResolver& assetResolver) {
  return LoadTree(name, sourceName, text, assetResolver, assetResolver);
}

Object* TemplateAsset::LoadTemplateSource(const AssetSource& source) {
  return LoadTree(
      source.Name(), "template " + source.Describe(), TextOf(source),
      [&source](const std::string& path) { return source.Resolve(path); }, KeptResolver(source));
}

// Malformed scene data is not noticed here, since nothing is parsed until a scene is built.
// Without a current object store the result is nullptr.
Object* TemplateAsset::LoadSceneSource(const AssetSource& source) {
  ObjectStore* store = ObjectStore::Current();
  if (!store) return nullptr;
  return store->Create<SceneAsset>(source.Name(), "scene " + source.Describe(), source.Bytes(),
                                   KeptResolver(source));
}

// A kind that is already registered keeps its loader, so repeated calls change nothing.
void TemplateAsset::RegisterAssetKinds() {
  if (!AssetKinds::IsRegistered("template")) AssetKinds::Register("template", LoadTemplateSource);
  if (!AssetKinds::IsRegistered("scene")) AssetKinds::Register("scene", LoadSceneSource);
}

// The builder receives its own copies of the name, bytes and resolver, so it keeps working after
// this asset is gone.
SceneBuilder SceneAsset::Builder() const {
  return SceneFile::BuilderFromBytes(sourceName_, bytes_, resolver_);
}

}  // namespace engine
