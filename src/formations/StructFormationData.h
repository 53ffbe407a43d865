#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "formations/TroopMatrixCfg.h"
#include "marches/OrderedIdMap.h"

namespace orvessa {

// One profession block of a march formation: how many rows and soldier matrices the profession
// takes and how many soldiers each matrix stands for; the hero block has troop type 0. Made for
// one build and dropped with it; shared with the scripts.
class StructFormationData {
 public:
  // Block row number (from 0) -> matrices in that row.
  using RowMatrixDict = OrderedIdMap<int32_t>;

  // All 0, no table row.
  StructFormationData() = default;
  // needRow from the table row, then the matrix count of the soldiers (RefreshNeedMatrixNum).
  StructFormationData(int32_t troopType, int32_t soldierNum,
                      std::shared_ptr<TroopMatrixCfg> troopMatrixCfg);
  // needRow from the table row, the given matrix count, one soldier to a matrix.
  StructFormationData(int32_t troopType, int32_t soldierNum,
                      std::shared_ptr<TroopMatrixCfg> troopMatrixCfg, int32_t needMatrix);
  // The counts and an own copy of the table row; the row layout starts empty.
  StructFormationData(const StructFormationData& other);
  StructFormationData& operator=(const StructFormationData& other) = delete;

  // The matrix count from the soldiers and the table row: modMinNum, plus one matrix for every
  // addMatrixNeedNum soldiers above rangeDown, at most modMaxNum; then the soldiers per matrix.
  // Without a table row the block is left as it is, with a warning.
  void RefreshNeedMatrixNum();
  // Gives the block newRow rows of at most limitCol matrices each; nothing when it has them.
  void RefreshNeedRow(int32_t newRow, int32_t limitCol);
  // Spreads the matrices over the rows (rowMatrixDict), the remainder from the last row back,
  // then takes needMatrix and the soldiers per matrix from the spread. Each call starts from
  // an empty row layout.
  void CalculateRowMatrix();
  // The sum of the table's values.
  int32_t CalculateMatrixByAverage(const RowMatrixDict& table) const;
  // "troopType:{0},soldierNum:{1},needRow:{2},needMatrix:{3},oneMatrixSoldierNum:{4}".
  std::string ToString() const;

  int32_t troopType = 0;
  int32_t soldierNum = 0;
  std::shared_ptr<TroopMatrixCfg> troopMatrixCfg;
  int32_t needRow = 0;
  int32_t needMatrix = 0;
  int32_t oneMatrixSoldierNum = 0;
  RowMatrixDict rowMatrixDict;
};

}  // namespace orvessa
