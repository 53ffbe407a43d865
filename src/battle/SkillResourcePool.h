#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "battle/SkillFrameAnimItem.h"
#include "core/Internal.h"
#include "core/settings/Singleton.h"

namespace orvessa {

// Loads each skill's sprite sheet once, keyed by the skill id alone, and counts its holders.
// A sheet nobody holds moves to the deserted list, from which the next request revives it
// without loading. Bundles are never unloaded: dropping a record only forgets it, and a later
// request gets the bundle the resource module still has open.
class SkillResourcePool : public Singleton<SkillResourcePool> {
 public:
  using Sprites = SkillFrameAnimItem::Sprites;
  using Record = std::shared_ptr<SkillFrameAnimItem>;

  // The sheet of the skill, adding one holder; null when it cannot be loaded (then no holder
  // is added). A later request with the same id and another resource name gets the sheet
  // already loaded.
  Sprites LoadTexSheetSprites(int64_t skillId, const std::string& resName);
  // The in-use sheet of the skill, adding one holder; null when the id is not in use.
  Sprites GetSprites(int64_t skillId);
  // Drops one holder; true when that was the last one and the sheet moved to the deserted list.
  bool ReleaseSprites(int64_t skillId);
  // Every sprite of the bundle "atlas/tevik/skill/<resName>.png", in the bundle's order; null
  // for an empty or unsafe name, a bundle that is not there or not loaded, or no sprites.
  Sprites LoadSpriteSheet(const std::string& resName);

  // Takes the record off the deserted list; null when it is not there.
  Record GetFromDesertedRes(int64_t skillId);
  // False when the id is already deserted (or the record is null).
  bool AddToDesertedRes(int64_t skillId, const Record& item);
  // Remove the id from the deserted list; false when it was not there.
  bool DelFromDesertedRes(int64_t skillId);
  bool ReleaseFromDesertedRes(int64_t skillId);
  // Forgets the deserted records last loaded or revived m_desertedCheckTime or more ago.
  void DelOvertimeResFromDesertedRes();
  void ClearAllDeserted();
  void ClearAll();
  // Bundles stay loaded: nothing to release.
  void ReleaseAB(int64_t skillId);

  // Age in seconds after which a deserted record may be dropped.
  float m_desertedCheckTime = 300.0f;
  // Sheets in use and sheets nobody uses, by skill id; an id is in at most one of them.
  ORVESSA_PROPERTY const std::map<int64_t, Record>& m_allRefSprite() const { return inUse_; }
  ORVESSA_PROPERTY const std::map<int64_t, Record>& m_desertedRes() const { return deserted_; }

 private:
  std::map<int64_t, Record> inUse_;
  std::map<int64_t, Record> deserted_;

  friend class Singleton<SkillResourcePool>;
  SkillResourcePool() = default;
};

}  // namespace orvessa
