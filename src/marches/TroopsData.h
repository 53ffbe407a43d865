#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marches/EnumTroopsProfession.h"
#include "marches/MapBiologyData.h"
#include "marches/OrderedIdMap.h"

namespace lua {
class LuaTable;
}

namespace orvessa {

// The data of one march as the scripts describe it: the common creature data plus what the march
// is made of, its heroes and its soldiers grouped by profession. The march owns it and changes
// the soldier counts when the scripts report losses; the formation builder reads the heroes and
// soldiers to lay out the drawn units. Main thread only.
//
// The soldier map keeps professions in the order they were first added. Each time a whole soldier
// map is installed (construction, SetAllData) the soldiers of each profession are put in
// descending order of count, equal counts keeping their order; soldiers merged in later by
// SetSoliderDataForKV go after the others. That order is what GetFirstSID, GetProportion,
// GetSoliderDataForKV and IsDataChanged see. A soldier id is listed under one profession.
class TroopsData : public MapBiologyData {
 public:
  // Hero ids: the main hero first, then the deputy when there is one.
  using BossList = std::vector<int32_t>;
  // Soldier id -> count.
  using SoldierMap = OrderedIdMap<int32_t>;
  // Profession -> its soldiers.
  using ArmyDict = OrderedIdMap<std::shared_ptr<SoldierMap>>;

  // Empty data (the initial values below and the creature defaults), filled by its user.
  TroopsData();
  // Reads the march creation table: "info" ("id", "status", "pid", "name", "lvl"), "speed",
  // "direction", "startTime", "totalSoldierNum", the portrait names, "renderState", "heroId",
  // "deputyId", "troopTypeForFormation", "path"."postions", "relation" and "arms" (entries
  // {key, value, profession, grade}), in that order. A missing or mistyped required key
  // ("info", "totalSoldierNum", "renderState", "arms" and the four keys of each "arms" entry),
  // or a soldier id listed twice under one profession, fails with std::invalid_argument (a
  // script error for a script caller); optional keys fall back to their defaults.
  explicit TroopsData(const lua::LuaTable& param);
  // Keeps the two collections themselves (no copy), then orders the soldiers. A null collection
  // (or a null soldier map inside) stands for an empty one.
  TroopsData(std::shared_ptr<BossList> bossList, std::shared_ptr<ArmyDict> armyDict);

  // The live hero list.
  std::shared_ptr<BossList> GetAllBoss() const { return bossList; }
  int32_t GetBossNum() const;
  // The hero id at `index`; 0 for any index outside the list.
  int32_t GetHeroID(int32_t index) const;

  // The live soldier map.
  std::shared_ptr<ArmyDict> GetAllData() const { return armyDict; }
  // Keeps `armyDict` itself as the soldier map (none stands for an empty one), then orders it.
  void SetAllData(std::shared_ptr<ArmyDict> armyDict);

  // The sum of the counts of a profession; 0 when it is absent.
  int32_t GetNumByProfession(EnumTroopsProfession profession) const;
  int32_t GetNumByProfession(int32_t profession) const;
  // The sum of every count; it may differ from totalSoldierNum, which the scripts report.
  int32_t GetAllNum() const;
  bool IsInclude(int32_t profession) const;
  // The first soldier id of a profession; 0 when it is absent or empty.
  int32_t GetFirstSID(int32_t profession) const;
  // The split of a profession between its first two soldier ids in tenths: {first id, share,
  // second id, 10 - share} with share = floor(c0 / (c0 + c1) x 10) in single precision; none
  // when the profession has fewer than two soldier ids or either part would be 0 or less.
  std::optional<std::array<int32_t, 4>> GetProportion(int32_t profession) const;

  // Every soldier flattened into a new map, in profession order then soldier order. A soldier id
  // found under a second profession keeps its first count, with a warning.
  SoldierMap GetSoliderDataForKV() const;
  // Merges new counts by soldier id: a listed soldier takes its new count, an unlisted one goes,
  // a profession left without soldiers or with a sum of 0 or less goes; then each listed id
  // missing from the map is added under its profession from the march manager's soldier table
  // (ids outside professions 1 to 4 are dropped). totalSoldierNum stays; nothing is reordered.
  void SetSoliderDataForKV(const SoldierMap& soliders);
  // A new empty soldier map and totalSoldierNum 0; the heroes stay.
  void ClearSoliders();

  // Whether the heroes or the soldier maps differ from `compareData`'s: heroes position by
  // position when both lists have one length; a different number of professions answers false;
  // then the professions position by position, and each profession's soldier map by identity
  // (two distinct map objects differ whatever they hold).
  bool IsDataChanged(const TroopsData& compareData) const;

  // "id:{0},speed:{1},...,renderState:{14}" for the march's debug lines.
  std::string ToString() const override;
  // One warning line "prof:<profession>" per profession, each followed by one line
  // "sid:<id> - num:<count>" per soldier.
  void ToDebugForSoldier() const;
  // One warning line "``` heroid:<id>" per hero.
  void ToDebugForHeros() const;

  // The total soldier count the scripts report; never recomputed from the soldier map.
  int32_t totalSoldierNum = 0;
  std::optional<std::string> name = std::string();
  int32_t lvl = 0;
  // False: the march is not to be drawn, and the march manager creates none.
  bool renderState = true;
  std::shared_ptr<BossList> bossList;
  std::shared_ptr<ArmyDict> armyDict;
  // The formation kind, passed through to the formation builder.
  int32_t troopTypeForFormation = 0;

 private:
  // Puts each profession's soldiers in descending order of count, equal counts keeping their
  // order.
  void OrderSoldiers();
  void ReadArms(const lua::LuaTable& arms);
};

}  // namespace orvessa
