/*
 * Lays out one row of a formation by working out its z, splitting its soldiers among matrices and
 * letting each matrix report its records through the callback. Init does all the work and takes
 * each soldier matrix's share through GetMatrixNeedSoldierID. The order matters, because the total
 * is summed before any share is taken from the row's table.
 */
#include "formations/FormationTroopsRow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/helper/TextFormat.h"
#include "formations/FormationArithmetic.h"
#include "formations/FormationSoldierTables.h"
#include "formations/FormationSpacing.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace formation_troops_row {

// Every matrix of a soldier row is a pair of units but the last, which is a triangle of three.
constexpr int32_t kUnitsInMatrix = 2;
constexpr int32_t kUnitsInLastMatrix = 3;

}  // namespace formation_troops_row

void FormationTroopsRow::Init(int32_t index, SoldierTable rowSoldierData, int32_t matrixCount,
                              float startRowY, float startRowX, float dire,
                              const UnitRecordsCallback& callback, UnitType unitType) {
  m_rowIndex = index;
  m_rowSoldierData = std::move(rowSoldierData);
  m_startY = startRowY;
  m_startX = startRowX;
  // Matrices of an earlier Init go first, so a row that is laid out again does not collect them.
  m_troopMatrices.clear();
  // Rows step towards -z: with startRowY 10 and a row spacing of 1.5, row 2 lies at 7.
  m_rowY = startRowY - FormationSpacing::For(unitType).row * static_cast<float>(index);

  // The hero row returns before the soldier total and matrix count are set, so both keep their
  // previous values.
  if (index == TroopsUnitData::LeaderHeroRow) {
    // One unit per table entry, whatever its count; the matrix is a local and ends with this
    // block.
    FormationTroopsMatrix heroes(0);
    heroes.Init(0, index, m_rowY, m_startX, static_cast<int32_t>(m_rowSoldierData.size()),
                m_rowSoldierData, callback, dire, unitType);
    return;
  }

  m_rowSoldierNum = formation_soldier_tables::SumOfCounts(m_rowSoldierData);
  // A count of zero or less still gives one matrix.
  m_maxRowMatrixNum = std::max(1, matrixCount);
  const int32_t share = formation_arithmetic::DivideOrZero(m_rowSoldierNum, m_maxRowMatrixNum);
  m_troopMatrices.reserve(static_cast<std::size_t>(m_maxRowMatrixNum));
  for (int32_t i = 0; i < m_maxRowMatrixNum; ++i) {
    auto matrix = std::make_shared<FormationTroopsMatrix>(i + 1);
    // Three matrices get 2, 2 and 3 units; a lone matrix is also the last and gets 3.
    const int32_t units = i == m_maxRowMatrixNum - 1 ? formation_troops_row::kUnitsInLastMatrix
                                                     : formation_troops_row::kUnitsInMatrix;
    matrix->Init(i, index, m_rowY, m_startX, units, GetMatrixNeedSoldierID(share), callback, dire,
                 unitType);
    m_troopMatrices.push_back(std::move(matrix));
  }
}

FormationTroopsRow::SoldierTable FormationTroopsRow::GetMatrixNeedSoldierID(
    int32_t oneMatrixSoldierNum) {
  return formation_soldier_tables::TakeInOrder(oneMatrixSoldierNum, m_rowSoldierData);
}

// The numbers and positions stay, so DebugInfo afterwards still prints its first line but no
// soldier lines.
void FormationTroopsRow::Destroy() {
  m_rowSoldierData.Clear();
  m_troopMatrices.clear();
}

void FormationTroopsRow::DebugInfo() const {
  engine::Debug::LogWarning(
      "` " + Format("Row-m_rowIndex:{0},m_maxRowMatrixNum:{1},m_rowSoldierNum:{2},m_startY:{3},"
                    "m_startX:{4},m_rowY:{5}",
                    m_rowIndex, m_maxRowMatrixNum, m_rowSoldierNum, m_startY, m_startX, m_rowY));
  for (const auto& [soldierId, count] : m_rowSoldierData) {
    engine::Debug::LogWarning("ToDebugInfo  sid:" + std::to_string(soldierId) +
                              " - s num:" + std::to_string(count));
  }
}

}  // namespace orvessa
