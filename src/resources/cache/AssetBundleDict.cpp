/*
 * Builds and serves a shared index from asset paths to the bundles that hold them, and keeps those
 * bundles open. Index texts are split into records and fill static path maps; the bundles they
 * name are then opened, either at once or frame by frame in a routine. Every opened bundle goes
 * through Adopt, which stores the bundle and its loader under the same name. Lookups go from path
 * to bundle name to open bundle, then ask that bundle for the file name. Clear gives the loaders
 * back and empties the maps, so a new reading must follow before paths resolve again.
 */
#include "resources/cache/AssetBundleDict.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/ObjectText.h"
#include "core/helper/TextFormat.h"
#include "core/helper/TextUnits.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/routine/Yield.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

// The bundle the index never opens: assets it places there do not load through the index.
constexpr std::string_view kNeverOpened = "uifonts";
// Template paths that give a short name.
constexpr std::string_view kShortNameFolder = "prefabs/ui/";
constexpr std::string_view kShortNameExtension = ".prefab";
// Fields a record needs: path and bundle; kind, key and value.
constexpr size_t kPathRecordFields = 2;
// These are minimum counts: a record with more fields passes, and its extra fields are ignored.
constexpr size_t kPrefabRecordFields = 3;
// The pulse sent on each frame the queued reading waits for a bundle.
constexpr int kLoadPulse = 2;

// The hook lives in a function-local static, so it is constructed on first use and can be set from
// any other static initializer. The returned reference serves both the setter and the routine that
// calls it.
std::function<void()>& CacheInitedHook() {
  static std::function<void()> hook;
  return hook;
}

// Splits at any of the separators, leaving out empty pieces.
std::vector<std::string_view> SplitSkippingEmpty(std::string_view text,
                                                 const std::vector<char>& separators) {
  // Dropping empty pieces shifts the later ones: "a||b" gives {"a", "b"}, not three fields. The
  // pieces are views into `text`, so that text must outlive them.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = start;
    while (end < text.size() &&
           std::find(separators.begin(), separators.end(), text[end]) == separators.end()) {
      ++end;
    }
    if (end > start) pieces.push_back(text.substr(start, end - start));
    // At the end of the text this puts start at size + 1, which ends the loop; an empty text makes
    // one pass and yields nothing.
    start = end + 1;
  }
  return pieces;
}

// The records of an index text, each split into its fields; a record with fewer than
// `needed` fields is left out after a warning naming the file.
std::vector<std::vector<std::string_view>> ReadRecords(std::string_view text, size_t needed,
                                                       const std::string& source) {
  std::vector<std::vector<std::string_view>> records;
  for (std::string_view record : SplitSkippingEmpty(text, AssetBundleDict::DataSplitReturn)) {
    std::vector<std::string_view> fields =
        SplitSkippingEmpty(record, AssetBundleDict::DataSplitVertical);
    if (fields.size() < needed) {
      engine::Debug::LogWarning(
          Format("[AssetBundleDict]{0}: skipped a record with {1} of its {2} fields: {3}\n", source,
                 static_cast<int>(fields.size()), static_cast<int>(needed), std::string(record)));
      continue;
    }
    records.push_back(std::move(fields));
  }
  return records;
}

// What a read of an index text delivered: set by the loader's callback.
struct IndexText {
  // The reader and the loader's callback share this record through a shared_ptr, so a callback
  // that comes after the reader has left still writes to live memory. `arrived` with `ok` false
  // means the read ended without a usable text.
  bool arrived = false;
  bool ok = false;
  std::string text;
};

// Starts reading an index text through the resource module; the callback fills `into`.
std::shared_ptr<AssetFileLoader> BeginReading(const std::string& path,
                                              const std::shared_ptr<IndexText>& into) {
  return KResourceModule::LoadBundle(path, [into](bool isOk, engine::Object* asset) {
    into->arrived = true;
    // A null asset or one of another type gives null here, so it counts as arrived but failed. The
    // text is copied below, which lets the loader be released before it is parsed.
    const auto* text = dynamic_cast<const engine::TextAsset*>(asset);
    if (isOk && text) {
      into->ok = true;
      into->text = text->GetText();
    }
  });
}

// Whether the read has nothing more to deliver.
bool ReadingOver(const IndexText& state, const AssetFileLoader* loader) {
  // A missing loader or one that completed without calling back also ends the wait; `ok` is then
  // still false and the caller takes its failure branch.
  return state.arrived || !loader || loader->IsCompleted();
}

// The part of an asset path after its last '/', extension kept.
std::string FileNameOf(const std::string& assetPath) {
  const size_t slash = assetPath.rfind('/');
  return slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
}

}  // namespace

void SetAssetCacheInitedHook(std::function<void()> hook) {
  CacheInitedHook() = std::move(hook);
}

std::string AssetBundleDict::GetAssetBundleDictPath() {
  return "abdict.txt";
}

std::string AssetBundleDict::GetPrefabUrlDictPath() {
  return "aprefurldict.txt";
}

std::string AssetBundleDict::GetLauncherDictPath() {
  return "alauncherdict";
}

void AssetBundleDict::LoadLauncher() {
  const std::string path = GetLauncherDictPath();
  const auto* text = engine::Resources::Load<engine::TextAsset>(path);
  if (!text) {
    engine::Debug::LogWarning("[AssetBundleDict]No built-in launcher index " + path +
                              ": the launcher bundles stay closed\n");
    return;
  }
  // Short names are not collected here, so FindPrefabFull learns nothing from the launcher index.
  for (const std::string& bundleName : ParseAssetPathDict(text->GetText(), false, path)) {
    InitAssetBundle(bundleName);
  }
}

void AssetBundleDict::LoadABDict() {
  std::string text;
  if (!ReadIndexText(GetAssetBundleDictPath(), text)) return;
  for (const std::string& bundleName : ParseAssetPathDict(text, false, GetAssetBundleDictPath())) {
    InitAssetBundle(bundleName);
  }
}

bool AssetBundleDict::ReadIndexText(const std::string& path, std::string& text) {
  auto state = std::make_shared<IndexText>();
  std::shared_ptr<AssetFileLoader> loader = BeginReading(path, state);
  // Nothing waits here: only a callback that has run before the check of `ok` counts. The
  // reference is given back whether or not the read succeeded.
  if (loader) loader->Release();
  if (!state->ok) return false;
  text = std::move(state->text);
  return true;
}

engine::Routine AssetBundleDict::LoadABDictAync(std::function<void()> finished) {
  const std::string path = GetAssetBundleDictPath();
  auto state = std::make_shared<IndexText>();
  std::shared_ptr<AssetFileLoader> loader = BeginReading(path, state);
  while (!ReadingOver(*state, loader.get())) {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
    PulseStepUpdate(kLoadPulse);
  }

  std::vector<std::string> bundleNames;
  if (state->ok) {
    bundleNames = ParseAssetPathDict(state->text, true, path);
  } else {
    // Without the index the start-up still goes on: its assets then load by their own bundles.
    Log::Error("[AssetBundleDict]Cannot read the bundle index {0}; going on without it", path);
  }
  // The names in bundleNames are strings of their own, so the index text and its loader can go
  // before the bundles are opened.
  state.reset();
  if (loader) loader->Release();
  loader.reset();
  {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }

  for (const std::string& bundleName : bundleNames) {
    if (bundleName == kNeverOpened) continue;
    // A bundle may be open already, for example from LoadLauncher; it still takes one frame of the
    // routine.
    if (OpenBundle(bundleName)) {
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
      continue;
    }
    if (AppDefine::UILog > 0) Log::Info("-- Try load bundle:{0}\n", bundleName);
    std::shared_ptr<AssetFileLoader> opening = AssetFileLoader::LoadAssetBundleAsync(bundleName);
    if (!opening) {
      Log::Error("-- Load bundle failed {0}", bundleName);
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
      continue;
    }
    while (!opening->IsCompleted()) {
      PulseStepUpdate(kLoadPulse);
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
    }
    // Other calls can run during the waiting frames, and LoadAsset may have opened the same bundle
    // meanwhile. Adopt checks again and releases this loader in that case.
    Adopt(bundleName, std::move(opening));
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }

  {
    auto wait = engine::Yield::Routine(LoadPrefabUrlDictAync());
    co_yield std::move(wait);
  }

  // The cache is marked before `finished` runs, so the callback already finds it inited. Failed
  // index reads and failed bundles also lead here, so being inited does not mean that everything
  // was opened.
  if (const std::function<void()>& markInited = CacheInitedHook()) markInited();
  if (finished) finished();
}

engine::Routine AssetBundleDict::LoadPrefabUrlDictAync() {
  const std::string path = GetPrefabUrlDictPath();
  auto state = std::make_shared<IndexText>();
  std::shared_ptr<AssetFileLoader> loader = BeginReading(path, state);
  while (!ReadingOver(*state, loader.get())) {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  if (state->ok) {
    // This comes after the short names from the bundle index were registered, and both use
    // emplace, so a name derived there keeps its path over a kind "1" record.
    ParsePrefabUrlDict(state->text);
  } else {
    Log::Error("[AssetBundleDict]Cannot read the template index {0}; going on without it", path);
  }
  if (loader) loader->Release();
  auto wait = engine::Yield::NextFrame();
  co_yield std::move(wait);
}

void AssetBundleDict::InitAssetBundle(const std::string& bundleName) {
  // An empty name is what GetBundleName gives for a path the index does not hold.
  if (bundleName.empty() || bundleName == kNeverOpened || OpenBundle(bundleName)) return;
  std::shared_ptr<AssetFileLoader> loader = AssetFileLoader::LoadAssetBundle(bundleName);
  if (!loader) return;
  // Read before the loader is moved into Adopt, since the pointer is empty afterwards.
  const bool opened = loader->AssetBundle() != nullptr;
  Adopt(bundleName, std::move(loader));
  if (opened) Log::Info("-- Init bundle:{0}\n", bundleName);
}

void AssetBundleDict::Adopt(const std::string& bundleName,
                            std::shared_ptr<AssetFileLoader> loader) {
  engine::AssetBundle* bundle = loader->AssetBundle();
  if (!bundle || OpenBundle(bundleName)) {
    // Nothing to keep open, or another reading recorded it first: the reference goes back.
    loader->Release();
    return;
  }
  // A recorded bundle that was closed behind the index's back gives way to the new open.
  if (auto stale = assetLoader_.find(bundleName); stale != assetLoader_.end()) {
    // The entry leaves the map before its reference is given back, so the index no longer lists
    // the old loader while Release runs.
    std::shared_ptr<AssetFileLoader> old = std::move(stale->second);
    assetLoader_.erase(stale);
    if (old) old->Release();
  }
  // Both maps are written together: a bundle recorded without its loader would never be released
  // by Clear.
  assetbundleDict_[bundleName] = bundle;
  assetLoader_[bundleName] = std::move(loader);
}

engine::AssetBundle* AssetBundleDict::OpenBundle(const std::string& bundleName) {
  const auto found = assetbundleDict_.find(bundleName);
  // A recorded name is not proof of an open bundle: the Ref can give null once the bundle is gone,
  // and callers then treat the bundle as closed.
  return found == assetbundleDict_.end() ? nullptr : found->second.Get();
}

bool AssetBundleDict::HasKey(const std::string& assetPath) {
  // The path is compared as given, without lower-casing, and short names do not count as keys.
  return prefababnameDict_.count(assetPath) > 0 || assetpathDict_.count(assetPath) > 0;
}

std::string AssetBundleDict::GetBundleName(const std::string& assetPath) {
  if (auto found = prefababnameDict_.find(assetPath); found != prefababnameDict_.end()) {
    return found->second;
  }
  if (auto found = assetpathDict_.find(assetPath); found != assetpathDict_.end()) {
    return found->second;
  }
  return {};
}

engine::Object* AssetBundleDict::LoadAsset(const std::string& assetPath) {
  const std::string bundleName = GetBundleName(assetPath);
  if (!OpenBundle(bundleName)) {
    // Reached on the first use of a closed bundle as well as for an unknown path, so this warning
    // alone does not mean the load fails.
    engine::Debug::LogWarning(
        Format("-- Not found {0} loader:{1}\n", bundleName, assetLoader_.count(bundleName) > 0));
    for (const auto& [openName, open] : assetbundleDict_) {
      if (!open) continue;
      // The equality flag and the two lengths tell apart names that look the same in the log but
      // differ, say, by a trailing blank.
      engine::Debug::Log(Format("-- {0} {1} {2} / {3} = {4}\n", openName, openName == bundleName,
                                TextUnits::Length(bundleName), TextUnits::Length(openName),
                                ObjectText(*open)));
    }
    InitAssetBundle(bundleName);
  }
  engine::AssetBundle* bundle = OpenBundle(bundleName);
  if (!bundle) {
    engine::Debug::Log("-- Load null:" + assetPath + " _assetbundleDict not found " + bundleName +
                       "\n");
    return nullptr;
  }
  // The bundle is asked by file name only: "prefabs/ui/loginui.prefab" is looked up as
  // "loginui.prefab".
  return bundle->LoadAsset(FileNameOf(assetPath));
}

std::shared_ptr<engine::AssetBundleRequest> AssetBundleDict::LoadAssetAsync(
    const std::string& assetPath) {
  const std::string bundleName = GetBundleName(assetPath);
  // Only the asset load is asynchronous; a closed bundle is opened at once here, within the call.
  // An unindexed path gives an empty name, which opens nothing and ends in null.
  InitAssetBundle(bundleName);
  engine::AssetBundle* bundle = OpenBundle(bundleName);
  if (!bundle) return nullptr;
  return bundle->LoadAssetAsync(FileNameOf(assetPath));
}

std::string AssetBundleDict::FindPrefabFull(const std::string& shortName) {
  std::string lower = engine::ascii::ToLower(shortName);
  // A listed full path is its own answer. Otherwise "LoginUI" is looked up as "loginui", so short
  // names must be stored in lower case to be found.
  if (prefababnameDict_.count(lower) > 0) return lower;
  if (auto found = prefabPathDict_.find(lower); found != prefabPathDict_.end()) {
    return found->second;
  }
  return {};
}

void AssetBundleDict::PushPrefabNameDict(const std::string& assetPath) {
  const std::string_view path = assetPath;
  if (!path.starts_with(kShortNameFolder) || !path.ends_with(kShortNameExtension)) return;
  const std::string fileName = FileNameOf(assetPath);
  // The suffix test above guarantees that the file name is at least as long as the extension, so
  // the subtraction cannot wrap. Subfolders are dropped: "prefabs/ui/a/x.prefab" and
  // "prefabs/ui/b/x.prefab" both give "x", and emplace keeps the first.
  const std::string shortName = fileName.substr(0, fileName.size() - kShortNameExtension.size());
  prefabPathDict_.emplace(shortName, assetPath);
}

std::vector<std::string> AssetBundleDict::LoadAssetPathDict(const std::string& text) {
  return ParseAssetPathDict(text, false, "bundle index text");
}

std::vector<std::string> AssetBundleDict::ParseAssetPathDict(const std::string& text,
                                                             bool shortNames,
                                                             const std::string& source) {
  std::vector<std::string> bundleNames;
  std::set<std::string> seen;
  for (const std::vector<std::string_view>& fields : ReadRecords(text, kPathRecordFields, source)) {
    const std::string assetPath(fields[0]);
    std::string bundleName(engine::ascii::Trim(fields[1]));
    // The splitter never returns an empty field, but one made only of blanks becomes empty once
    // trimmed.
    if (bundleName.empty()) {
      engine::Debug::LogWarning("[AssetBundleDict]" + source + ": skipped a record without a " +
                                "bundle name: " + assetPath + "\n");
      continue;
    }
    // The name is copied into the list before the next line moves it away. With "a|x" followed by
    // "a|y", path "a" ends at "y", yet both "x" and "y" are returned and opened.
    if (seen.insert(bundleName).second) bundleNames.push_back(bundleName);
    assetpathDict_[assetPath] = std::move(bundleName);
    if (shortNames) PushPrefabNameDict(assetPath);
  }
  return bundleNames;
}

void AssetBundleDict::ParsePrefabUrlDict(const std::string& text) {
  for (const std::vector<std::string_view>& fields :
       ReadRecords(text, kPrefabRecordFields, GetPrefabUrlDictPath())) {
    // "1|loginui|prefabs/ui/loginui.prefab" adds a short name, while a record of another kind,
    // such as "0|prefabs/ui/loginui.prefab|ui", maps the path to bundle "ui".
    auto& into = fields[0] == "1" ? prefabPathDict_ : prefababnameDict_;
    into.emplace(std::string(fields[1]), std::string(fields[2]));
  }
}

void AssetBundleDict::Clear() {
  engine::Debug::LogWarning("!!!! AssetBundleDict Clear\n");
  // The loaders are moved aside first, so the index holds none of them while the releases run. The
  // clear() after the move is needed because a moved-from map has no guaranteed content.
  std::map<std::string, std::shared_ptr<AssetFileLoader>> loaders = std::move(assetLoader_);
  assetLoader_.clear();
  for (auto& [name, loader] : loaders) {
    if (loader) loader->Release();
  }
  assetpathDict_.clear();
  assetbundleDict_.clear();
  prefabPathDict_.clear();
  prefababnameDict_.clear();
}

void AssetBundleDict::PulseStepUpdate(int value) {
  KEGUITools::EmitEvent("EUI.Down.PulseStepUpdate", value);
}

}  // namespace orvessa
