/*
 * Works out how many matrices a block of soldiers takes, how they spread over its rows and how
 * many soldiers each stands for. The count comes first, from the table row or the caller;
 * RefreshNeedRow may then change the rows and cap the count, and CalculateRowMatrix lays it out.
 * These steps share needMatrix, and oneMatrixSoldierNum is derived from it, so a step that changes
 * the count divides again.
 */
#include "formations/StructFormationData.h"

#include <algorithm>
#include <utility>

#include "core/helper/TextFormat.h"
#include "formations/FormationArithmetic.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace struct_formation_data {

// The spreading of matrices over rows adds or takes one matrix at a time, at most this often.
constexpr int32_t kMaxSpreadSteps = 21;

}  // namespace struct_formation_data

StructFormationData::StructFormationData(int32_t troopType, int32_t soldierNum,
                                         std::shared_ptr<TroopMatrixCfg> troopMatrixCfg)
    : troopType(troopType), soldierNum(soldierNum), troopMatrixCfg(std::move(troopMatrixCfg)) {
  // `this->` is needed: the plain name is the parameter, which has just been moved from. The table
  // row is shared with the caller, not copied.
  if (this->troopMatrixCfg) needRow = this->troopMatrixCfg->needRow;
  RefreshNeedMatrixNum();
}

StructFormationData::StructFormationData(int32_t troopType, int32_t soldierNum,
                                         std::shared_ptr<TroopMatrixCfg> troopMatrixCfg,
                                         int32_t needMatrix)
    : troopType(troopType),
      soldierNum(soldierNum),
      troopMatrixCfg(std::move(troopMatrixCfg)),
      needMatrix(needMatrix),
      oneMatrixSoldierNum(1) {
  if (this->troopMatrixCfg) needRow = this->troopMatrixCfg->needRow;
}

// The table row is cloned so that changing it through one block does not alter the other.
StructFormationData::StructFormationData(const StructFormationData& other)
    : troopType(other.troopType),
      soldierNum(other.soldierNum),
      troopMatrixCfg(other.troopMatrixCfg ? std::make_shared<TroopMatrixCfg>(*other.troopMatrixCfg)
                                          : nullptr),
      needRow(other.needRow),
      needMatrix(other.needMatrix),
      oneMatrixSoldierNum(other.oneMatrixSoldierNum) {}

void StructFormationData::RefreshNeedMatrixNum() {
  using formation_arithmetic::ClampToInt32;
  using formation_arithmetic::DivideOrZero;
  if (!troopMatrixCfg) {
    engine::Debug::LogWarning(Format(
        "StructFormationData.RefreshNeedMatrixNum: troop type {0} has no table row", troopType));
    return;
  }
  const TroopMatrixCfg& cfg = *troopMatrixCfg;
  // A step of 0 means the count does not grow with the soldiers, and it must not reach the
  // division below.
  if (cfg.addMatrixNeedNum == 0) {
    needMatrix = cfg.modMinNum;
  } else {
    // With 1250 soldiers, rangeDown 1000, a step of 100, minimum 3 and maximum 5, 250 / 100 gives
    // 2 extra and 5 matrices; 1550 soldiers would give 8, capped to 5. Below rangeDown nothing is
    // subtracted.
    const int64_t aboveRange =
        std::max<int64_t>(0, static_cast<int64_t>(soldierNum) - cfg.rangeDown);
    const int64_t extra = aboveRange / cfg.addMatrixNeedNum;
    needMatrix = ClampToInt32(std::min<int64_t>(cfg.modMinNum + extra, cfg.modMaxNum));
  }
  oneMatrixSoldierNum = DivideOrZero(soldierNum, needMatrix);
}

void StructFormationData::RefreshNeedRow(int32_t newRow, int32_t limitCol) {
  // With the row count unchanged limitCol is not applied either.
  if (newRow == needRow) return;
  needRow = newRow;
  // Multiplied in 64 bits so that large inputs cannot overflow. The cap only lowers the count: 10
  // matrices in 2 rows of 4 become 8, while 5 stay 5.
  const int64_t mostMatrices = static_cast<int64_t>(newRow) * limitCol;
  if (mostMatrices < needMatrix) needMatrix = formation_arithmetic::ClampToInt32(mostMatrices);
  oneMatrixSoldierNum = formation_arithmetic::DivideOrZero(soldierNum, needMatrix);
}

void StructFormationData::CalculateRowMatrix() {
  rowMatrixDict.Clear();
  // Also catches 0 and negative row counts, which the division below could not take. The matrix
  // count stays as it was.
  if (needRow <= 1) {
    rowMatrixDict.Add(0, needMatrix);
    return;
  }
  const int32_t rows = needRow;
  const int32_t evenShare = needMatrix / rows;
  rowMatrixDict.Reserve(static_cast<std::size_t>(rows));
  for (int32_t row = 0; row < rows; ++row) rowMatrixDict.Add(row, evenShare);
  int64_t spread = static_cast<int64_t>(evenShare) * rows;

  // The remainder goes one matrix at a time to the rows at the back; with negative counts the
  // excess comes off the rows at the front.
  int32_t row = rows - 1;
  // For 8 matrices in 3 rows the even share is 2, and the 2 left over go to rows 2 and 1, giving
  // 2, 3, 3. Rows were added in order from 0, so position and row number agree.
  for (int32_t step = 0; spread < needMatrix && step < struct_formation_data::kMaxSpreadSteps;
       ++step) {
    ++rowMatrixDict.At(static_cast<std::size_t>(row)).second;
    ++spread;
    row = row == 0 ? rows - 1 : row - 1;
  }
  row = 0;
  // Runs only for a negative count, as division rounds towards zero: -8 in 3 rows starts at -2
  // each and ends as -3, -3, -2.
  for (int32_t step = 0; spread > needMatrix && step < struct_formation_data::kMaxSpreadSteps;
       ++step) {
    --rowMatrixDict.At(static_cast<std::size_t>(row)).second;
    --spread;
    row = row == rows - 1 ? 0 : row + 1;
  }
  // Keeps the count equal to what was laid out when the step limit stops the spreading: 25
  // matrices in 30 rows place 21, and needMatrix becomes 21.
  needMatrix = CalculateMatrixByAverage(rowMatrixDict);
  oneMatrixSoldierNum = formation_arithmetic::DivideOrZero(soldierNum, needMatrix);
}

int32_t StructFormationData::CalculateMatrixByAverage(const RowMatrixDict& table) const {
  // Summed in 64 bits and clamped at the end, so large script tables do not wrap around on the
  // way.
  int64_t sum = 0;
  for (const auto& [row, matrices] : table) sum += matrices;
  return formation_arithmetic::ClampToInt32(sum);
}

std::string StructFormationData::ToString() const {
  return Format("troopType:{0},soldierNum:{1},needRow:{2},needMatrix:{3},oneMatrixSoldierNum:{4}",
                troopType, soldierNum, needRow, needMatrix, oneMatrixSoldierNum);
}

}  // namespace orvessa
