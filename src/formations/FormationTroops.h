#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "marches/TroopsUnitData.h"
#include "marches/UnitType.h"

namespace orvessa {

class TroopsItem;

// The march formation builder: lays a march's heroes and soldiers out as unit records. This
// is its least form, one fixed layout for every march:
//   - row 0: the heroes of the data's hero list, in list order (a hero id of 0 included, so
//     that every march has a hero-row record), column = position in the list;
//   - rows 1 and up: one record per soldier id of the soldier map (professions in order, then
//     their soldier ids in order), ColumnsPerRow to a row: the k-th soldier stands on row
//     1 + k / ColumnsPerRow, column k % ColumnsPerRow. Soldier ids with a count of 0 or less
//     stand for nobody and get no record.
// Each row is centred on the march: column c of a row of n records stands at
// x = (c - (n - 1) / 2) * ColumnSpacing, z = -row * RowSpacing (rows behind the heroes at
// direction 0). Heroes are matrix 0, the soldiers of the i-th profession (from 0) matrix i + 1.
// Created on first use; main thread only.
class FormationTroops {
 public:
  static constexpr int32_t ColumnsPerRow = 3;
  static constexpr float ColumnSpacing = 1.0f;
  static constexpr float RowSpacing = 1.0f;

  static FormationTroops& Instance();

  // A new list of unit records for the march's data; an empty list without data. `isInit` and
  // `unitType` do not change this layout.
  std::vector<std::shared_ptr<TroopsUnitData>> Embattle(const TroopsItem& troops, bool isInit,
                                                        UnitType unitType);
};

}  // namespace orvessa
