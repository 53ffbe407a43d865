/*
 * Sorts march status numbers into moving, fighting and in-building sets, snaps headings to eight
 * directions, and turns relations into unit colours, path colours and path types. The queries by
 * march id first fetch the march's data through FindTroopsData and then apply a rule that also
 * accepts null, so an unknown id gets a default instead of an error. SetPathColor may change the
 * relation stored in that data, which alters what the path queries answer afterwards. The table of
 * unit colours is built on its first use and kept.
 */
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/settings/CorvaneExtensions.h"
#include "formations/EnumTexOrientation.h"
#include "formations/PathTypeOfRelation.h"
#include "formations/TexSheetOrientation.h"
#include "marches/MapArmyStatus.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/Truncation.h"

namespace orvessa {

namespace troops_rules {

// Being constexpr, this can serve in case labels, so the switches below work on the plain number
// and a status outside the enum simply reaches the default.
constexpr int32_t Code(MapArmyStatus status) {
  return static_cast<int32_t>(status);
}

// The eight orientations in ascending degrees (NUM is none).
constexpr EnumTexOrientation kOrientations[] = {
    EnumTexOrientation::Upper,    EnumTexOrientation::UpperRight, EnumTexOrientation::Right,
    EnumTexOrientation::LowRight, EnumTexOrientation::Low,        EnumTexOrientation::LowLeft,
    EnumTexOrientation::Left,     EnumTexOrientation::UpperLeft,
};
// DireToOrientation relies on an orientation code divided by the step being its index in
// kOrientations: 135 / 45 = 3.
constexpr int32_t kOrientationCount = 8;
constexpr int32_t kOrientationStep = 45;
// Half a step, added before truncating, makes the division round to the nearest direction instead
// of down.
constexpr float kHalfStep = 22.5f;

// The unit colour of the player's own side and of allies.
constexpr const char* kFriendlyUnitColor = "#0587FF";

}  // namespace troops_rules

bool TroopsMgr::IsMoveStatus(int32_t status) {
  using troops_rules::Code;
  switch (status) {
    case Code(MapArmyStatus::ARMY_MOVE):
    case Code(MapArmyStatus::ARMY_DEAD):
    case Code(MapArmyStatus::ARMY_MOVE_BATTLE):
    case Code(MapArmyStatus::ARMY_MOVE_RALLY_GO):
    case Code(MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK):
    case Code(MapArmyStatus::ARMY_MOVE_RALLY_BATTLE):
    case Code(MapArmyStatus::INVESTIGATE_FOG):
    case Code(MapArmyStatus::INVESTIGATE_BUILD):
    case Code(MapArmyStatus::TRUCK_TRANSPORT):
    case Code(MapArmyStatus::INVESTIGATE_EXPLOR):
      return true;
    default:
      return false;
  }
}

// Overlaps with IsMoveStatus: ARMY_MOVE_BATTLE and ARMY_MOVE_RALLY_BATTLE are in both sets, so the
// two answers do not exclude each other.
bool TroopsMgr::IsBattleStatus(int32_t status) {
  using troops_rules::Code;
  switch (status) {
    case Code(MapArmyStatus::ARMY_STAY_BATTLE):
    case Code(MapArmyStatus::ARMY_MOVE_BATTLE):
    case Code(MapArmyStatus::ARMY_MOVE_RALLY_BATTLE):
      return true;
    default:
      return false;
  }
}

// The battle statuses listed here, such as ARMY_COLLECT_BATTLE, are not in IsBattleStatus; code
// that needs every kind of fight has to ask for them separately.
bool TroopsMgr::IsTroopInBuild(int32_t status) const {
  using troops_rules::Code;
  switch (status) {
    case Code(MapArmyStatus::TRUCK_IN_HOME_BUILD):
    case Code(MapArmyStatus::ARMY_REINFORCE):
    case Code(MapArmyStatus::ARMY_REINFORCE_BATTLE):
    case Code(MapArmyStatus::ARMY_COLLECT):
    case Code(MapArmyStatus::ARMY_COLLECT_BATTLE):
    case Code(MapArmyStatus::ARMY_RALLY):
    case Code(MapArmyStatus::ARMY_REINFORCE_BUILDING):
    case Code(MapArmyStatus::ARMY_REINFORCE_BUILDING_BATTLE):
    case Code(MapArmyStatus::ARMY_RALLY_WAIT):
    case Code(MapArmyStatus::INVESTIGATE_IN_BUILD):
    case Code(MapArmyStatus::TRUCK_IN_BUILD):
    case Code(MapArmyStatus::INVESTIGATE_IN_CAVE):
      return true;
    default:
      return false;
  }
}

int32_t TroopsMgr::GetOrientationByIndex(int32_t index) const {
  if (index < 0 || index >= troops_rules::kOrientationCount) return -1;
  return static_cast<int32_t>(troops_rules::kOrientations[index]);
}

// The inverse of GetOrientationByIndex. It matches exact codes and does no rounding, so a value
// between two directions gives -1.
int32_t TroopsMgr::GetOrientationIndexByOrientation(int32_t ori) const {
  for (int32_t k = 0; k < troops_rules::kOrientationCount; ++k) {
    if (static_cast<int32_t>(troops_rules::kOrientations[k]) == ori) return k;
  }
  return -1;
}

// With isOri the value is an orientation code, otherwise an index from 0 to 7.
bool TroopsMgr::IsValidOrientation(int32_t value, bool isOri) const {
  if (isOri) return GetOrientationIndexByOrientation(value) != -1;
  return value >= 0 && value < troops_rules::kOrientationCount;
}

// fmod keeps the sign of its input, hence the added turn: -90 becomes 270, then 292 after the half
// step, and 292 / 45 * 45 is 270. A heading of 10 gives 0, while one of 350 becomes 372 and gives
// 360, so the results run from 0 to 360 inclusive.
int32_t TroopsMgr::ConvertToDirection(float direction) {
  float degrees = std::fmod(direction, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  const int32_t rounded = TruncateToInt32(degrees + troops_rules::kHalfStep);
  return rounded / troops_rules::kOrientationStep * troops_rules::kOrientationStep;
}

// A negative orientation is returned unchanged in both modes, because dividing it could turn a
// failure into index 0. Otherwise 90 gives 90 with isOri and index 2 without.
int32_t TroopsMgr::DireToOrientation(float rotate, bool isOri) const {
  const int32_t orientation = TexOrientationOfDirection(rotate);
  if (isOri || orientation < 0) return orientation;
  return orientation / troops_rules::kOrientationStep;
}

int32_t TroopsMgr::DireToPlayAnimOrientation(float rotate) const {
  return TexPlayOrientationOfDirection(rotate);
}

float TroopsMgr::GetCoordAgle(const engine::Vector3& srcPosition,
                              const engine::Vector3& targetPosition) {
  return TroopsRunningHelper::GetAngleByVec3(srcPosition, targetPosition);
}

// Filled on the first call. Relations 1 and 2 share the friendly colour, with plain blue as
// fallback if the hex text does not parse; a relation not in the table is red.
engine::Color TroopsMgr::GetSpriteSheetColorByRelation(int32_t relation) {
  if (!troopsColorDict) {
    const engine::Color friendly =
        engine::Color::FromHex(troops_rules::kFriendlyUnitColor).value_or(engine::Color::Blue());
    troopsColorDict = std::map<int32_t, engine::Color>{
        {0, engine::Color::Red()},
        {1, friendly},
        {2, friendly},
        {3, engine::Color::Red()},
        {4, engine::Color::Red()},
        {5, engine::Color(0.588f, 0.357f, 0.247f, 1.0f)},
    };
  }
  const auto found = troopsColorDict->find(relation);
  return found != troopsColorDict->end() ? found->second : engine::Color::Red();
}

engine::Color TroopsMgr::GetTroopsPathColor(int64_t id) const {
  return PathColorOfData(FindTroopsData(id));
}

PathfindingMgr::PathType TroopsMgr::GetTroopsPathType(int64_t id) const {
  return PathTypeOfData(FindTroopsData(id));
}

void TroopsMgr::SetPathColor(int64_t id, const engine::Color& color, int32_t newRelation) {
  SetPathColorOfData(FindTroopsData(id), id, color, newRelation);
}

// The grade is the last decimal digit: 1203 gives 3. An id of a single digit has no grade and
// gives -1.
int32_t TroopsMgr::GetTroopsGradeByTroopsID(int32_t id) const {
  const std::string text = std::to_string(id);
  if (text.size() < 2) return -1;
  return CorvaneExtensions::ToInt32(std::string_view(text).substr(text.size() - 1));
}

// The pointer is borrowed from the march, and the local shared_ptr ends here, so use it at once
// and do not store it.
MapBiologyData* TroopsMgr::FindTroopsData(int64_t id) {
  const TroopsMgr* manager = Instance();
  const std::shared_ptr<TroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  return march ? march->mapBiologyData.get() : nullptr;
}

// Missing data counts as relation -1 and gives white. These are not the unit colours: relation 1
// is green and 2 is blue here.
engine::Color TroopsMgr::PathColorOfData(const MapBiologyData* data) {
  switch (data ? data->relation : -1) {
    case 1:
      return engine::Color::Green();
    case 2:
      return engine::Color::Blue();
    case 3:
      return engine::Color::Red();
    default:
      return engine::Color::White();
  }
}

PathfindingMgr::PathType TroopsMgr::PathTypeOfData(const MapBiologyData* data) {
  return PathTypeOfRelation(data ? data->relation : -1);
}

// A newRelation of -1 keeps the stored relation. Without data the colour is not passed to
// PathfindingMgr either.
void TroopsMgr::SetPathColorOfData(MapBiologyData* data, int64_t id, const engine::Color& color,
                                   int32_t newRelation) {
  if (!data) return;
  if (newRelation != -1) data->relation = newRelation;
  PathfindingMgr::SetPathColor(id, color);
}

}  // namespace orvessa
