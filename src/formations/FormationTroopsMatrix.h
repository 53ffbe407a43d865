#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "marches/TroopsUnitData.h"
#include "marches/UnitType.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

struct FormationSpacing;

// One matrix of a formation row during a build: the heroes of the hero row, or a triangle of two
// or three soldier units (one in front of the centre, two behind it to the sides). It makes the
// unit records of its soldiers and hands them on. Lives for one build; shared with the scripts.
class FormationTroopsMatrix {
 public:
  using SoldierTable = TroopsUnitData::SoldierMap;
  using UnitRecords = std::vector<std::shared_ptr<TroopsUnitData>>;
  // Receives a matrix's records once they are made.
  using UnitRecordsCallback = std::function<void(const UnitRecords&)>;

  FormationTroopsMatrix() = default;
  explicit FormationTroopsMatrix(int32_t matrixIndex);

  // Places the matrix (its centre at x = matrix spacing x index + startX, z = rowY), makes one
  // record per hero of its table (row 0) or per unit (other rows), then calls `callback` with
  // them. A soldier matrix puts its table in descending order of soldier id and gives each unit
  // an equal share, at least 1.
  void Init(int32_t index, int32_t row, float rowY, float startX, int32_t unitCount,
            SoldierTable soldiers, const UnitRecordsCallback& callback, float dire,
            UnitType unitType);
  // Takes the soldiers of one unit from the matrix's table, its ids in order.
  SoldierTable GetUnitSoliders(int32_t oneUnitSoldierNum);
  // The largest soldier id of the table, entries of count 0 included; -1 for an empty table.
  int32_t GetUnitViewSoliderID(const SoldierTable& unitSoldiers) const;
  // The local point turned to the heading (degrees clockwise from +z); its height is dropped.
  engine::Vector3 GetNewPosition(float dire, const engine::Vector3& cp) const;
  // One warning "` matrix-index:{0},row:{1},rowY:{2},startX:{3},matrixX:{4},unitCount:{5}".
  void DebugInfo() const;

  int32_t index = 0;
  int32_t row = 0;
  float rowY = 0.0f;
  float startX = 0.0f;
  float matrixX = 0.0f;
  int32_t unitCount = 0;
  // The place in the row counted from 1; 0 for the hero matrix.
  int32_t matrixIndex = 0;
  SoldierTable soldiers;
  UnitRecords troopUnitDatas;

 private:
  void PlaceHeroes(const FormationSpacing& spacing, float dire);
  void PlaceSoldiers(const FormationSpacing& spacing, float dire);
};

}  // namespace orvessa
