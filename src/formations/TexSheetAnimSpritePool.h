#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/Singleton.h"
#include "formations/TexSheetAnimItem.h"
#include "formations/TexSheetSpriteTable.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The process-wide cache of sprite tables built from sheet bundles the scripts name. A sheet
// bundle holds five orientation blocks (0, 45, 90, 135, 180) of equal length; the split table
// the scripts supply cuts each block into one run of frames per animation kind. Tables are
// kept by lower-case sheet name with a holder count: an item nobody holds any more waits among
// the released items until a sweep forgets it (its time stamp 300 s or more in the past) or a
// load revives it. The three lower tiers of infantry, cavalry and bowmen share the tier-3
// sheets. The sheet bundles stay loaded. Main thread only.
class TexSheetAnimSpritePool : public Singleton<TexSheetAnimSpritePool> {
 public:
  // The table of a sheet, loaded and split on first use, with one holder more; null when the
  // sheet cannot be loaded. A sheet without split entry gives an empty table.
  std::shared_ptr<TexSheetSpriteTable> LoadTexSheetSprites(const std::string& name);
  // The table of an item in use, with one holder more; null when the name is not in use.
  std::shared_ptr<TexSheetSpriteTable> GetSprites(const std::string& name);
  // One holder less; at 0 or below the item moves to the released items (true).
  bool ReleaseSprites(const std::string& name);
  // Every sprite of the sheet bundle of `tag` in the bundle's order; none when the tag is
  // empty or unsafe, the bundle missing or without sprites. `hold` has no effect.
  std::optional<std::vector<engine::Ref<engine::Sprite>>> LoadSpriteSheet(const std::string& tag,
                                                                          bool hold);
  // Adds split entries: {SpriteName = , arr = {...}} or a list of {resName = , arr = {...}};
  // each name also gives its "<name>_shadow" twin the same runs.
  void UpdateTextureSheetSplit(const lua::LuaTable& table);
  // Adds sheet names that have no shadow sheet.
  void SetNoShadowTexSheet(const lua::LuaTable& table);
  bool IsNoShadowTexSheet(const std::string& name) const;

  // The released items: take one out (null when absent), add one (false when the name is
  // there already or the item is null), remove one (false when absent).
  std::shared_ptr<TexSheetAnimItem> GetFromDesertedRes(const std::string& name);
  bool AddToDesertedRes(const std::string& name, const std::shared_ptr<TexSheetAnimItem>& item);
  bool DelFromDesertedRes(const std::string& name);
  bool ReleaseFromDesertedRes(const std::string& name);
  // Forgets the released items handed out last 300 s or more ago (real time).
  void DelOvertimeResFromDesertedRes();
  void ClearAllDeserted();
  // Forgets every item, in use and released.
  void ClearAll();
  // Sheet bundles are never released by the pool; this does nothing.
  void ReleaseAB(const std::string& name);

  // Puts the one pool back as it starts (no items, splits or no-shadow names), for tests.
  static void ResetStatics();

 private:
  friend class Singleton<TexSheetAnimSpritePool>;
  TexSheetAnimSpritePool() = default;

  // A new table for the sprites of `name`, cut by its split entry.
  std::shared_ptr<TexSheetSpriteTable> SplitSheet(
      const std::string& name, const std::vector<engine::Ref<engine::Sprite>>& sprites) const;

  float m_desertedCheckTime = 300.0f;
  std::map<std::string, std::shared_ptr<TexSheetAnimItem>> m_allRefSprite;
  std::map<std::string, std::shared_ptr<TexSheetAnimItem>> m_desertedRes;
  std::map<std::string, std::vector<int32_t>> texSheetSplitDict;
  std::vector<std::string> m_noShadowTexSheet;
};

}  // namespace orvessa
