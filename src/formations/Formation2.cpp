#include "formations/Formation2.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>

#include "core/helper/TextFormat.h"
#include "formations/FormationTurn.h"
#include "formations/FreeStandingMarch.h"
#include "formations/OlderLayoutRecord.h"
#include "marches/TroopsItem.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

namespace formation2_rows {

// The profession of the hero records.
constexpr int32_t kHeroProfession = 0;

// One profession that claims more than its one row, with its soldier total.
struct Claim {
  int32_t profession = 0;
  int64_t total = 0;
};

}  // namespace formation2_rows

int32_t Formation2::GetScale(int32_t num) const {
  const auto below = std::count_if(formationScale.begin(), formationScale.end(),
                                   [num](int32_t threshold) { return threshold < num; });
  return std::min(static_cast<int32_t>(below), static_cast<int32_t>(formationScale.size()) - 1);
}

engine::Vector3 Formation2::GetNewPosition(float dire, const engine::Vector3& cp) const {
  return TurnByHeading(dire, cp);
}

int32_t Formation2::GetUnitSoliderID(SoldierMap& datas, int32_t getNum, int32_t prof) const {
  if (getNum < 0) {
    engine::Debug::LogWarning(Format(
        "Formation2.GetUnitSoliderID: cannot draw {0} soldiers of profession {1}", getNum, prof));
    return NoSoldierID;
  }
  int32_t shownId = NoSoldierID;
  int64_t smallest = std::numeric_limits<int64_t>::max();
  int64_t drawn = 0;
  for (std::size_t position = datas.size(); position-- > 0;) {
    auto& [soldierId, count] = datas.At(position);
    const int32_t id = soldierId;
    // An id without soldiers has none to give: it leaves the table and is not shown, so that
    // a unit never shows a soldier it does not hold.
    if (count <= 0) {
      datas.RemoveAt(position);
      continue;
    }
    const bool completes = drawn + count >= getNum;
    const int64_t taken = completes ? getNum - drawn : count;
    drawn += taken;
    count -= static_cast<int32_t>(taken);
    if (count == 0) datas.RemoveAt(position);
    if (taken < smallest) {
      smallest = taken;
      shownId = id;
    }
    if (completes) break;
  }
  return shownId;
}

Formation2::RowShares Formation2::ShareRows(const TroopsData& data, int32_t scale) const {
  RowShares shares;
  const TroopsData::ArmyDict& army = *data.GetAllData();
  const std::size_t index = static_cast<std::size_t>(scale);
  int64_t spare = int64_t{maxRowNum[index]} - 1 - static_cast<int64_t>(army.size());
  if (spare < 1) return shares;

  // A profession over one row's capacity claims rows from the spare ones, the largest claim
  // first (equal claims in army order): as many as its excess needs, rounded up, while spare
  // rows remain. Every other profession keeps one row.
  const int64_t rowCapacity = int64_t{unitCapacity[index]} * rowUnitNumByScale[index];
  std::vector<formation2_rows::Claim> claims;
  for (const auto& [profession, soldiers] : army) {
    const int64_t total = data.GetNumByProfession(profession);
    if (total - rowCapacity >= 1) {
      claims.push_back({profession, total});
    } else {
      shares.Add(profession, 1);
    }
  }
  std::stable_sort(claims.begin(), claims.end(),
                   [](const formation2_rows::Claim& a, const formation2_rows::Claim& b) {
                     return a.total > b.total;
                   });
  for (const formation2_rows::Claim& claim : claims) {
    const int64_t excessRows = (claim.total - rowCapacity + rowCapacity - 1) / rowCapacity;
    const int64_t taken = std::min(spare, excessRows);
    shares.Add(claim.profession, static_cast<int32_t>(1 + taken));
    spare -= taken;
  }
  return shares;
}

void Formation2::LayOutProfession(const TroopsData& data, int32_t profession,
                                  const SoldierMap& soldiers, int32_t rows, int32_t scale,
                                  float startZ, bool isInit, int32_t& rowNumber,
                                  UnitRecords& records) const {
  const std::size_t index = static_cast<std::size_t>(scale);
  const int32_t unitsPerRow = rowUnitNumByScale[index];
  const int32_t total = data.GetNumByProfession(profession);
  // More soldiers than the rows hold at full capacity: the rows share them evenly instead.
  int32_t rowSoldiers = unitCapacity[index] * unitsPerRow;
  int32_t unitSoldiers = unitCapacity[index];
  if (int64_t{total} > int64_t{rows} * rowSoldiers) {
    rowSoldiers = total / rows;
    unitSoldiers = rowSoldiers / unitsPerRow;
  }
  // The units draw from a copy: the march's own counts stay.
  SoldierMap pool = soldiers;
  int32_t remaining = total;
  for (int32_t row = 0; row < rows; ++row, ++rowNumber) {
    // A full row while more than a row remains; the last row of the profession takes all
    // that remain, so that no soldier is left out when the rows share an uneven total.
    int32_t inRow = rowSoldiers;
    int32_t units = unitsPerRow;
    if (remaining <= rowSoldiers || row == rows - 1) {
      inRow = remaining;
      units = static_cast<int32_t>((int64_t{remaining} + unitSoldiers - 1) / unitSoldiers);
    }
    units = std::clamp(units, 0, unitsPerRow);
    remaining -= inRow;
    const float z = startZ - rowInterval * static_cast<float>(rowNumber);
    for (int32_t column = 0; column < units; ++column) {
      const int32_t share = inRow / units;
      const int32_t taken = column < units - 1 ? share : inRow - share * (units - 1);
      const int32_t shown = GetUnitSoliderID(pool, taken, profession);
      const float x = columnInterval * static_cast<float>(column) -
                      columnInterval * static_cast<float>(units - 1) * 0.5f;
      records.push_back(older_layouts::MakeRowRecord(rowNumber, column, shown, profession, taken,
                                                     {x, 0.0f, z}, data.direction, isInit));
    }
  }
}

Formation2::UnitRecords Formation2::Embattle(const TroopsItem& troopsItem, bool isInit) const {
  UnitRecords records;
  const std::shared_ptr<TroopsData>& data = troopsItem.troopsData();
  if (!data) {
    engine::Debug::LogWarning("Formation2.Embattle: the march has no data; nothing to lay out");
    return records;
  }
  const int32_t scale = GetScale(data->GetAllNum());
  const RowShares shares = ShareRows(*data, scale);
  int32_t sharedRows = 0;
  for (const auto& [profession, rows] : shares) sharedRows += rows;
  const float startZ = rowInterval * static_cast<float>(sharedRows) * 0.5f;

  // One record more than there are heroes; the last shows no hero (id 0).
  const int32_t heroes = data->GetBossNum();
  for (int32_t column = 0; column <= heroes; ++column) {
    const float x = columnInterval * static_cast<float>(column) -
                    columnInterval * static_cast<float>(heroes) * 0.5f;
    records.push_back(older_layouts::MakeRowRecord(
        TroopsUnitData::LeaderHeroRow, column, data->GetHeroID(column),
        formation2_rows::kHeroProfession, 1, {x, 0.0f, startZ}, data->direction, isInit));
  }

  int32_t rowNumber = TroopsUnitData::LeaderHeroRow + 1;
  for (const auto& [profession, soldiers] : *data->GetAllData()) {
    if (data->GetNumByProfession(profession) < 1) continue;
    const int32_t* shared = shares.Find(profession);
    LayOutProfession(*data, profession, *soldiers, shared ? *shared : 1, scale, startZ, isInit,
                     rowNumber, records);
  }
  return records;
}

void Formation2::Test(const lua::LuaTable& param, const lua::LuaTable& scriptTab) const {
  std::shared_ptr<TroopsItem> march;
  try {
    march = FreeStandingMarch::Make(param, scriptTab);
  } catch (const std::exception& error) {
    engine::Debug::LogError(
        Format("Formation2.Test: the march table cannot be read: {0}", error.what()));
    return;
  }
  Embattle(*march, true);
}

}  // namespace orvessa
