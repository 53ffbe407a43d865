/*
 * Maps a march status to one of two sound ids and sends the scripts an event when that sound
 * starts or stops. OnStatusChanged, SetActive and Destroy go through CheckStopOld and CheckPlayNew
 * to Stop and Play, where one flag per sound filters out repeats. The stored status tells
 * CheckStopOld what to stop, so it may be overwritten only after the old sound is dealt with. The
 * flags belong to the single helper: two marches that fight at once send an event each.
 */
#include "marches/TroopsSoundHelper.h"

#include <memory>
#include <string>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace troops_sound {

constexpr int32_t kMoveSound = 5003;
constexpr int32_t kBattleSound = 5004;

// The sound of a status: the march sound, the battle sound, or 0 for none.
int32_t SoundOf(MapArmyStatus status) {
  switch (status) {
    case MapArmyStatus::ARMY_MOVE:
    case MapArmyStatus::ARMY_DEAD:
    case MapArmyStatus::ARMY_MOVE_RALLY_GO:
    case MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK:
      return kMoveSound;
    case MapArmyStatus::ARMY_STAY_BATTLE:
    case MapArmyStatus::ARMY_MOVE_BATTLE:
    case MapArmyStatus::ARMY_REINFORCE_BATTLE:
    case MapArmyStatus::ARMY_COLLECT_BATTLE:
    case MapArmyStatus::ARMY_MOVE_RALLY_BATTLE:
    case MapArmyStatus::ARMY_REINFORCE_BUILDING_BATTLE:
      return kBattleSound;
    default:
      // 0 doubles as false, which lets CheckStopOld and CheckPlayNew test the result right in
      // their if.
      return 0;
  }
}

// The status's name for the log; a value shared by several names reads as the first of them,
// a value without a name as its number.
std::string NameOf(MapArmyStatus status) {
  // Without a default, a compiler that checks switches can report an enumerator added later.
  // Enumerators with equal values cannot both be cases, so one name stands for each number.
  switch (status) {
    case MapArmyStatus::None:
      return "None";
    case MapArmyStatus::ARMY_STAY:
      return "ARMY_STAY";
    case MapArmyStatus::TRUCK_IN_HOME_BUILD:
      return "TRUCK_IN_HOME_BUILD";
    case MapArmyStatus::ARMY_MOVE:
      return "ARMY_MOVE";
    case MapArmyStatus::ARMY_DEAD:
      return "ARMY_DEAD";
    case MapArmyStatus::S_REMOVE:
      return "S_REMOVE";
    case MapArmyStatus::ARMY_STAY_BATTLE:
      return "ARMY_STAY_BATTLE";
    case MapArmyStatus::ARMY_MOVE_BATTLE:
      return "ARMY_MOVE_BATTLE";
    case MapArmyStatus::ARMY_REINFORCE:
      return "ARMY_REINFORCE";
    case MapArmyStatus::ARMY_REINFORCE_BATTLE:
      return "ARMY_REINFORCE_BATTLE";
    case MapArmyStatus::ARMY_COLLECT:
      return "ARMY_COLLECT";
    case MapArmyStatus::ARMY_COLLECT_BATTLE:
      return "ARMY_COLLECT_BATTLE";
    case MapArmyStatus::ARMY_BACK:
      return "ARMY_BACK";
    case MapArmyStatus::ARMY_RALLY:
      return "ARMY_RALLY";
    case MapArmyStatus::ARMY_MOVE_RALLY_GO:
      return "ARMY_MOVE_RALLY_GO";
    case MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK:
      return "ARMY_MOVE_RALLY_GOATTACK";
    case MapArmyStatus::ARMY_MOVE_RALLY_BATTLE:
      return "ARMY_MOVE_RALLY_BATTLE";
    case MapArmyStatus::ARMY_REINFORCE_BUILDING:
      return "ARMY_REINFORCE_BUILDING";
    case MapArmyStatus::ARMY_REINFORCE_BUILDING_BATTLE:
      return "ARMY_REINFORCE_BUILDING_BATTLE";
    case MapArmyStatus::ARMY_RALLY_WAIT:
      return "ARMY_RALLY_WAIT";
    case MapArmyStatus::INVESTIGATE_FOG:
      return "INVESTIGATE_FOG";
    case MapArmyStatus::INVESTIGATE_BUILD:
      return "INVESTIGATE_BUILD";
    case MapArmyStatus::INVESTIGATE_IN_BUILD:
      return "INVESTIGATE_IN_BUILD";
    case MapArmyStatus::TRUCK_TRANSPORT:
      return "TRUCK_TRANSPORT";
    case MapArmyStatus::TRUCK_IN_BUILD:
      return "TRUCK_IN_BUILD";
    case MapArmyStatus::INVESTIGATE_EXPLOR:
      return "INVESTIGATE_EXPLOR";
    case MapArmyStatus::INVESTIGATE_IN_CAVE:
      return "INVESTIGATE_IN_CAVE";
  }
  return std::to_string(static_cast<int32_t>(status));
}

const char* FlagText(bool flag) {
  return flag ? "True" : "False";
}

}  // namespace troops_sound

const engine::TypeInfo& TroopsSoundHelper::StaticType() {
  // Built on the first call and shared by the later ones, so the type keeps one address.
  static const engine::TypeInfo type("TroopsSoundHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsSoundHelper>(); });
  return type;
}

void TroopsSoundHelper::Play(int32_t id) {
  // Logged before the flags change, so the line shows the state that the request met.
  engine::Debug::LogError("~~~ Play:" + std::to_string(id) +
                          " - MoveFlag:" + troops_sound::FlagText(MoveFlag) +
                          " - BattleFlag:" + troops_sound::FlagText(BattleFlag));
  if (id == troops_sound::kBattleSound) {
    // Counted before the flag is tested: two Play(5004) in a row leave BattleSoundTimer at 2 but
    // send one event. An id other than the two has no flag and sends its event on each call.
    ++BattleSoundTimer;
    if (BattleFlag) return;
    BattleFlag = true;
  } else if (id == troops_sound::kMoveSound) {
    ++MoveSoundTimer;
    if (MoveFlag) return;
    MoveFlag = true;
  }
  KEGUITools::EmitEvent("CS.EVI.TroopsSound.Play", lua::Value(id));
}

// One Stop ends a sound however often Play was asked for it, since the flag and not the counter
// decides; the counters are not lowered here. After Play, Play, Stop a further Stop of that sound
// sends nothing.
void TroopsSoundHelper::Stop(int32_t id) {
  engine::Debug::LogError("~~~ Stop:" + std::to_string(id));
  if (id == troops_sound::kBattleSound) {
    if (!BattleFlag) return;
    BattleFlag = false;
  } else if (id == troops_sound::kMoveSound) {
    if (!MoveFlag) return;
    MoveFlag = false;
  }
  KEGUITools::EmitEvent("CS.EVI.TroopsSound.Stop", lua::Value(id));
}

void TroopsSoundHelper::CheckStopOld() {
  if (const int32_t sound = troops_sound::SoundOf(status)) Stop(sound);
}

void TroopsSoundHelper::CheckPlayNew(MapArmyStatus newStatus) {
  if (const int32_t sound = troops_sound::SoundOf(newStatus)) Play(sound);
}

void TroopsSoundHelper::OnStatusChanged(MapArmyStatus newStatus) {
  // Without this return a repeated status would stop its own sound and start it again.
  if (newStatus == status) return;
  // The stop reads the old status, so it comes before the assignment below. From ARMY_MOVE to
  // ARMY_MOVE_BATTLE the scripts get Stop 5003, then Play 5004; from ARMY_MOVE to
  // ARMY_MOVE_RALLY_GO they get Stop and Play of the same 5003.
  CheckStopOld();
  CheckPlayNew(newStatus);
  status = newStatus;
}

void TroopsSoundHelper::SetActive(bool bActive, MapArmyStatus newStatus) {
  engine::Debug::LogError(std::string("~~~ SetActive:") + troops_sound::FlagText(bActive) +
                          " - newStatus:" + troops_sound::NameOf(newStatus));
  if (bActive) {
    CheckPlayNew(newStatus);
    status = newStatus;
  } else {
    // newStatus is only logged on this path; the sound to stop comes from the stored status.
    CheckStopOld();
  }
}

void TroopsSoundHelper::Destroy() {
  CheckStopOld();
  // None has no sound, so a second Destroy sends no further event.
  status = MapArmyStatus::None;
}

}  // namespace orvessa
