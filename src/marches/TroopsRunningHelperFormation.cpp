// The battle places of the drawn units of a march.
#include <algorithm>
#include <memory>

#include "marches/TroopsData.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"

namespace orvessa {

engine::Vector3 TroopsRunningHelper::GetFormationPositionNew(float dire, TroopsUnit* tu,
                                                             int32_t bossCount, int32_t columnNum) {
  tempBattlePositionOffest.x = 0.0f;
  tempBattlePositionOffest.z = 0.0f;
  if (!tu) return engine::Vector3::Zero();
  const std::shared_ptr<TroopsUnitData> data = tu->UnitData();
  if (data->row == 1) {
    // The halving is in whole numbers: with 5 columns, column 3 and up take +0.5. Column 1 with 2
    // bosses gets -1, and with none still -0.5, as the count is raised to at least 1.
    tempBattlePositionOffest.x =
        data->column > columnNum / 2 ? 0.5f : -0.5f * static_cast<float>(std::max(bossCount, 1));
  }
  tempBattlePositionOffest.z = data->row >= 1 ? 1.0f : 0.0f;
  return tu->GetNewPositionByBattle(dire, data->initPosition + tempBattlePositionOffest);
}

engine::Vector3 TroopsRunningHelper::GetFormationPosition(const TroopsData* td, TroopsUnit* tu,
                                                          int32_t columnNum) {
  if (!td || !tu) return engine::Vector3::Zero();
  return GetFormationPositionNew(td->direction, tu, td->GetBossNum(), columnNum);
}

engine::Vector3 TroopsRunningHelper::GetFormationPosition(float dire, TroopsUnit* tu,
                                                          int32_t bossCount, int32_t columnNum) {
  if (!tu) return engine::Vector3::Zero();
  const engine::Vector3 facing = GetFNorm(dire);
  const std::shared_ptr<TroopsUnitData> data = tu->UnitData();
  const engine::Vector3 place = tu->GetNewPosition(dire);
  if (data->row != 1 || !data->isSub) {
    attackOneVec3 = facing;
    return place + facing;
  }
  // This value stands for boss counts outside 0 to 2.
  float side = 1.5f;
  if (bossCount == 0) side = 0.5f;
  if (bossCount == 1) side = 1.5f;
  if (bossCount == 2) side = 1.0f;
  if (data->column <= columnNum / 2) side = -side;
  // GetVerticalDir points right of some headings and left of others; the flip makes a positive
  // `side` mean the right throughout [0, 360). At 45 it gives about (-0.71, 0, 0.71), which is the
  // left, so the sign turns; at 225 the same vector is already the right.
  if ((dire > 0.0f && dire <= 180.0f && dire != 90.0f) || dire == 270.0f) side = -side;
  // Headings 0 and 180 have a facing x of about 0, by which GetVerticalDir would divide, so they
  // take the x axis instead.
  const engine::Vector3 sideways =
      (dire == 0.0f || dire == 180.0f) ? engine::Vector3(1.0f, 0.0f, 0.0f) : GetVerticalDir(facing);
  attackOneVec3 = sideways * side;
  return place + facing + attackOneVec3;
}

}  // namespace orvessa
