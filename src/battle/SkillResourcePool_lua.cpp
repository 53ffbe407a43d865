// The skill sheet pool in its script form: `SkillResourcePool.Instance` reads as the pool and
// its members are called on it with ':'; its records cross as `SkillFrameAnimItem` objects
// whose fields read and write as values. A sheet's frames arrive as an array of sprites, nil
// when there is no sheet.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSubsystem.h"
#include "battle/SkillFrameAnimItem.h"
#include "battle/SkillResourcePool.h"
#include "battle/SkillSpritesScript.h"
#include "formations/SpriteArrayScript.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::SkillResourcePool> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::SkillFrameAnimItem> : std::true_type {};

namespace orvessa {

namespace {

using Pool = SkillResourcePool;
using Item = SkillFrameAnimItem;

// The pool lives for the whole process; the scripts' handle never owns it.
std::shared_ptr<Pool> PoolObject() {
  return {Pool::Instance(), [](Pool*) {}};
}

std::vector<std::shared_ptr<Item>> RecordsOf(const std::map<int64_t, Pool::Record>& records) {
  std::vector<std::shared_ptr<Item>> list;
  list.reserve(records.size());
  for (const auto& entry : records) list.push_back(entry.second);
  return list;
}

}  // namespace

void RegisterSkillFrameAnimItem(lua::LuaState& state) {
  lua::SharedClassBinder<Item>(state, "SkillFrameAnimItem")
      .Static("New", [](int64_t skillId) { return std::make_shared<Item>(skillId); })
      .Property(
          "name", [](const Item& item) { return item.name; },
          [](Item& item, const std::string& name) { item.name = name; })
      .Property(
          "recordTime", [](const Item& item) { return item.recordTime; },
          [](Item& item, float time) { item.recordTime = time; })
      .Property(
          "referenceCount", [](const Item& item) { return item.referenceCount; },
          [](Item& item, int32_t count) { item.referenceCount = count; })
      .Property(
          "skillID", [](const Item& item) { return item.skillID; },
          [](Item& item, int64_t skillId) { item.skillID = skillId; })
      // An array of sprites; an assigned array becomes a new list of the record's own.
      .Property(
          "sprites", [](const Item& item) { return SkillSpritesToArray(item.sprites); },
          [](Item& item, const lua::LuaTable& sprites) {
            item.sprites = std::make_shared<std::vector<engine::Ref<engine::Sprite>>>(
                SpriteArrayFromTable(sprites, "SkillFrameAnimItem.sprites"));
          });
}

void RegisterSkillResourcePool(lua::LuaState& state) {
  lua::SharedClassBinder<Pool>(state, "SkillResourcePool")
      .StaticField("Instance", [] { return PoolObject(); })
      .Method("LoadTexSheetSprites",
              [](Pool& pool, int64_t skillId, const std::string& resName) {
                return SkillSpritesToArray(pool.LoadTexSheetSprites(skillId, resName));
              })
      .Method(
          "GetSprites",
          [](Pool& pool, int64_t skillId) { return SkillSpritesToArray(pool.GetSprites(skillId)); })
      .Method("ReleaseSprites", &Pool::ReleaseSprites)
      .Method("LoadSpriteSheet",
              [](Pool& pool, const std::string& resName) {
                return SkillSpritesToArray(pool.LoadSpriteSheet(resName));
              })
      .Method("GetFromDesertedRes", &Pool::GetFromDesertedRes)
      .Method("AddToDesertedRes",
              [](Pool& pool, int64_t skillId, const std::shared_ptr<Item>& item) {
                return pool.AddToDesertedRes(skillId, item);
              })
      .Method("DelFromDesertedRes", &Pool::DelFromDesertedRes)
      .Method("ReleaseFromDesertedRes", &Pool::ReleaseFromDesertedRes)
      .Method("DelOvertimeResFromDesertedRes", &Pool::DelOvertimeResFromDesertedRes)
      .Method("ClearAllDeserted", &Pool::ClearAllDeserted)
      .Method("ClearAll", &Pool::ClearAll)
      .Method("ReleaseAB", &Pool::ReleaseAB)
      .Property(
          "m_desertedCheckTime", [](const Pool& pool) { return pool.m_desertedCheckTime; },
          [](Pool& pool, float seconds) { pool.m_desertedCheckTime = seconds; })
      // The maps read as arrays of their records, in skill-id order.
      .Property("m_allRefSprite", [](const Pool& pool) { return RecordsOf(pool.m_allRefSprite()); })
      .Property("m_desertedRes", [](const Pool& pool) { return RecordsOf(pool.m_desertedRes()); });
}

}  // namespace orvessa
