#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Internal.h"
#include "formations/TroopMatrixCfg.h"

namespace orvessa {

// The process-wide state of the march formations: the spacings, offsets and limits with their
// defaults, the per-row matrix caps and the soldier-matrix table. The scripts load it through
// FormationTroops and read the values back; every build reads it as it stands. Main thread only.
struct ORVESSA_INTERNAL FormationTroopsParams {
  // One value the loads read and the scripts see, under its own name.
  template <class T>
  struct Entry {
    const char* name;
    T FormationTroopsParams::*field;
  };

  // The state every build reads.
  static FormationTroopsParams& Current();
  // The float values and the whole-number limits, each with its name.
  static std::span<const Entry<float>> Floats();
  static std::span<const Entry<int32_t>> Limits();

  float RowInterval = 1.0f;
  float MatrixInterval = 1.0f;
  float UnitToMatrixCenterInterval_x = 0.5f;
  float UnitToMatrixCenterInterval_y = 0.25f;
  float RowInterval_hero = 1.0f;
  float MatrixInterval_hero = 0.5f;
  float UnitToMatrixCenterInterval_x_hero = 0.5f;
  float UnitToMatrixCenterInterval_y_hero = 0.5f;
  float UnitToMatrixCenterInterval_x_flagman = 1.0f;
  float UnitToMatrixCenterInterval_y_flagman = -0.5f;
  int32_t CommonMarchFormationColumnUpperLimit = 6;
  int32_t CommonMarchFormationRowUpperLimit = 4;
  int32_t CommonMarchFormationColumnUpperLimit_Mass = 8;
  int32_t CommonMarchFormationRowUpperLimit_Mass = 6;
  float ViceHeroOffsetX = 0.5f;
  float ViceHeroOffsetY = 0.5f;
  float DungeonRowInterval = 2.0f;
  float DungeonMatrixInterval = 2.0f;
  float DungeonUnitToMatrixCenterInterval_x = 1.0f;
  float DungeonUnitToMatrixCenterInterval_y = 0.5f;
  float DungeonRowInterval_hero = 2.0f;
  float DungeonMatrixInterval_hero = 1.0f;
  float DungeonUnitToMatrixCenterInterval_x_hero = 1.0f;
  float DungeonUnitToMatrixCenterInterval_y_hero = 1.0f;
  float DungeonUnitToMatrixCenterInterval_x_flagman = 2.0f;
  float DungeonUnitToMatrixCenterInterval_y_flagman = -1.0f;
  int32_t DungeonCommonMarchFormationColumnUpperLimit = 3;
  int32_t DungeonCommonMarchFormationRowUpperLimit = 4;

  // The most matrices a soldier row shows in an ordinary and in a mass march; every table load
  // sets them to the two column limits.
  int32_t m_oneMaxtrixMaxNum = 6;
  int32_t m_oneMaxtrixMaxNum_mass = 8;
  // The soldier-matrix table, in load order; loads append.
  std::vector<std::shared_ptr<TroopMatrixCfg>> m_troopMatrixCfg;
};

}  // namespace orvessa
