/*
 * Hands out a skill's sprite sheet by skill id and counts its holders in a shared record. A
 * request looks first among the sheets in use, then among the deserted ones, and only then opens
 * the bundle. The last release moves the record to the deserted list, where it waits to be
 * revived, swept by age or cleared.
 */
#include "battle/SkillResourcePool.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/SafeAssetName.h"

namespace orvessa {

namespace {

constexpr const char* kSheetPathFormat = "atlas/tevik/skill/{0}.png";

float Now() {
  return engine::Time::RealtimeSinceStartup();
}

}  // namespace

SkillResourcePool::Sprites SkillResourcePool::LoadTexSheetSprites(int64_t skillId,
                                                                  const std::string& resName) {
  if (auto used = inUse_.find(skillId); used != inUse_.end()) {
    ++used->second->referenceCount;
    return used->second->sprites;
  }
  // A record parked by ReleaseSprites comes back with a count of 0, so the increment makes this
  // caller its one holder. The new time restarts its age.
  if (Record revived = GetFromDesertedRes(skillId)) {
    revived->recordTime = Now();
    ++revived->referenceCount;
    inUse_[skillId] = revived;
    return revived->sprites;
  }
  // A failed load leaves no record, so the next request for the id tries the bundle again.
  Sprites sprites = LoadSpriteSheet(resName);
  if (!sprites) return nullptr;
  auto item = std::make_shared<SkillFrameAnimItem>(skillId);
  item->sprites = sprites;
  item->recordTime = Now();
  item->referenceCount = 1;
  inUse_[skillId] = std::move(item);
  return sprites;
}

SkillResourcePool::Sprites SkillResourcePool::GetSprites(int64_t skillId) {
  auto used = inUse_.find(skillId);
  if (used == inUse_.end()) return nullptr;
  ++used->second->referenceCount;
  return used->second->sprites;
}

bool SkillResourcePool::ReleaseSprites(int64_t skillId) {
  auto used = inUse_.find(skillId);
  if (used == inUse_.end()) return false;
  // The local copy of the shared pointer keeps the record alive across the erase. With two
  // holders, the first release leaves 1 and returns false; the second reaches 0 and moves the
  // sheet.
  Record item = used->second;
  if (--item->referenceCount > 0) return false;
  AddToDesertedRes(skillId, item);
  inUse_.erase(used);
  return true;
}

SkillResourcePool::Sprites SkillResourcePool::LoadSpriteSheet(const std::string& resName) {
  if (resName.empty()) return nullptr;
  // The name becomes part of an asset path: one that could leave the sheet folder is refused.
  if (!IsSafeAssetName(resName, "SkillResourcePool.LoadSpriteSheet")) return nullptr;
  const std::string path = Format(kSheetPathFormat, resName);
  const std::string url = Format("{0}{1}.k", KResourceModule::BundlesPathRelative(), path);
  if (!KResourceModule::ContainsResourceUrl(url)) {
    engine::Debug::LogWarning("Warning: not has the sprite assetbundle resource(.k)! resPath:" +
                              url);
    return nullptr;
  }
  // The loader is kept, never released: the bundle stays loaded for later requests.
  std::shared_ptr<AssetFileLoader> loader = KResourceModule::LoadBundle(path, {});
  engine::AssetBundle* bundle = loader ? loader->AssetBundle() : nullptr;
  if (!bundle) {
    engine::Debug::LogError(Format("Not found texture2d:atlas/tevik/skill/{0}.\n", resName));
    return nullptr;
  }
  auto sprites = std::make_shared<std::vector<engine::Ref<engine::Sprite>>>();
  for (engine::Sprite* sprite : bundle->LoadAllAssets<engine::Sprite>()) {
    sprites->emplace_back(sprite);
  }
  if (sprites->empty()) return nullptr;
  return sprites;
}

SkillResourcePool::Record SkillResourcePool::GetFromDesertedRes(int64_t skillId) {
  auto deserted = deserted_.find(skillId);
  if (deserted == deserted_.end()) return nullptr;
  Record item = std::move(deserted->second);
  deserted_.erase(deserted);
  return item;
}

bool SkillResourcePool::AddToDesertedRes(int64_t skillId, const Record& item) {
  if (!item) return false;
  return deserted_.emplace(skillId, item).second;
}

bool SkillResourcePool::DelFromDesertedRes(int64_t skillId) {
  return deserted_.erase(skillId) > 0;
}

bool SkillResourcePool::ReleaseFromDesertedRes(int64_t skillId) {
  return DelFromDesertedRes(skillId);
}

void SkillResourcePool::DelOvertimeResFromDesertedRes() {
  const float now = Now();
  // Ids are collected first because erasing inside the range-for would invalidate its iterator.
  // With the default of 300, a record stamped at 100 stays at 399 and goes at 400. ReleaseSprites
  // does not restamp, so time spent in use counts toward the age.
  std::vector<int64_t> overtime;
  for (const auto& [skillId, item] : deserted_) {
    if (std::fabs(now - item->recordTime) >= m_desertedCheckTime) overtime.push_back(skillId);
  }
  for (int64_t skillId : overtime) deserted_.erase(skillId);
}

void SkillResourcePool::ClearAllDeserted() {
  deserted_ = {};
}

void SkillResourcePool::ClearAll() {
  // Holders keep the sheets they were given, since those are shared, but releasing one afterwards
  // returns false until the id is loaded again.
  inUse_ = {};
  deserted_ = {};
}

void SkillResourcePool::ReleaseAB(int64_t /*skillId*/) {}

}  // namespace orvessa
