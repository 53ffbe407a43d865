#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "formations/FormationTroopsMatrix.h"
#include "marches/TroopsUnitData.h"
#include "marches/UnitType.h"

namespace orvessa {

// One row of a march formation during a build: the hero row (number 0, one hero matrix) or a
// soldier row of one or more matrices side by side, each taking an equal share of the row's
// soldiers. Lives for one build; shared with the scripts.
class FormationTroopsRow {
 public:
  using SoldierTable = TroopsUnitData::SoldierMap;
  using UnitRecordsCallback = FormationTroopsMatrix::UnitRecordsCallback;

  FormationTroopsRow() = default;

  // Places the row at z = startRowY - row spacing x index and lays out its matrices, the first
  // centred at startRowX and each further one a matrix spacing to the right; each matrix hands
  // its records to `callback`. Row 0 lays out the heroes of its table in one matrix that the
  // row does not keep.
  void Init(int32_t index, SoldierTable rowSoldierData, int32_t matrixCount, float startRowY,
            float startRowX, float dire, const UnitRecordsCallback& callback, UnitType unitType);
  // Takes the soldiers of one matrix from the row's table, its ids in order.
  SoldierTable GetMatrixNeedSoldierID(int32_t oneMatrixSoldierNum);
  // Drops the row's soldier table and matrices.
  void Destroy();
  // One warning "` Row-m_rowIndex:{0},m_maxRowMatrixNum:{1},m_rowSoldierNum:{2},m_startY:{3},
  // m_startX:{4},m_rowY:{5}", then one "ToDebugInfo  sid:<id> - s num:<count>" per soldier id.
  void DebugInfo() const;

  // The matrices of a soldier row; 2 until Init sets it (the hero row keeps it).
  int32_t m_maxRowMatrixNum = 2;
  int32_t m_rowIndex = 0;
  int32_t m_rowSoldierNum = 0;
  SoldierTable m_rowSoldierData;
  float m_startY = 0.0f;
  float m_startX = 0.0f;
  float m_rowY = 0.0f;
  std::vector<std::shared_ptr<FormationTroopsMatrix>> m_troopMatrices;
};

}  // namespace orvessa
