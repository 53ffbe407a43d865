/*
 * Keeps the soldier bookkeeping of one placement record: a shared map of counts per soldier id,
 * with soldierNum as the stored total. Removal edits the map and then recomputes the total, and
 * the membership test relies on both, so code that changes the map directly has to call
 * UpdateSoldierNum afterwards. Emptying drops the map, after which lookups and removals find
 * nothing.
 */
#include "marches/TroopsUnitData.h"

#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

// soldierNum is taken as given here, not summed from the map.
TroopsUnitData::TroopsUnitData(int32_t row, int32_t column, int32_t viewSoldierID,
                               int32_t profession, int32_t soldierNum,
                               const engine::Vector3& position, float dire,
                               const engine::Vector3& initPosition, bool isSub,
                               std::shared_ptr<SoldierMap> soldiers, int32_t index)
    : row(row),
      column(column),
      viewSoldierID(viewSoldierID),
      soldierNum(soldierNum),
      soldiers(soldiers ? std::move(soldiers) : std::make_shared<SoldierMap>()),
      profession(profession),
      dire(dire),
      position(position),
      initPosition(initPosition),
      isSub(isSub),
      index(index) {}

void TroopsUnitData::SetMatrixIndex(int32_t value) {
  matrixIndex = value;
}

bool TroopsUnitData::HasSoldier(int32_t soldierId) const {
  // A total of 0 or -1 answers false even when the map holds the id.
  return soldiers && soldierNum > 0 && soldiers->Contains(soldierId);
}

int32_t TroopsUnitData::RemoveSoldier(int32_t soldierId, int32_t num) {
  if (!HasSoldier(soldierId)) return 0;
  int32_t* count = soldiers->Find(soldierId);
  // With 10 held, removing 4 leaves 6 and answers 0, removing 10 drops the entry and answers 0,
  // and removing 15 drops it and answers 5.
  if (num < *count) {
    *count -= num;
    UpdateSoldierNum();
    return 0;
  }
  // Copied first, because `count` points into the entry that RemoveAt takes out.
  const int32_t removed = *count;
  for (std::size_t i = 0; i < soldiers->size(); ++i) {
    if (soldiers->At(i).first != soldierId) continue;
    soldiers->RemoveAt(i);
    break;
  }
  UpdateSoldierNum();
  return num - removed;
}

void TroopsUnitData::UpdateSoldierNum() {
  int32_t sum = 0;
  if (soldiers) {
    for (const auto& [id, count] : *soldiers) sum += count;
  }
  soldierNum = sum;
}

void TroopsUnitData::ToEmpty() {
  // matrixIndex, formationIndex, followType and the monster fields keep their values.
  viewSoldierID = -1;
  soldierNum = -1;
  // Releases this record's hold only; another owner of the map still has it.
  soldiers = nullptr;
  isSub = false;
  dire = 0.0f;
  position = engine::Vector3::Zero();
  initPosition = engine::Vector3::Zero();
  profession = -1;
  row = -1;
  column = -1;
  index = -1;
}

std::string TroopsUnitData::ToString() const {
  if (soldiers) {
    for (const auto& [id, count] : *soldiers) {
      engine::Debug::LogError(Format("@! sid:{0} - num:{1}", id, count));
    }
  }
  return Format(
      "UnitData row:{0}, column:{1}, viewSoldierID:{2}, profession:{3}, soldierNum:{4}, "
      "position:{5}, dire:{6}, initPosition:{7}, followType:{8}, index:{9}",
      row, column, viewSoldierID, profession, soldierNum, position, dire, initPosition,
      static_cast<int32_t>(followType), index);
}

}  // namespace orvessa
