#include "platform/engine/assets/AssetBundle.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/ObjectStore.h"

namespace engine {

namespace {

// Open bundles by name. A bundle leaves the table in its teardown, so entries never dangle.
std::map<std::string, AssetBundle*>& OpenBundles() {
  static std::map<std::string, AssetBundle*> bundles;
  return bundles;
}

}  // namespace

AssetBundle* BundleOpenRequest::Bundle() const {
  return static_cast<AssetBundle*>(bundle_.Get());
}

void BundleOpenRequest::SetBundle(AssetBundle* bundle) {
  bundle_ = bundle;
}

AssetBundle::AssetBundle(bundle_format::BundleInfo info, std::unique_ptr<ZipArchive> archive)
    : Object(info.name), info_(std::move(info)), archive_(std::move(archive)) {
  OpenBundles()[info_.name] = this;
}

AssetBundle::~AssetBundle() {
  CloseArchive();
}

void AssetBundle::OnTeardown() {
  CloseArchive();
}

void AssetBundle::CloseArchive() {
  auto found = OpenBundles().find(info_.name);
  if (found == OpenBundles().end() || found->second != this) return;
  Closing().Fire(*this);
  OpenBundles().erase(info_.name);
  archive_.reset();
}

Signal<AssetBundle&>& AssetBundle::Opened() {
  static Signal<AssetBundle&> signal;
  return signal;
}

Signal<AssetBundle&>& AssetBundle::Closing() {
  static Signal<AssetBundle&> signal;
  return signal;
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
  std::string error;
  std::unique_ptr<ZipArchive> archive = ZipArchive::OpenFile(path, error);
  if (!archive) {
    Debug::LogError("AssetBundle.LoadFromFile: cannot load '" + path + "': " + error);
    return nullptr;
  }
  return Open(std::move(archive),
              [&path] { return "AssetBundle.LoadFromFile: cannot load '" + path + "'"; });
}

AssetBundle* AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes) {
  std::string error;
  std::unique_ptr<ZipArchive> archive = ZipArchive::OpenMemory(std::move(bytes), error);
  const auto origin = [] {
    return std::string("AssetBundle.LoadFromMemory: cannot load the bundle in memory");
  };
  if (!archive) {
    Debug::LogError(origin() + ": " + error);
    return nullptr;
  }
  return Open(std::move(archive), origin);
}

AssetBundle* AssetBundle::Open(std::unique_ptr<ZipArchive> archive,
                               const std::function<std::string()>& origin) {
  std::string error;
  std::vector<uint8_t> infoBytes;
  if (!archive->HasEntry(bundle_format::kInfoEntry)) {
    Debug::LogError(origin() + ": no " + bundle_format::kInfoEntry);
    return nullptr;
  }
  bundle_format::BundleInfo info;
  if (!archive->ReadEntry(bundle_format::kInfoEntry, infoBytes, error) ||
      !bundle_format::ParseBundleInfo(infoBytes, info, error)) {
    Debug::LogError(origin() + ": " + bundle_format::kInfoEntry + ": " + error);
    return nullptr;
  }
  for (const auto& [path, asset] : info.assets) {
    if (!archive->HasEntry(asset.entry)) {
      Debug::LogError(origin() + ": asset '" + path + "' is stored in the entry '" + asset.entry +
                      "', which the archive does not hold");
      return nullptr;
    }
  }
  if (OpenBundles().count(info.name)) {
    Debug::LogError(origin() + ": another bundle with the same name ('" + info.name +
                    "') is already loaded");
    return nullptr;
  }
  ObjectStore* store = ObjectStore::Current();
  if (!store) {
    Debug::LogError(origin() + ": no object store");
    return nullptr;
  }
  AssetBundle* bundle = store->Create<AssetBundle>(std::move(info), std::move(archive));
  Opened().Fire(*bundle);
  return bundle;
}

std::shared_ptr<BundleOpenRequest> AssetBundle::ScheduleOpen(std::function<AssetBundle*()> open) {
  auto request = std::make_shared<BundleOpenRequest>();
  std::weak_ptr<BundleOpenRequest> weak = request;
  RunOnLaterFrame(request, [weak, open = std::move(open)] {
    AssetBundle* bundle = open();
    if (auto alive = weak.lock()) alive->SetBundle(bundle);
  });
  return request;
}

std::shared_ptr<BundleOpenRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  return ScheduleOpen([path] { return LoadFromFile(path); });
}

std::shared_ptr<BundleOpenRequest> AssetBundle::LoadFromMemoryAsync(std::vector<uint8_t> bytes) {
  auto shared = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
  return ScheduleOpen([shared] { return LoadFromMemory(std::move(*shared)); });
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<AssetBundle*> bundles;
  for (const auto& [name, bundle] : OpenBundles()) bundles.push_back(bundle);
  return bundles;
}

AssetBundle* AssetBundle::FindLoaded(const std::string& bundleName) {
  auto found = OpenBundles().find(ascii::ToLower(bundleName));
  return found == OpenBundles().end() ? nullptr : found->second;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  for (AssetBundle* bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllObjects);
}

std::vector<std::string> AssetBundle::Candidates(const std::string& assetName) const {
  const std::string name = ascii::ToLower(assetName);
  if (info_.assets.count(name)) return {name};
  std::vector<std::string> withoutExtension;
  std::vector<std::string> byFileName;
  for (const auto& [path, asset] : info_.assets) {
    if (asset_paths::StripExtension(path) == name) withoutExtension.push_back(path);
    const size_t slash = path.rfind('/');
    const std::string_view fileName = slash == std::string::npos
                                          ? std::string_view(path)
                                          : std::string_view(path).substr(slash + 1);
    if (asset_paths::ShortName(path) == name || fileName == name) byFileName.push_back(path);
  }
  return withoutExtension.empty() ? byFileName : withoutExtension;
}

bool AssetBundle::Contains(const std::string& assetName) const {
  return !Candidates(assetName).empty();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [path, asset] : info_.assets) names.push_back(path);
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> scenes;
  for (const auto& [path, asset] : info_.assets) {
    if (asset.kind == "scene") scenes.push_back(path);
  }
  return scenes;
}

Object* AssetBundle::LoadAsset(const std::string& assetName) {
  return Load(assetName, nullptr);
}

Object* AssetBundle::Load(const std::string& assetName, asset_lookup::Accepts accepts) {
  return asset_lookup::PickAsset(
      Candidates(assetName), [this](const std::string& path) { return LoadPath(path); }, accepts,
      [this, &assetName] {
        return "AssetBundle '" + GetName() + "': the name '" + assetName + "'";
      });
}

Object* AssetBundle::LoadPath(const std::string& assetPath) {
  if (auto cached = loaded_.find(assetPath); cached != loaded_.end() && cached->second) {
    return cached->second.Get();
  }
  if (loading_.count(assetPath)) {
    Debug::LogError("AssetBundle '" + GetName() + "': asset '" + assetPath + "' refers to itself");
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  if (!ReadAssetBytes(assetPath, bytes)) return nullptr;
  const bundle_format::AssetEntry& asset = info_.assets.at(assetPath);
  AssetSource source(assetPath, asset_paths::ShortName(asset.entry), bytes, this,
                     "bundle '" + GetName() + "'",
                     [this](const std::string& path, asset_lookup::Accepts accepts) {
                       Object* found = ResolveReference(path);
                       return found && (!accepts || accepts(found)) ? found : nullptr;
                     });
  loading_.insert(assetPath);
  Object* object = AssetKinds::Load(asset.kind, source);
  loading_.erase(assetPath);
  if (object) loaded_[assetPath] = object;
  return object;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetName) {
  return LoadAsync(assetName, nullptr);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAsync(const std::string& assetName,
                                                           asset_lookup::Accepts accepts) {
  auto request = std::make_shared<AssetBundleRequest>();
  std::weak_ptr<AssetBundleRequest> weak = request;
  Ref<AssetBundle> bundle(this);
  RunOnLaterFrame(request, [weak, bundle, assetName, accepts] {
    // A bundle unloaded before the request comes due gives no asset.
    Object* asset = bundle ? bundle->Load(assetName, accepts) : nullptr;
    if (auto alive = weak.lock()) alive->SetAsset(asset);
  });
  return request;
}

std::vector<Object*> AssetBundle::LoadAllAssets() {
  std::vector<Object*> assets;
  for (const auto& [path, asset] : info_.assets) {
    if (Object* object = LoadPath(path)) assets.push_back(object);
  }
  return assets;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) {
    for (auto& [path, asset] : loaded_) {
      if (asset) DestroyImmediate(asset.Get());
    }
  }
  loaded_.clear();
  DestroyImmediate(this);
}

std::string AssetBundle::GetAssetKind(const std::string& assetPath) const {
  auto found = info_.assets.find(ascii::ToLower(assetPath));
  return found == info_.assets.end() ? std::string() : found->second.kind;
}

std::string AssetBundle::GetAssetEntry(const std::string& assetPath) const {
  auto found = info_.assets.find(ascii::ToLower(assetPath));
  return found == info_.assets.end() ? std::string() : found->second.entry;
}

bool AssetBundle::ReadAssetBytes(const std::string& assetPath, std::vector<uint8_t>& out) const {
  auto found = info_.assets.find(ascii::ToLower(assetPath));
  if (found == info_.assets.end() || !archive_) return false;
  std::string error;
  if (!archive_->ReadEntry(found->second.entry, out, error)) {
    Debug::LogError("AssetBundle '" + GetName() + "': cannot read asset '" + found->first +
                    "': " + error);
    return false;
  }
  return true;
}

Object* AssetBundle::ResolveReference(const std::string& assetPath) {
  std::vector<const AssetBundle*> visited;
  return ResolveIn(ascii::ToLower(assetPath), visited);
}

Object* AssetBundle::ResolveIn(const std::string& assetPath,
                               std::vector<const AssetBundle*>& visited) {
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return nullptr;
  visited.push_back(this);
  if (info_.assets.count(assetPath)) return LoadPath(assetPath);
  for (const std::string& dependency : info_.dependencies) {
    if (AssetBundle* bundle = FindLoaded(dependency)) {
      if (Object* found = bundle->ResolveIn(assetPath, visited)) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
