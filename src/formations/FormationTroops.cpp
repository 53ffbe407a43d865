#include "formations/FormationTroops.h"

#include <algorithm>
#include <cstddef>

#include "marches/EnumTroopsProfession.h"
#include "marches/TroopsItem.h"

namespace orvessa {

namespace formation_troops_layout {

// The place of column `column` in a row of `count` records, the row centred on the march.
engine::Vector3 PlaceOf(int32_t row, int32_t column, int32_t count) {
  const float centred = static_cast<float>(column) - static_cast<float>(count - 1) / 2.0f;
  return {centred * FormationTroops::ColumnSpacing, 0.0f,
          static_cast<float>(-row) * FormationTroops::RowSpacing};
}

// One soldier id to lay out, with where it came from.
struct SoldierEntry {
  int32_t profession = 0;
  int32_t matrix = 0;
  int32_t soldierId = 0;
  int32_t count = 0;
};

}  // namespace formation_troops_layout

FormationTroops& FormationTroops::Instance() {
  static FormationTroops instance;
  return instance;
}

std::vector<std::shared_ptr<TroopsUnitData>> FormationTroops::Embattle(const TroopsItem& troops,
                                                                       bool /*isInit*/,
                                                                       UnitType /*unitType*/) {
  using formation_troops_layout::PlaceOf;
  using formation_troops_layout::SoldierEntry;
  std::vector<std::shared_ptr<TroopsUnitData>> records;
  const std::shared_ptr<TroopsData>& data = troops.troopsData();
  if (!data) return records;
  const float direction = data->direction;

  const std::shared_ptr<TroopsData::BossList> heroes = data->GetAllBoss();
  const int32_t heroCount = heroes ? static_cast<int32_t>(heroes->size()) : 0;
  for (int32_t column = 0; column < heroCount; ++column) {
    const engine::Vector3 place = PlaceOf(TroopsUnitData::LeaderHeroRow, column, heroCount);
    auto record = std::make_shared<TroopsUnitData>(
        TroopsUnitData::LeaderHeroRow, column, (*heroes)[static_cast<std::size_t>(column)],
        static_cast<int32_t>(EnumTroopsProfession::None), 0, place, direction, place, false,
        nullptr, column);
    record->SetMatrixIndex(0);
    records.push_back(std::move(record));
  }

  // A copy of the soldier map: the records own their counts, the data keeps its own.
  std::vector<SoldierEntry> soldiers;
  if (const std::shared_ptr<TroopsData::ArmyDict> army = data->GetAllData()) {
    int32_t matrix = 0;
    for (const auto& [profession, map] : *army) {
      ++matrix;
      if (!map) continue;
      for (const auto& [soldierId, count] : *map) {
        if (count > 0) soldiers.push_back({profession, matrix, soldierId, count});
      }
    }
  }
  const auto soldierCount = static_cast<int32_t>(soldiers.size());
  for (int32_t k = 0; k < soldierCount; ++k) {
    const SoldierEntry& entry = soldiers[static_cast<std::size_t>(k)];
    const int32_t row = 1 + k / ColumnsPerRow;
    const int32_t column = k % ColumnsPerRow;
    const int32_t inRow = std::min(ColumnsPerRow, soldierCount - (row - 1) * ColumnsPerRow);
    const engine::Vector3 place = PlaceOf(row, column, inRow);
    auto counts = std::make_shared<TroopsUnitData::SoldierMap>();
    counts->Add(entry.soldierId, entry.count);
    auto record = std::make_shared<TroopsUnitData>(row, column, entry.soldierId, entry.profession,
                                                   entry.count, place, direction, place, false,
                                                   std::move(counts), column);
    record->SetMatrixIndex(entry.matrix);
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace orvessa
