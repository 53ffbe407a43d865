/*
 * Maps kind names to loaders in one process-wide table and runs the loader for an asset. The table
 * is filled with the built-in kinds on first use, and Register adds to it afterwards. Load checks
 * the kind and the object store before it calls the loader.
 */
#include "platform/engine/assets/AssetKinds.h"

#include <exception>
#include <map>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/BuiltinAssetKinds.h"
#include "platform/engine/core/ObjectStore.h"

namespace engine {

namespace {

std::map<std::string, AssetKinds::Loader>& Table() {
  static std::map<std::string, AssetKinds::Loader> table = [] {
    // Filled through a local map, not Register: Register calls Table(), and re-entering a static's
    // initialiser is undefined.
    std::map<std::string, AssetKinds::Loader> builtins;
    AddBuiltinAssetKinds(builtins);
    return builtins;
  }();
  return table;
}

}  // namespace

// The bytes are held by reference, so the caller's vector must outlive the source.
AssetSource::AssetSource(std::string path, std::string name, const std::vector<uint8_t>& bytes,
                         AssetBundle* bundle, std::string origin, Resolver resolver)
    : path_(std::move(path)),
      name_(std::move(name)),
      bytes_(bytes),
      bundle_(bundle),
      origin_(std::move(origin)),
      resolver_(std::move(resolver)) {}

std::string AssetSource::Describe() const {
  return "asset '" + path_ + "' of " + origin_;
}

Object* AssetSource::Resolve(const std::string& path) const {
  return resolver_ ? resolver_(path, nullptr) : nullptr;
}

bool AssetKinds::Register(const std::string& kind, Loader loader) {
  if (kind.empty() || !loader) {
    Debug::LogError("AssetKinds.Register: a kind needs a name and a loader");
    return false;
  }
  // emplace leaves an existing entry untouched, so the first loader registered for a kind stays.
  if (!Table().emplace(kind, std::move(loader)).second) {
    Debug::LogError("AssetKinds.Register: the asset kind '" + kind + "' has a loader already");
    return false;
  }
  return true;
}

bool AssetKinds::IsRegistered(const std::string& kind) {
  return Table().count(kind) != 0;
}

std::vector<std::string> AssetKinds::Kinds() {
  std::vector<std::string> kinds;
  for (const auto& [kind, loader] : Table()) kinds.push_back(kind);
  return kinds;
}

Object* AssetKinds::Load(const std::string& kind, const AssetSource& source) {
  auto found = Table().find(kind);
  if (found == Table().end()) {
    Debug::LogError("Cannot load " + source.Describe() + ": unknown asset kind '" + kind + "'");
    return nullptr;
  }
  // Checked before the loader runs because the built-in loaders use the current store without
  // testing it.
  if (!ObjectStore::Current()) {
    Debug::LogError("Cannot load " + source.Describe() + ": no object store");
    return nullptr;
  }
  try {
    // A nullptr from the loader passes through without another log line here.
    return found->second(source);
  } catch (const std::exception& error) {
    // JSON readers throw on a value of the wrong type; that is malformed data, not a fault.
    Debug::LogError("Cannot load " + source.Describe() + ": malformed data (" + error.what() + ")");
    return nullptr;
  }
}

}  // namespace engine
