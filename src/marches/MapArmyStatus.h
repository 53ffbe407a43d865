#pragma once

#include <cstdint>

namespace orvessa {

// The server's status codes of marches, carts and scouts. Several names share one value because
// the three kinds reuse the low codes, so a status is always compared as a whole value, never as
// a set of bits.
enum class MapArmyStatus : int32_t {
  None = -1,
  ARMY_STAY = 1,
  TRUCK_IN_HOME_BUILD = 2,
  INVESTIGATE_IN_HOME_BUILD = 2,
  ARMY_MOVE = 4,
  TRUCK_BACK = 4,
  INVESTIGATE_BACK = 4,
  ARMY_DEAD = 8,
  S_REMOVE = 32,
  ARMY_STAY_BATTLE = 1025,
  ARMY_MOVE_BATTLE = 1028,
  ARMY_REINFORCE = 2050,
  ARMY_REINFORCE_BATTLE = 3074,
  ARMY_COLLECT = 4098,
  ARMY_COLLECT_BATTLE = 5122,
  ARMY_BACK = 10000,
  ARMY_RALLY = 16386,
  ARMY_MOVE_RALLY_GO = 16388,
  ARMY_MOVE_RALLY_GOATTACK = 24580,
  ARMY_MOVE_RALLY_BATTLE = 25604,
  ARMY_REINFORCE_BUILDING = 133122,
  ARMY_REINFORCE_BUILDING_BATTLE = 134146,
  ARMY_RALLY_WAIT = 278530,
  INVESTIGATE_FOG = 2097152,
  INVESTIGATE_BUILD = 4194304,
  INVESTIGATE_IN_BUILD = 4194306,
  TRUCK_TRANSPORT = 8388608,
  TRUCK_IN_BUILD = 8388610,
  INVESTIGATE_EXPLOR = 67108864,
  INVESTIGATE_IN_CAVE = 67108866,
};

// Whether the status is one of the two fights a creature stands or walks in, ARMY_STAY_BATTLE
// or ARMY_MOVE_BATTLE; the other battle codes (reinforcing, collecting, rallying) are not.
constexpr bool IsStayOrMoveBattle(int32_t status) {
  return status == static_cast<int32_t>(MapArmyStatus::ARMY_STAY_BATTLE) ||
         status == static_cast<int32_t>(MapArmyStatus::ARMY_MOVE_BATTLE);
}

}  // namespace orvessa
