/*
 * Converts sprite lists between the shared C++ form and script arrays, building a new list each
 * time instead of sharing one.
 */
#include "battle/SkillSpritesScript.h"

#include <memory>

#include "formations/SpriteArrayScript.h"

namespace orvessa {

std::optional<std::vector<lua::Value>> SkillSpritesToArray(
    const LoaderResult::SharedSprites& sprites) {
  // A missing list gives nil, while a list that exists but holds no sprites gives an empty array.
  if (!sprites) return std::nullopt;
  std::vector<lua::Value> values;
  values.reserve(sprites->size());
  for (const engine::Ref<engine::Sprite>& sprite : *sprites) values.emplace_back(sprite);
  return values;
}

LoaderResult::SharedSprites SkillSpritesFromTable(const lua::LuaTable& table,
                                                  const std::string& what) {
  if (table.IsEmpty()) return nullptr;
  return std::make_shared<const std::vector<engine::Ref<engine::Sprite>>>(
      SpriteArrayFromTable(table, what));
}

}  // namespace orvessa
