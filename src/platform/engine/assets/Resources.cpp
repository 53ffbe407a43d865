/*
 * Turns a resource path into a file below the resources folder, loads it through the kind table
 * and remembers the object by its lower-case file path. A public load checks the path, Candidates
 * lists the matching files, and asset_lookup::PickAsset chooses among them with LoadFile as its
 * loader. While a file loads, its references come back through the same functions, so loads nest.
 * The folder, the cache and the set of running loads live in one state shared by all callers, and
 * no lock guards it.
 */
#include "platform/engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ResourcesState {
  std::string folder;
  // Lower-case relative file path (with extension) -> the object loaded from it.
  std::map<std::string, Ref<Object>> loaded;
  // Keys, spelled as in `loaded`, of the files whose loader is running now. LoadFile uses them to
  // stop circular references and LoadMatching to leave such files out.
  std::set<std::string> loading;
};

ResourcesState& State() {
  static ResourcesState state;
  return state;
}

// Always yields at least one segment, even for an empty path, so callers may use back(). "a/b"
// gives "a" and "b".
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> segments;
  size_t start = 0;
  while (start <= path.size()) {
    // Without a further slash find() returns npos, which min() turns into the path's end. The next
    // start then lies beyond the size and ends the loop.
    size_t end = std::min(path.find('/', start), path.size());
    segments.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return segments;
}

// Entries of a folder, sorted by name.
std::vector<fs::directory_entry> ListFolder(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(*it);
  }
  // Directory iteration has no defined order. Sorting makes the order of candidates, and the
  // choice between folders that differ only in case, the same on every run.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return entries;
}

// The sub-folder of that name, exact case first, then ignoring case.
bool FindSubfolder(const fs::path& folder, const std::string& name, std::string& found) {
  // The listing is needed only when the exact name fails. Of several names that differ in case,
  // the first in sorted order wins, and `found` receives the name as it is on disk.
  std::error_code error;
  if (fs::is_directory(folder / name, error)) {
    found = name;
    return true;
  }
  const std::string lower = ascii::ToLower(name);
  for (const fs::directory_entry& entry : ListFolder(folder)) {
    const std::string entryName = entry.path().filename().string();
    if (entry.is_directory(error) && ascii::ToLower(entryName) == lower) {
      found = entryName;
      return true;
    }
  }
  return false;
}

// Files the path stands for, as paths relative to the resources folder in their real case:
// those whose name without extension is the path's last segment or, with `withExtension`,
// the file whose whole name is.
std::vector<std::string> Candidates(const std::string& path, bool withExtension = false) {
  const std::vector<std::string> segments = SplitPath(path);
  fs::path folder = State().folder;
  std::string relativeFolder;
  // Walks every segment but the last, collecting the real folder names. For "ui/icon" with
  // "UI/Icon.png" on disk, the folder becomes "UI/" and the result "UI/Icon.png". A missing folder
  // means no candidates, not an error.
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    std::string name;
    if (!FindSubfolder(folder, segments[i], name)) return {};
    folder /= name;
    relativeFolder += name + "/";
  }
  const std::string stem = ascii::ToLower(segments.back());
  std::vector<std::string> files;
  std::error_code error;
  for (const fs::directory_entry& entry : ListFolder(folder)) {
    const std::string name = entry.path().filename().string();
    const std::string compared =
        ascii::ToLower(withExtension ? name : asset_paths::StripExtension(name));
    if (entry.is_regular_file(error) && compared == stem) {
      files.push_back(relativeFolder + name);
    }
  }
  return files;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& out) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return false;
  out.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  return !stream.bad();
}

// Declared ahead because the two call each other: LoadFile resolves references through
// LoadMatching, which loads its pick through LoadFile.
Object* LoadMatching(const std::string& path, asset_lookup::Accepts accepts);

Object* LoadFile(const std::string& relativePath) {
  ResourcesState& state = State();
  const std::string key = ascii::ToLower(relativePath);
  // An entry can outlive its object. The Ref then tests false, and the file is read again and the
  // entry replaced.
  if (auto cached = state.loaded.find(key); cached != state.loaded.end() && cached->second) {
    return cached->second.Get();
  }
  // Reached when a chain of references leads back to a file still being loaded, such as A naming B
  // by file name and B naming A. Without this stop the recursion would not end.
  if (state.loading.count(key)) {
    Debug::LogError("Resources: '" + relativePath + "' refers to itself");
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  if (!ReadFile(fs::path(state.folder) / relativePath, bytes)) {
    Debug::LogError("Resources: cannot read '" + relativePath + "'");
    return nullptr;
  }
  // References inside resources assets are resource paths, or file paths with extension.
  auto resolve = [](const std::string& reference, asset_lookup::Accepts accepts) -> Object* {
    if (!asset_paths::IsSafeRelativePath(reference)) return nullptr;
    const std::vector<std::string> exact = Candidates(reference, true);
    // Exactly one file with that whole name settles the reference: if its object is refused by
    // `accepts`, the answer is nullptr and no other file is tried. With none, or several that
    // differ in case, the reference is looked up as a path without extension.
    if (exact.size() == 1) {
      Object* found = LoadFile(exact.front());
      return found && (!accepts || accepts(found)) ? found : nullptr;
    }
    return LoadMatching(reference, accepts);
  };
  AssetSource source(relativePath, asset_paths::ShortName(relativePath), bytes, nullptr,
                     "the resources folder", resolve);
  // The key must be in the set before the loader runs, since the loader may call `resolve`, and
  // must leave it afterwards, or later loads of this file would be refused.
  state.loading.insert(key);
  Object* object = AssetKinds::Load(asset_paths::KindForPath(relativePath), source);
  state.loading.erase(key);
  // Only successes are remembered, so a file that failed is read again on the next request.
  if (object) state.loaded[key] = object;
  return object;
}

Object* LoadMatching(const std::string& path, asset_lookup::Accepts accepts) {
  // A file whose loader is running cannot be what it refers to ("Icon.sprite.json" naming
  // its texture "Icon"), so it is no candidate.
  std::vector<std::string> candidates = Candidates(path);
  std::erase_if(candidates, [](const std::string& candidate) {
    return State().loading.count(ascii::ToLower(candidate)) != 0;
  });
  return asset_lookup::PickAsset(candidates, LoadFile, accepts,
                                 [&path] { return "Resources: the path '" + path + "'"; });
}

}  // namespace

// Stale entries have to go with the old folder, because keys are relative: the same key could
// otherwise return an object from the previous folder.
void Resources::SetFolder(const std::string& folder) {
  State().folder = folder;
  State().loaded.clear();
}

const std::string& Resources::GetFolder() {
  return State().folder;
}

Object* Resources::Load(const std::string& path) {
  return Load(path, nullptr);
}

// All public loads end up here. The checks come before any disk access, and a null `accepts` means
// that every type will do.
Object* Resources::Load(const std::string& path, asset_lookup::Accepts accepts) {
  if (!asset_paths::CheckRelativePath(path, "Resources.Load")) return nullptr;
  // Resource paths are lookup names: each resource has one spelling.
  if (!asset_paths::IsCanonicalRelativePath(path)) {
    Debug::LogError("Resources.Load: '" + path +
                    "' is no resource path (it holds an empty or \".\" segment)");
    return nullptr;
  }
  if (State().folder.empty()) {
    Debug::LogError("Resources.Load: no resources folder is set (loading '" + path + "')");
    return nullptr;
  }
  return LoadMatching(path, accepts);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
  return LoadAsync(path, nullptr);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path,
                                                      asset_lookup::Accepts accepts) {
  auto request = std::make_shared<ResourceRequest>();
  std::weak_ptr<ResourceRequest> weak = request;
  // The callback holds the request only weakly, so it does not keep it alive by itself. The load
  // runs and fills the cache even if the request is gone, and only the hand-over is skipped.
  // `path` is copied because the caller's string may be gone by then.
  RunOnLaterFrame(request, [weak, path, accepts] {
    Object* asset = Load(path, accepts);
    if (auto alive = weak.lock()) alive->SetAsset(asset);
  });
  return request;
}

void Resources::UnloadAsset(Object* asset) {
  if (!asset) return;
  auto& loaded = State().loaded;
  // The cache is keyed by file, so finding an object means comparing every entry.
  auto found = std::find_if(loaded.begin(), loaded.end(),
                            [asset](const auto& entry) { return entry.second.Get() == asset; });
  if (found == loaded.end()) {
    Debug::LogError("Resources.UnloadAsset: '" + asset->GetName() +
                    "' was not loaded from the resources folder");
    return;
  }
  // The entry goes first, so the cache no longer lists the asset when it is destroyed.
  loaded.erase(found);
  DestroyImmediate(asset);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  // Only entries whose object no longer exists are dropped. Living assets stay cached, whether or
  // not anything uses them.
  std::erase_if(State().loaded, [](const auto& entry) { return !entry.second; });
  auto operation = std::make_shared<AsyncOperation>();
  RunOnLaterFrame(operation, nullptr);
  return operation;
}

}  // namespace engine
