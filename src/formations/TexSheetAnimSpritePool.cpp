/*
 * Loads sheet bundles, cuts them into frame lists and counts their holders. LoadTexSheetSprites is
 * the main path: it normalises the name, tries the items in use, then the released ones, and only
 * then calls LoadSpriteSheet and SplitSheet. ReleaseSprites moves an item whose count runs out to
 * the released map, where a later load can revive it or a sweep forget it. Splits must be
 * registered before a sheet is first loaded, because a table is cut once and then cached as it is.
 */
#include "formations/TexSheetAnimSpritePool.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Value.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/SafeAssetName.h"

namespace orvessa {

namespace {

// Five blocks serve eight directions because TexPlayOrientationOfDirection maps 225, 270 and 315
// to 135, 90 and 45. Block 3, for instance, gets the key 3 * 45 = 135.
constexpr int32_t kBlocks = 5;
constexpr int32_t kBlockDegrees = 45;

// The lower tiers that share the tier-3 sheet.
std::string FoldTier(const std::string& name) {
  static const std::array<std::pair<const char*, const char*>, 6> kFolds{{
      {"anim_infantry_t1", "anim_infantry_t3"},
      {"anim_infantry_t2", "anim_infantry_t3"},
      {"anim_cavalry_t1", "anim_cavalry_t3"},
      {"anim_cavalry_t2", "anim_cavalry_t3"},
      {"anim_bowmen_t1", "anim_bowmen_t3"},
      {"anim_bowmen_t2", "anim_bowmen_t3"},
  }};
  // The match is exact, so the name must be in lower case already. A suffixed name such as
  // anim_infantry_t1_shadow matches no entry and comes back unchanged.
  for (const auto& [lower, shared] : kFolds) {
    if (name == lower) return shared;
  }
  return name;
}

// The six sheets every soldier type shares live under "atlas/role/"; the rest under
// "atlas/tevik/role/".
bool IsSharedSheet(const std::string& tag) {
  static const std::array<const char*, 6> kShared{
      "anim_infantry_t3",        "anim_cavalry_t3",        "anim_bowmen_t3",
      "anim_infantry_t3_shadow", "anim_cavalry_t3_shadow", "anim_bowmen_t3_shadow"};
  return std::find(kShared.begin(), kShared.end(), tag) != kShared.end();
}

// The infantry sheets hold their attack and death runs the other way round.
bool SwapsAttackAndDead(const std::string& name) {
  return name == "anim_infantry_t3" || name == "anim_infantry_t3_shadow";
}

float Now() {
  return engine::Time::RealtimeSinceStartup();
}

// A script string, or an error naming what it is.
std::string StringOf(const lua::Value& value, const char* what) {
  if (value.GetKind() != lua::Value::Kind::String) {
    throw std::invalid_argument(std::string(what) + " is not a string");
  }
  return value.AsString();
}

// The integers of an "arr" list; an entry that is not an integer is an error.
std::vector<int32_t> RunsOf(const lua::LuaTable& list) {
  std::vector<int32_t> runs;
  const int64_t length = list.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = list.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Integer) {
      throw std::invalid_argument("arr[" + std::to_string(i) + "] is not an integer");
    }
    runs.push_back(static_cast<int32_t>(entry.AsInteger()));
  }
  return runs;
}

}  // namespace

std::shared_ptr<TexSheetSpriteTable> TexSheetAnimSpritePool::LoadTexSheetSprites(
    const std::string& sheetName) {
  // Lower case comes first because FoldTier compares exactly: Anim_Infantry_T1 becomes
  // anim_infantry_t1, then anim_infantry_t3. The folded name is the key used from here on, for the
  // items and for the split.
  const std::string name = FoldTier(engine::ascii::ToLower(sheetName));
  if (auto used = m_allRefSprite.find(name); used != m_allRefSprite.end()) {
    used->second->referenceCount += 1;
    return used->second->sprites;
  }
  // A revived item still carries its cut table, so neither the bundle nor the split is consulted
  // again.
  if (std::shared_ptr<TexSheetAnimItem> item = GetFromDesertedRes(name)) {
    item->recordTime = Now();
    item->referenceCount += 1;
    if (!m_allRefSprite.contains(item->name)) m_allRefSprite[name] = item;
    return item->sprites;
  }
  const std::optional<std::vector<engine::Ref<engine::Sprite>>> sprites =
      LoadSpriteSheet(name, false);
  // Nothing is cached on failure, so the next request for the name tries the bundle again.
  if (!sprites) return nullptr;
  auto item = std::make_shared<TexSheetAnimItem>();
  item->name = name;
  item->recordTime = Now();
  item->referenceCount = 1;
  item->sprites = SplitSheet(name, *sprites);
  m_allRefSprite.emplace(name, item);
  return item->sprites;
}

std::shared_ptr<TexSheetSpriteTable> TexSheetAnimSpritePool::SplitSheet(
    const std::string& name, const std::vector<engine::Ref<engine::Sprite>>& sprites) const {
  auto table = std::make_shared<TexSheetSpriteTable>();
  const auto split = texSheetSplitDict.find(name);
  // LoadTexSheetSprites caches this empty table like any other: a split registered later has no
  // effect until the item is forgotten and the sheet loaded again.
  if (split == texSheetSplitDict.end()) return table;
  const std::vector<int32_t>& runs = split->second;
  // Sprites past five whole blocks belong to no block and are left out.
  const size_t blockSize = sprites.size() / kBlocks;
  // Runs must stay inside their block: one that does not (negative, or reaching past the
  // block end) is cut at the block's edges, so it never plays another orientation's frames.
  bool cut = false;
  // With 52 sprites and runs {4, 3, 2, 1}, a block has 10 frames and the last 2 sprites go unused.
  // Block 2 (key 90) starts at sprite 20, so its first run takes sprites 20 to 23 and its second
  // 24 to 26.
  for (int32_t block = 0; block < kBlocks; ++block) {
    const size_t blockStart = static_cast<size_t>(block) * blockSize;
    auto kinds = std::make_shared<TexSheetKindMap>();
    int64_t start = 0;
    for (size_t k = 0; k < runs.size(); ++k) {
      const int64_t length = runs[k];
      // With a block of 10 and runs {6, 6}, the second run has start 6 and end min(12, 10) = 10,
      // so it keeps 4 of its 6 frames and sets cut. A run of 0 is accepted as an empty list; a
      // negative one is also empty but is reported.
      const int64_t first = std::clamp<int64_t>(start, 0, static_cast<int64_t>(blockSize));
      const int64_t end = std::clamp<int64_t>(start + std::max<int64_t>(length, 0), first,
                                              static_cast<int64_t>(blockSize));
      if (length < 0 || end - first != length) cut = true;
      int32_t kind = static_cast<int32_t>(k);
      // 5 - kind exchanges 2 and 3. Only the map key changes; frames are still taken in run order,
      // so later runs keep their place.
      if (SwapsAttackAndDead(name) && (kind == 2 || kind == 3)) kind = 5 - kind;
      (*kinds)[kind] = TexSheetFrameList(
          sprites.begin() + static_cast<std::ptrdiff_t>(blockStart + static_cast<size_t>(first)),
          sprites.begin() + static_cast<std::ptrdiff_t>(blockStart + static_cast<size_t>(end)));
      // The full length is added even for a run that was cut, and a negative one adds nothing, so
      // start never moves back.
      start += std::max<int64_t>(length, 0);
    }
    (*table)[block * kBlockDegrees] = std::move(kinds);
  }
  if (cut) {
    engine::Debug::LogWarning("TexSheetAnimSpritePool: the split of '" + name +
                              "' does not fit its blocks of " + std::to_string(blockSize) +
                              " frames; its runs are cut at the block end");
  }
  return table;
}

std::shared_ptr<TexSheetSpriteTable> TexSheetAnimSpritePool::GetSprites(const std::string& name) {
  // The name is looked up as given, without lower-casing or tier folding, so it must be the stored
  // key: anim_infantry_t3, not anim_infantry_t1. ReleaseSprites looks names up the same way.
  const auto used = m_allRefSprite.find(name);
  if (used == m_allRefSprite.end()) return nullptr;
  used->second->referenceCount += 1;
  return used->second->sprites;
}

bool TexSheetAnimSpritePool::ReleaseSprites(const std::string& name) {
  const auto used = m_allRefSprite.find(name);
  if (used == m_allRefSprite.end()) return false;
  // This copy keeps the item alive when the erase below drops the map's pointer.
  std::shared_ptr<TexSheetAnimItem> item = used->second;
  item->referenceCount -= 1;
  if (item->referenceCount > 0) return false;
  m_allRefSprite.erase(used);
  // The time stamp is not renewed on release: an item stamped at 100 s and released at 450 s is
  // already 350 s old, so the next sweep forgets it.
  AddToDesertedRes(name, item);
  return true;
}

std::optional<std::vector<engine::Ref<engine::Sprite>>> TexSheetAnimSpritePool::LoadSpriteSheet(
    const std::string& sheetTag, bool /*hold*/) {
  if (sheetTag.empty()) return std::nullopt;
  const std::string tag = engine::ascii::ToLower(sheetTag);
  // The tag can come from a script, so it is checked before it becomes part of a path.
  if (!IsSafeAssetName(tag, "TexSheetAnimSpritePool.LoadSpriteSheet")) return std::nullopt;
  const std::string path =
      (IsSharedSheet(tag) ? "atlas/role/" : "atlas/tevik/role/") + tag + ".png";
  const std::string url = KResourceModule::BundlesPathRelative() + path + ".k";
  if (!KResourceModule::ContainsResourceUrl(url)) {
    engine::Debug::LogWarning("Warning: not has the sprite assetbundle resource(.k)! resPath:" +
                              url);
    return std::nullopt;
  }
  // The loader is kept, never released: the sheet's sprites stay with their bundle.
  const std::shared_ptr<AssetFileLoader> loader = KResourceModule::LoadBundle(path, nullptr);
  engine::AssetBundle* bundle = loader ? loader->AssetBundle() : nullptr;
  if (!bundle) {
    engine::Debug::LogError("Not found texture2d:atlas/role/" + tag + ".\n");
    return std::nullopt;
  }
  std::vector<engine::Ref<engine::Sprite>> sprites;
  for (engine::Sprite* sprite : bundle->LoadAllAssets<engine::Sprite>())
    sprites.emplace_back(sprite);
  if (sprites.empty()) return std::nullopt;
  return sprites;
}

void TexSheetAnimSpritePool::UpdateTextureSheetSplit(const lua::LuaTable& table) {
  if (table.IsEmpty()) return;
  try {
    std::vector<lua::LuaTable> entries;
    std::vector<const char*> nameKeys;
    const int64_t length = table.Length();
    // A length of 0 means the table is itself one entry with named fields, not a list. Entries are
    // gathered before being applied, so a list holding something other than tables changes
    // nothing.
    if (length == 0) {
      entries.push_back(table);
      nameKeys.push_back("SpriteName");
    } else {
      for (int64_t i = 1; i <= length; ++i) {
        const lua::Value entry = table.Get(i);
        if (entry.GetKind() != lua::Value::Kind::Table) {
          throw std::invalid_argument("entry " + std::to_string(i) + " is not a table");
        }
        entries.push_back(entry.AsTable());
        nameKeys.push_back("resName");
      }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      const lua::Value arr = entries[i].Get("arr");
      if (arr.GetKind() != lua::Value::Kind::Table) continue;
      const std::vector<int32_t> runs = RunsOf(arr.AsTable());
      if (runs.empty()) continue;
      const std::string name =
          engine::ascii::ToLower(StringOf(entries[i].Get(nameKeys[i]), nameKeys[i]));
      for (const std::string& key : {name, name + "_shadow"}) {
        // emplace never overwrites, so a second split for a name is an error, not an update. The
        // throw ends the whole call: splits added before it stay, and later entries are not read.
        if (!texSheetSplitDict.emplace(key, runs).second) {
          throw std::invalid_argument("the sheet '" + key + "' has a split already");
        }
      }
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("~Error: Update texture sheet split error! ex=") +
                            error.what());
  }
}

void TexSheetAnimSpritePool::SetNoShadowTexSheet(const lua::LuaTable& table) {
  try {
    if (table.IsEmpty()) throw std::invalid_argument("the list is null");
    const int64_t length = table.Length();
    for (int64_t i = 1; i <= length; ++i) {
      const std::string name = StringOf(table.Get(i), "a sheet name");
      if (name.empty()) continue;
      // Names are stored in the case given, so IsNoShadowTexSheet needs the same spelling. Names
      // added before a bad entry stay.
      if (std::find(m_noShadowTexSheet.begin(), m_noShadowTexSheet.end(), name) ==
          m_noShadowTexSheet.end()) {
        m_noShadowTexSheet.push_back(name);
      }
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("~Error: SetNoShadowTexSheet is eroor! ex=") +
                            error.what());
  }
}

bool TexSheetAnimSpritePool::IsNoShadowTexSheet(const std::string& name) const {
  return !name.empty() && std::find(m_noShadowTexSheet.begin(), m_noShadowTexSheet.end(), name) !=
                              m_noShadowTexSheet.end();
}

std::shared_ptr<TexSheetAnimItem> TexSheetAnimSpritePool::GetFromDesertedRes(
    const std::string& name) {
  const auto found = m_desertedRes.find(name);
  if (found == m_desertedRes.end()) return nullptr;
  std::shared_ptr<TexSheetAnimItem> item = std::move(found->second);
  m_desertedRes.erase(found);
  return item;
}

bool TexSheetAnimSpritePool::AddToDesertedRes(const std::string& name,
                                              const std::shared_ptr<TexSheetAnimItem>& item) {
  // A null item could never be revived; it is refused rather than kept.
  if (!item) {
    engine::Debug::LogWarning("TexSheetAnimSpritePool.AddToDesertedRes: no item for '" + name +
                              "'");
    return false;
  }
  return m_desertedRes.emplace(name, item).second;
}

bool TexSheetAnimSpritePool::DelFromDesertedRes(const std::string& name) {
  return m_desertedRes.erase(name) > 0;
}

bool TexSheetAnimSpritePool::ReleaseFromDesertedRes(const std::string& name) {
  return DelFromDesertedRes(name);
}

void TexSheetAnimSpritePool::DelOvertimeResFromDesertedRes() {
  const float now = Now();
  // The item is read without a null test, which relies on AddToDesertedRes refusing null items.
  std::erase_if(m_desertedRes, [this, now](const auto& entry) {
    return now - entry.second->recordTime >= m_desertedCheckTime;
  });
}

void TexSheetAnimSpritePool::ClearAllDeserted() {
  m_desertedRes.clear();
}

// Drops only the pool's own pointers: a table that a holder still keeps lives on with that holder.
// The counts go too, so releasing a name not loaded since then returns false.
void TexSheetAnimSpritePool::ClearAll() {
  m_allRefSprite.clear();
  m_desertedRes.clear();
}

void TexSheetAnimSpritePool::ReleaseAB(const std::string& /*name*/) {}

// The splits must be cleared as well, or registering the same sheets again would hit the duplicate
// error in UpdateTextureSheetSplit.
void TexSheetAnimSpritePool::ResetStatics() {
  TexSheetAnimSpritePool& pool = *Instance();
  pool.ClearAll();
  pool.texSheetSplitDict.clear();
  pool.m_noShadowTexSheet.clear();
}

}  // namespace orvessa
