/*
 * Builds a soldier-matrix row together with its derived step, and formats a row as text.
 */
#include "formations/TroopMatrixCfg.h"

#include "core/helper/TextFormat.h"
#include "formations/FormationArithmetic.h"

namespace orvessa {

TroopMatrixCfg::TroopMatrixCfg(int32_t troopType, int32_t rangeDown, int32_t rangeUp,
                               int32_t modMinNum, int32_t modMaxNum, int32_t needRow,
                               int32_t useTroopType)
    : troopType(troopType),
      rangeDown(rangeDown),
      rangeUp(rangeUp),
      modMinNum(modMinNum),
      modMaxNum(modMaxNum),
      needRow(needRow),
      useTroopType(useTroopType) {
  // Both differences are taken in 64 bits so that extreme bounds cannot overflow. For rangeDown 1,
  // rangeUp 101 and 2 to 6 matrices, the step is 100 / 4 = 25 soldiers. Equal matrix numbers skip
  // the division and keep the default 0.
  const int64_t matrixSteps = static_cast<int64_t>(modMaxNum) - modMinNum;
  if (matrixSteps != 0) {
    const int64_t range = static_cast<int64_t>(troop_matrix_range::UpperBound(*this)) - rangeDown;
    addMatrixNeedNum = formation_arithmetic::ClampToInt32(range / matrixSteps);
  }
}

std::string TroopMatrixCfg::ToString() const {
  return Format(
      "troopType:{0}, rangeDown:{1}, rangeUp:{2}, modMinNum:{3}, modMaxNum:{4}, needRow:{5}, "
      "useTroopType:{6}, addMatrixNeedNum:{7}",
      troopType, rangeDown, rangeUp, modMinNum, modMaxNum, needRow, useTroopType, addMatrixNeedNum);
}

}  // namespace orvessa
