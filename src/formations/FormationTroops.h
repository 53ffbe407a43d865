#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Internal.h"
#include "formations/FormationTroopsParams.h"
#include "formations/StructFormationData.h"
#include "formations/TroopMatrixCfg.h"
#include "marches/OrderedIdMap.h"
#include "marches/TroopsData.h"
#include "marches/TroopsUnitData.h"
#include "marches/UnitType.h"

namespace lua {
class LuaTable;
}

namespace orvessa {

class TroopsItem;

// The march formation builder: turns a march's heroes and soldiers into the records of its drawn
// units. A hero row leads; behind it each profession takes its rows (Cavalry, Infantry, Archer,
// StoneThrower, Pikeman), each row one or more soldier matrices side by side, each matrix a
// triangle of two or three units. The soldier-matrix table and the limits decide the rows and
// matrices; the spacings place them. Both are process-wide statics the scripts load; a build
// keeps nothing else. One object, made on first use; main thread only.
class FormationTroops {
 public:
  using UnitRecords = std::vector<std::shared_ptr<TroopsUnitData>>;
  using Blocks = std::vector<std::shared_ptr<StructFormationData>>;

  static FormationTroops& Instance();

  // The unit records of the march, a new list: the heroes first, then the soldier rows from
  // front to back, each row's matrices from left to right, each matrix's units in order. A
  // Guide march is laid out as a Troop, a Dungeon march with the dungeon spacings and limits.
  // Empty without march data; `isInit` changes nothing. The march's soldier map is not changed.
  UnitRecords Embattle(const TroopsItem& troopsItem, bool isInit, UnitType unitType);
  // Fits the blocks to the kind's row limit when their rows exceed it: each block gets a share
  // of the limit by its soldiers, the shares are evened toward the limit one row at a time (at
  // most 11 each way), then each block takes its share of rows. Answers the same list. A list
  // holding one troop type twice is left as it is, with a warning.
  Blocks& CalculateFormationAllocation(Blocks& structFormationDatas, bool isMass,
                                       UnitType unitType);

  // Appends the rows of the table's "soldierMatrixRelation" sequence to the soldier-matrix
  // table, then sets every value below from the key of its name (0 when absent) and the
  // per-row caps from the column limits. Nothing without a table.
  static void InitRowMatrixNumConfig(const lua::LuaTable& luaTable);
  // Takes each of "RowInterval", "MatrixInterval", "MatrixInterval_hero",
  // "UnitToMatrixCenterInterval_x" and "UnitToMatrixCenterInterval_y" that is above 0; when one
  // was, every ready march is laid out again. Nothing without a table.
  static void SetDynamicParams(const lua::LuaTable& luaTable);
  // The first table row for the profession whose range holds the count (the table's own
  // object), or null.
  static std::shared_ptr<TroopMatrixCfg> GetTroopMatrixCfgConfig(int32_t prof,
                                                                 int32_t soldierTotalNum);
  // The most matrices a soldier row shows: 3 in a dungeon, else the mass or the ordinary cap.
  static int32_t GetOneMaxtrixMaxNum(UnitType unitType, bool isTroopTypeForFormation);

  // The spacings (world units), offsets and limits; loaded by the scripts, read-only to them.
  ORVESSA_PROPERTY static float RowInterval() { return P().RowInterval; }
  ORVESSA_PROPERTY static float MatrixInterval() { return P().MatrixInterval; }
  ORVESSA_PROPERTY static float UnitToMatrixCenterInterval_x() {
    return P().UnitToMatrixCenterInterval_x;
  }
  ORVESSA_PROPERTY static float UnitToMatrixCenterInterval_y() {
    return P().UnitToMatrixCenterInterval_y;
  }
  ORVESSA_PROPERTY static float RowInterval_hero() { return P().RowInterval_hero; }
  ORVESSA_PROPERTY static float MatrixInterval_hero() { return P().MatrixInterval_hero; }
  ORVESSA_PROPERTY static float UnitToMatrixCenterInterval_x_hero() {
    return P().UnitToMatrixCenterInterval_x_hero;
  }
  ORVESSA_PROPERTY static float UnitToMatrixCenterInterval_y_hero() {
    return P().UnitToMatrixCenterInterval_y_hero;
  }
  ORVESSA_PROPERTY static float UnitToMatrixCenterInterval_x_flagman() {
    return P().UnitToMatrixCenterInterval_x_flagman;
  }
  ORVESSA_PROPERTY static float UnitToMatrixCenterInterval_y_flagman() {
    return P().UnitToMatrixCenterInterval_y_flagman;
  }
  ORVESSA_PROPERTY static int32_t CommonMarchFormationColumnUpperLimit() {
    return P().CommonMarchFormationColumnUpperLimit;
  }
  ORVESSA_PROPERTY static int32_t CommonMarchFormationRowUpperLimit() {
    return P().CommonMarchFormationRowUpperLimit;
  }
  ORVESSA_PROPERTY static int32_t CommonMarchFormationColumnUpperLimit_Mass() {
    return P().CommonMarchFormationColumnUpperLimit_Mass;
  }
  ORVESSA_PROPERTY static int32_t CommonMarchFormationRowUpperLimit_Mass() {
    return P().CommonMarchFormationRowUpperLimit_Mass;
  }
  ORVESSA_PROPERTY static float ViceHeroOffsetX() { return P().ViceHeroOffsetX; }
  ORVESSA_PROPERTY static float ViceHeroOffsetY() { return P().ViceHeroOffsetY; }
  ORVESSA_PROPERTY static float DungeonRowInterval() { return P().DungeonRowInterval; }
  ORVESSA_PROPERTY static float DungeonMatrixInterval() { return P().DungeonMatrixInterval; }
  ORVESSA_PROPERTY static float DungeonUnitToMatrixCenterInterval_x() {
    return P().DungeonUnitToMatrixCenterInterval_x;
  }
  ORVESSA_PROPERTY static float DungeonUnitToMatrixCenterInterval_y() {
    return P().DungeonUnitToMatrixCenterInterval_y;
  }
  ORVESSA_PROPERTY static float DungeonRowInterval_hero() { return P().DungeonRowInterval_hero; }
  ORVESSA_PROPERTY static float DungeonMatrixInterval_hero() {
    return P().DungeonMatrixInterval_hero;
  }
  ORVESSA_PROPERTY static float DungeonUnitToMatrixCenterInterval_x_hero() {
    return P().DungeonUnitToMatrixCenterInterval_x_hero;
  }
  ORVESSA_PROPERTY static float DungeonUnitToMatrixCenterInterval_y_hero() {
    return P().DungeonUnitToMatrixCenterInterval_y_hero;
  }
  ORVESSA_PROPERTY static float DungeonUnitToMatrixCenterInterval_x_flagman() {
    return P().DungeonUnitToMatrixCenterInterval_x_flagman;
  }
  ORVESSA_PROPERTY static float DungeonUnitToMatrixCenterInterval_y_flagman() {
    return P().DungeonUnitToMatrixCenterInterval_y_flagman;
  }
  ORVESSA_PROPERTY static int32_t DungeonCommonMarchFormationColumnUpperLimit() {
    return P().DungeonCommonMarchFormationColumnUpperLimit;
  }
  ORVESSA_PROPERTY static int32_t DungeonCommonMarchFormationRowUpperLimit() {
    return P().DungeonCommonMarchFormationRowUpperLimit;
  }

  // Test hook: the defaults again and an empty soldier-matrix table.
  static void ResetStatics();

 private:
  // A build's own copy of the march's soldier map: profession -> (soldier id -> count).
  using WorkingArmy = OrderedIdMap<TroopsUnitData::SoldierMap>;

  static const FormationTroopsParams& P() { return FormationTroopsParams::Current(); }

  // The soldiers of a profession in an army.
  static int32_t GetOneProfessionTotal(int32_t profession, const WorkingArmy& armys);
  // Draws num soldiers of a profession out of the army, from its last soldier id back; every id
  // of the profession is listed, with 0 for those nothing was taken from.
  static TroopsUnitData::SoldierMap GetSoldier(int32_t profession, int32_t num, WorkingArmy& armys);
  // The rows of all blocks together.
  static int64_t GetAllNeedRow(const Blocks& blocks);
};

}  // namespace orvessa
