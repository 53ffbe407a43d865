#pragma once

#include <cstdint>
#include <string>

namespace orvessa {

// One row of the soldier-matrix table: for a profession and a range of soldier counts, how many
// rows and soldier matrices the profession takes in a march formation. Shared with the scripts.
class TroopMatrixCfg {
 public:
  TroopMatrixCfg() = default;
  TroopMatrixCfg(const TroopMatrixCfg& other) = default;
  TroopMatrixCfg& operator=(const TroopMatrixCfg& other) = default;
  // Also derives addMatrixNeedNum: the soldiers above rangeDown that add one matrix, spreading
  // the range evenly over the matrices between modMinNum and modMaxNum (0 when they are equal).
  TroopMatrixCfg(int32_t troopType, int32_t rangeDown, int32_t rangeUp, int32_t modMinNum,
                 int32_t modMaxNum, int32_t needRow, int32_t useTroopType);

  // "troopType:{0}, rangeDown:{1}, ..., addMatrixNeedNum:{7}".
  std::string ToString() const;

  int32_t troopType = 0;
  int32_t rangeDown = 0;
  int32_t rangeUp = 0;
  int32_t modMinNum = 0;
  int32_t modMaxNum = 0;
  int32_t needRow = 0;
  // Stored for the scripts; the layout does not read it.
  int32_t useTroopType = 0;
  int32_t addMatrixNeedNum = 0;
};

// The range rules of a table row, shared by the derived step and the table lookup.
namespace troop_matrix_range {

// The upper bound a row with rangeUp -1 stands for.
inline constexpr int32_t kUnboundedRangeUp = 99999999;

// The largest count of the row's range: rangeUp, or kUnboundedRangeUp for -1.
inline int32_t UpperBound(const TroopMatrixCfg& row) {
  return row.rangeUp == -1 ? kUnboundedRangeUp : row.rangeUp;
}

// Whether the row is for the profession and its range holds the count.
inline bool Matches(const TroopMatrixCfg& row, int32_t profession, int32_t soldierTotalNum) {
  return row.troopType == profession && row.rangeDown <= soldierTotalNum &&
         soldierTotalNum <= UpperBound(row);
}

}  // namespace troop_matrix_range

}  // namespace orvessa
