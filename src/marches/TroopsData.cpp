/*
 * Builds a march's record from a script table or from ready collections, then answers questions
 * about its heroes and soldiers. Both ways end in a sort by falling count, so right after it the
 * first soldier of a profession is its largest group. Later count updates edit the same maps in
 * place and leave the order alone. The methods dereference the collections without a check, so the
 * constructors and SetAllData put empty ones where null was given.
 */
#include "marches/TroopsData.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/helper/TextFormat.h"
#include "marches/CreatureTableReads.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace reads = creature_tables;

namespace troops_data_detail {

// A sum of counts as the 32-bit total the callers read: held at the 32-bit bounds instead of
// wrapping into a count of the wrong sign.
int32_t ClampedTotal(int64_t sum) {
  // Two counts of 2,000,000,000 add up to 4,000,000,000 and are answered as 2,147,483,647.
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

int64_t SumOf(const TroopsData::SoldierMap& soldiers) {
  int64_t sum = 0;
  for (const auto& [soldierId, count] : soldiers) sum += count;
  return sum;
}

}  // namespace troops_data_detail

using troops_data_detail::ClampedTotal;
using troops_data_detail::SumOf;

// Both collections exist from here on, so the constructors that delegate to this one can add
// heroes and professions at once.
TroopsData::TroopsData()
    : bossList(std::make_shared<BossList>()), armyDict(std::make_shared<ArmyDict>()) {}

TroopsData::TroopsData(const lua::LuaTable& param) : TroopsData() {
  const lua::LuaTable info = reads::RequiredTable(param, "info");
  id = reads::Int64Or(info, "id", 0);
  status = reads::Int32Or(info, "status", 0);
  pid = reads::TextOrNone(info, "pid");
  name = reads::TextOrNone(info, "name");
  lvl = reads::Int32Or(info, "lvl", 0);

  speed = reads::FloatOr(param, "speed", 0.0f);
  direction = static_cast<float>(reads::Int32Or(param, "direction", 0));
  wantDirection = direction;
  startTime = reads::Int64Or(param, "startTime", 0);
  totalSoldierNum = reads::RequiredInt32(param, "totalSoldierNum");
  head = reads::TextOrNone(param, "head");
  headFrame = reads::TextOrNone(param, "headFrame");
  headFrameBattle = reads::TextOrNone(param, "headFrameBattle");
  headBattle = reads::TextOrNone(param, "headBattle");
  renderState = reads::RequiredBool(param, "renderState");
  const int32_t heroId = reads::Int32Or(param, "heroId", 0);
  const int32_t deputyId = reads::Int32Or(param, "deputyId", 0);
  troopTypeForFormation = reads::Int32Or(param, "troopTypeForFormation", 0);

  // The key is spelled "postions" in the script table, so the text here has to match it letter for
  // letter.
  const lua::LuaTable path = reads::TableOrNone(param, "path");
  luaPath = reads::PathInListOrder(reads::TableOrNone(path, "postions"), "postions");

  // The main hero is always listed, also as 0; the deputy only when there is one.
  bossList->push_back(heroId);
  // Since the main hero is listed even as 0, a deputy sits at index 1: ids 0 and 7 give {0, 7},
  // while ids 12 and 0 give {12}.
  if (deputyId > 0) bossList->push_back(deputyId);

  relation = reads::Int32Or(param, "relation", 0);
  ReadArms(reads::RequiredTable(param, "arms"));
  OrderSoldiers();
}

TroopsData::TroopsData(std::shared_ptr<BossList> bossList, std::shared_ptr<ArmyDict> armyDict)
    : TroopsData() {
  // The parameter hides the field of the same name, hence the explicit this. A null list leaves
  // the empty one from the default constructor in place.
  if (bossList) this->bossList = std::move(bossList);
  SetAllData(std::move(armyDict));
}

void TroopsData::ReadArms(const lua::LuaTable& arms) {
  const int64_t length = arms.Length();
  for (int64_t index = 1; index <= length; ++index) {
    const lua::Value entry = arms.Get(index);
    // The list may have holes: an index without an entry is skipped.
    if (entry.IsNil()) continue;
    const lua::LuaTable soldier = reads::RequiredTable(entry);
    const int32_t soldierId = reads::RequiredInt32(soldier, "key");
    const int32_t count = reads::RequiredInt32(soldier, "value");
    const int32_t profession = reads::RequiredInt32(soldier, "profession");
    // Read for the table's shape only: a soldier's grade does not change its march.
    reads::RequiredInt32(soldier, "grade");

    // Find answers a pointer to the slot inside the map, so a profession that was just added is
    // looked up again to get its slot.
    std::shared_ptr<SoldierMap>* soldiers = armyDict->Find(profession);
    if (!soldiers) {
      armyDict->Add(profession, std::make_shared<SoldierMap>());
      soldiers = armyDict->Find(profession);
    }
    // Add refuses an id that is already present. Only this profession is checked: the same id
    // under another profession passes here and is dealt with in GetSoliderDataForKV.
    if (!(*soldiers)->Add(soldierId, count)) {
      throw std::invalid_argument(
          Format("TroopsData: soldier id {0} is listed twice under profession {1}", soldierId,
                 profession));
    }
  }
}

// Dereferences each soldier map, so none may be null when it runs. Soldiers 101, 102 and 103 with
// counts 5, 9 and 5 end up as 102, 101, 103.
void TroopsData::OrderSoldiers() {
  for (auto& [profession, soldiers] : *armyDict) {
    soldiers->StableSort(
        [](const SoldierMap::Entry& a, const SoldierMap::Entry& b) { return a.second > b.second; });
  }
}

int32_t TroopsData::GetBossNum() const {
  return static_cast<int32_t>(bossList->size());
}

int32_t TroopsData::GetHeroID(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= bossList->size()) return 0;
  return (*bossList)[static_cast<size_t>(index)];
}

void TroopsData::SetAllData(std::shared_ptr<ArmyDict> newArmyDict) {
  armyDict = newArmyDict ? std::move(newArmyDict) : std::make_shared<ArmyDict>();
  // Null soldier maps are replaced before the sort, which would dereference them. The map is
  // shared with the caller, who therefore sees both the replacements and the new order.
  for (auto& [profession, soldiers] : *armyDict) {
    if (!soldiers) soldiers = std::make_shared<SoldierMap>();
  }
  OrderSoldiers();
}

int32_t TroopsData::GetNumByProfession(EnumTroopsProfession profession) const {
  return GetNumByProfession(static_cast<int32_t>(profession));
}

int32_t TroopsData::GetNumByProfession(int32_t profession) const {
  const std::shared_ptr<SoldierMap>* soldiers = armyDict->Find(profession);
  return soldiers ? ClampedTotal(SumOf(**soldiers)) : 0;
}

int32_t TroopsData::GetAllNum() const {
  int64_t sum = 0;
  // Professions are added up unclamped and only the grand total is clamped. Sums of 3,000,000,000
  // and -2,000,000,000 thus give 1,000,000,000, which clamping each part first would distort.
  for (const auto& [profession, soldiers] : *armyDict) sum += SumOf(*soldiers);
  return ClampedTotal(sum);
}

bool TroopsData::IsInclude(int32_t profession) const {
  return armyDict->Contains(profession);
}

int32_t TroopsData::GetFirstSID(int32_t profession) const {
  const std::shared_ptr<SoldierMap>* soldiers = armyDict->Find(profession);
  if (!soldiers || (*soldiers)->empty()) return 0;
  // This is the soldier with the largest count only until a merge changes counts, because
  // SetSoliderDataForKV does not sort again.
  return (*soldiers)->At(0).first;
}

std::optional<std::array<int32_t, 4>> TroopsData::GetProportion(int32_t profession) const {
  const std::shared_ptr<SoldierMap>* soldiers = armyDict->Find(profession);
  // Soldiers after the second are ignored, so the tenths describe the first two and not the whole
  // profession.
  if (!soldiers || (*soldiers)->size() < 2) return std::nullopt;
  const auto& [firstId, firstCount] = (*soldiers)->At(0);
  const auto& [secondId, secondCount] = (*soldiers)->At(1);
  // The sum is taken in 64 bits so that two large counts cannot wrap; the share in single
  // precision, which decides the tenths at their edges (7 of 10 gives 7, not 6).
  const int64_t sum = static_cast<int64_t>(firstCount) + secondCount;
  // Counts of 0 and 0, or of 5 and -5, would otherwise divide by zero.
  if (sum == 0) return std::nullopt;
  // Counts 30 and 10 give 0.75, then 7.5, floored to 7, so the split is 7 and 3. Counts 10 and 0
  // give 10, and counts 5 and 95 give 0; both are refused below.
  const float share = std::floor(static_cast<float>(firstCount) / static_cast<float>(sum) * 10.0f);
  // Both parts above 0; this also refuses a share too large for an integer (negative counts).
  if (!(share > 0.0f && share < 10.0f)) return std::nullopt;
  const int32_t firstShare = static_cast<int32_t>(share);
  return std::array<int32_t, 4>{firstId, firstShare, secondId, 10 - firstShare};
}

TroopsData::SoldierMap TroopsData::GetSoliderDataForKV() const {
  SoldierMap flat;
  for (const auto& [profession, soldiers] : *armyDict) {
    for (const auto& [soldierId, count] : *soldiers) {
      // A refused Add means the id is already in the flat map, so the Find in the warning has an
      // entry to dereference.
      if (!flat.Add(soldierId, count)) {
        engine::Debug::LogWarning(
            Format("TroopsData.GetSoliderDataForKV: soldier id {0} is listed under a second "
                   "profession ({1}); its first count {2} is kept",
                   soldierId, profession, *flat.Find(soldierId)));
      }
    }
  }
  return flat;
}

void TroopsData::SetSoliderDataForKV(const SoldierMap& soliders) {
  // The present soldiers take their new counts, last first; the others go.
  for (size_t p = armyDict->size(); p-- > 0;) {
    SoldierMap& soldiers = *armyDict->At(p).second;
    int64_t sum = 0;
    // Going backwards lets RemoveAt drop an entry without shifting the ones still to be visited;
    // the profession loop around it relies on the same.
    for (size_t s = soldiers.size(); s-- > 0;) {
      if (const int32_t* count = soliders.Find(soldiers.At(s).first)) {
        soldiers.At(s).second = *count;
        sum += *count;
      } else {
        soldiers.RemoveAt(s);
      }
    }
    // The sum covers the kept soldiers only, so a profession whose remaining soldiers all took the
    // count 0 goes too, although its map still has entries.
    if (sum <= 0 || soldiers.empty()) armyDict->RemoveAt(p);
  }
  // The new soldiers join their profession from the soldier table, last first.
  for (size_t s = soliders.size(); s-- > 0;) {
    // New ids 7, 8 and 9 of one profession are appended as 9, 8, 7, because the list is read from
    // its end.
    const auto& [soldierId, count] = soliders.At(s);
    const int32_t profession = static_cast<int32_t>(TroopsMgr::GetTroopSoldierProfById(soldierId));
    if (profession < static_cast<int32_t>(EnumTroopsProfession::Infantry) ||
        profession > static_cast<int32_t>(EnumTroopsProfession::StoneThrower)) {
      continue;
    }
    // This pass also meets the ids updated above. Add refuses those, so only missing ones are
    // appended.
    if (std::shared_ptr<SoldierMap>* soldiers = armyDict->Find(profession)) {
      (*soldiers)->Add(soldierId, count);
    } else {
      auto added = std::make_shared<SoldierMap>();
      added->Add(soldierId, count);
      armyDict->Add(profession, std::move(added));
    }
  }
}

void TroopsData::ClearSoliders() {
  // A new map is installed instead of emptying the old one, so whoever holds the pointer from
  // GetAllData keeps the old soldiers.
  armyDict = std::make_shared<ArmyDict>();
  totalSoldierNum = 0;
}

bool TroopsData::IsDataChanged(const TroopsData& compareData) const {
  const BossList& otherBosses = *compareData.bossList;
  if (bossList->size() == otherBosses.size() && *bossList != otherBosses) return true;
  const ArmyDict& other = *compareData.armyDict;
  if (armyDict->size() != other.size()) return false;
  for (size_t p = 0; p < armyDict->size(); ++p) {
    const auto& [profession, soldiers] = armyDict->At(p);
    const auto& [otherProfession, otherSoldiers] = other.At(p);
    // The soldier maps are compared as pointers. Two records built from equal tables differ, while
    // two that share one map object stay equal even after a merge changes its counts in place.
    if (profession != otherProfession || soldiers != otherSoldiers) return true;
  }
  return false;
}

// Optional texts that hold nothing are printed as empty.
std::string TroopsData::ToString() const {
  return Format(
      "id:{0},speed:{1},direction:{2},startTime:{3},totalNum:{4},status:{5},pid:{6}name:{7},"
      "head:{8},headFrame:{9},lvl:{10},relation:{11},bcount:{12},acount:{13},renderState:{14}",
      id, speed, direction, startTime, totalSoldierNum, status, pid.value_or(std::string()),
      name.value_or(std::string()), head.value_or(std::string()), headFrame.value_or(std::string()),
      lvl, relation, bossList->size(), armyDict->size(), renderState);
}

// The lines follow the map order, so the log shows which soldiers GetFirstSID and GetProportion
// take first.
void TroopsData::ToDebugForSoldier() const {
  for (const auto& [profession, soldiers] : *armyDict) {
    engine::Debug::LogWarning("prof:" + std::to_string(profession));
    for (const auto& [soldierId, count] : *soldiers) {
      engine::Debug::LogWarning("sid:" + std::to_string(soldierId) +
                                " - num:" + std::to_string(count));
    }
  }
}

void TroopsData::ToDebugForHeros() const {
  for (const int32_t heroId : *bossList) {
    engine::Debug::LogWarning("``` heroid:" + std::to_string(heroId));
  }
}

}  // namespace orvessa
