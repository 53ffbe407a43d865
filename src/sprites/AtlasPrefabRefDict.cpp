/*
 * Keeps a map from names to shared tag arrays, read from a text asset. Init makes the single
 * instance and has LoadDict fetch the asset, whose callback passes the text to ReadText; that
 * splits it into lines, names and tags and fills the map. Lookups go through FindAtlasRef, which
 * answers null before Init, or through GetAtlasRef on the instance.
 */
#include "sprites/AtlasPrefabRefDict.h"

#include <string_view>
#include <utility>

#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/TextAsset.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

// The pieces of `text` between `separator`s, empty pieces dropped, nothing trimmed.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t begin = 0;
  // For "a||b" begin runs 0, 2, 3: the pieces are "a", an empty one that is dropped, and "b". The
  // last piece ends at the size, 4, so begin becomes 5 and the loop stops.
  while (begin <= text.size()) {
    size_t end = text.find(separator, begin);
    if (end == std::string_view::npos) end = text.size();
    if (end > begin) pieces.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return pieces;
}

// A line as the log shows it: control characters (a kept carriage return) as '?'.
std::string Shown(std::string line) {
  for (char& c : line) {
    // The cast keeps bytes of 0x80 and above, such as parts of UTF-8 characters, from being
    // negative where char is signed and so passing as below 0x20.
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7f) c = '?';
  }
  return line;
}

}  // namespace

void AtlasPrefabRefDict::Init() {
  if (AppDefine::UILog > 2) engine::Debug::Log("AtlasPrefabRefDict.LoadDict\n");
  if (!instatnce_) instatnce_ = std::make_shared<AtlasPrefabRefDict>();
  instatnce_->LoadDict();
}

std::string AtlasPrefabRefDict::GetAtlasPrefabRefDictPath() {
  return "aprefdict.txt";
}

AtlasPrefabRefDict::Tags AtlasPrefabRefDict::FindAtlasRef(const std::string& name) {
  if (!instatnce_) return nullptr;
  return instatnce_->GetAtlasRef(name);
}

const AtlasPrefabRefDict::Tags& AtlasPrefabRefDict::Empty() {
  static const Tags empty = std::make_shared<const std::vector<std::string>>();
  return empty;
}

void AtlasPrefabRefDict::LoadDict() {
  const std::string path = GetAtlasPrefabRefDictPath();
  if (AppDefine::UILog > 2) engine::Debug::Log("-- AtlasPrefabRefDict loading " + path + "\n");
  bool read = false;
  // A game without the table is told only at the trace level below, so the loader is not
  // asked for a bundle that is not there (it would report an error).
  if (KResourceModule::IsEditorLoadAsset() ||
      KResourceModule::ContainsResourceUrl(KResourceModule::BundlesPathRelative() +
                                           KResourceModule::GetAssetBundlePath(path))) {
    // The callback writes to the local `read` by reference, so the load must finish within this
    // call.
    std::shared_ptr<AssetFileLoader> loader =
        KResourceModule::LoadBundle(path, [this, &read](bool isOk, engine::Object* asset) {
          const auto* text = dynamic_cast<const engine::TextAsset*>(asset);
          if (!isOk || !text) return;
          ReadText(text->GetText());
          read = true;
          if (AppDefine::UILog > 0) {
            engine::Debug::Log(
                Format("-- Load AtlasPrefabRefDict {0}!\n", _prefab2atlasDict.size()));
          }
        });
    // The map holds its own strings, so nothing here needs the loader after the callback.
    if (loader) loader->Release();
  }
  if (!read && AppDefine::UILog > 2) {
    engine::Debug::LogWarning("AtlasPrefabRefDict LoadDict faild " + path + "\n");
  }
}

void AtlasPrefabRefDict::ReadText(const std::string& text) {
  for (const std::string& line : SplitDroppingEmpty(text, DataSplitReturn)) {
    std::vector<std::string> pieces = SplitDroppingEmpty(line, DataSplitColon);
    // Empty pieces are already gone, so "w:" and ":a|b" each leave one piece and are skipped,
    // while ":a:b" passes with the name "a".
    if (pieces.size() < 2) {
      engine::Debug::LogWarning(
          Format("AtlasPrefabRefDict: skipped the line '{0}' of {1}: no tag list after a ':'",
                 Shown(line), GetAtlasPrefabRefDictPath()));
      continue;
    }
    // A tag list of bars only, as in "w:||", stores an empty array, not null.
    _prefab2atlasDict.insert_or_assign(std::move(pieces[0]),
                                       std::make_shared<const std::vector<std::string>>(
                                           SplitDroppingEmpty(pieces[1], DataSplitVertical)));
  }
}

AtlasPrefabRefDict::Tags AtlasPrefabRefDict::GetAtlasRef(const std::string& name) const {
  if (name.empty()) return Empty();
  const auto found = _prefab2atlasDict.find(name);
  return found == _prefab2atlasDict.end() ? nullptr : found->second;
}

bool AtlasPrefabRefDict::HasKey(const std::string& name) const {
  return _prefab2atlasDict.count(name) > 0;
}

void AtlasPrefabRefDict::Clear() {
  _prefab2atlasDict.clear();
}

}  // namespace orvessa
