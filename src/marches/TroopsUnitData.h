#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "marches/TroopsData.h"
#include "marches/UnitFollowType.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The placement record of one drawn unit, produced by the layout builders: where the unit stands
// in its formation, which figure it shows and which soldiers it stands for. Shared between the
// builder, the unit and the scripts. Main thread only.
class TroopsUnitData {
 public:
  using SoldierMap = TroopsData::SoldierMap;

  // The row of the leading hero; never changed.
  static constexpr int32_t LeaderHeroRow = 0;

  TroopsUnitData() = default;
  // A missing `soldiers` map becomes a new empty one.
  TroopsUnitData(int32_t row, int32_t column, int32_t viewSoldierID, int32_t profession,
                 int32_t soldierNum, const engine::Vector3& position, float dire,
                 const engine::Vector3& initPosition, bool isSub,
                 std::shared_ptr<SoldierMap> soldiers, int32_t index);

  void SetMatrixIndex(int32_t matrixIndex);
  // True when the unit has a soldier map, stands for soldiers and has the id among them.
  bool HasSoldier(int32_t soldierId) const;
  // Takes `num` soldiers of the id off the unit. Answers the losses the caller still has to
  // place elsewhere: 0 when the unit lacks the id or keeps some of them, otherwise what is left
  // of `num` after the id's whole count was removed.
  int32_t RemoveSoldier(int32_t soldierId, int32_t num);
  // soldierNum = the sum of the counts (0 without a map).
  void UpdateSoldierNum();
  // Forgets the figure, the soldiers and the placement.
  void ToEmpty();
  // Logs one error line per soldier entry, then answers a one-line description.
  std::string ToString() const;

  int32_t row = -1;
  int32_t column = -1;
  int32_t viewSoldierID = 0;
  int32_t soldierNum = -1;
  std::shared_ptr<SoldierMap> soldiers = std::make_shared<SoldierMap>();
  int32_t profession = -1;
  float dire = 0.0f;
  engine::Vector3 position;
  engine::Vector3 initPosition;
  // Reserved: nothing sets or reads them.
  float turnActionRate = 0.0f;
  float moveSpeed = 0.0f;
  bool isSub = false;
  int32_t index = -1;
  int32_t formationIndex = -1;
  int32_t matrixIndex = -1;
  UnitFollowType followType = UnitFollowType::None;
  float monster_row = 0.0f;
  float monster_col = 0.0f;
  engine::Vector3 monster_lod0_localPosition;
  engine::Vector3 monster_lod1_localPosition;
  bool monster_lod1Active = true;
  bool isMonsterUnit = false;
};

}  // namespace orvessa
