#pragma once

#include <string>

// The marches lay their units out with the formation builder, which shows a profession only when
// the soldier-matrix table has a row for it. The tests load their rows through the scripts, as a
// game does, with every spacing and limit at its default (a load sets an absent one to 0).
namespace formation_table_support {

// The 28 spacings and limits the table carries, as a Lua list of their names in load order.
inline constexpr const char* kParameterNames =
    "'RowInterval', 'MatrixInterval', 'UnitToMatrixCenterInterval_x',"
    " 'UnitToMatrixCenterInterval_y', 'RowInterval_hero', 'MatrixInterval_hero',"
    " 'UnitToMatrixCenterInterval_x_hero', 'UnitToMatrixCenterInterval_y_hero',"
    " 'UnitToMatrixCenterInterval_x_flagman', 'UnitToMatrixCenterInterval_y_flagman',"
    " 'CommonMarchFormationColumnUpperLimit', 'CommonMarchFormationRowUpperLimit',"
    " 'CommonMarchFormationColumnUpperLimit_Mass', 'CommonMarchFormationRowUpperLimit_Mass',"
    " 'ViceHeroOffsetX', 'ViceHeroOffsetY', 'DungeonRowInterval', 'DungeonMatrixInterval',"
    " 'DungeonUnitToMatrixCenterInterval_x', 'DungeonUnitToMatrixCenterInterval_y',"
    " 'DungeonRowInterval_hero', 'DungeonMatrixInterval_hero',"
    " 'DungeonUnitToMatrixCenterInterval_x_hero', 'DungeonUnitToMatrixCenterInterval_y_hero',"
    " 'DungeonUnitToMatrixCenterInterval_x_flagman', 'DungeonUnitToMatrixCenterInterval_y_flagman',"
    " 'DungeonCommonMarchFormationColumnUpperLimit', 'DungeonCommonMarchFormationRowUpperLimit'";

// A Lua chunk loading the rows (Lua row tables, each followed by a comma) and the defaults,
// changed by `values` (Lua statements on the table `t`: "t.RowInterval = 0").
inline std::string LoadRowsChunk(const std::string& rows, const std::string& values = "") {
  return R"(
    local t = {soldierMatrixRelation = {)" +
         rows + R"(}}
    for _, name in ipairs({)" +
         std::string(kParameterNames) + R"(}) do
      t[name] = FormationTroops[name]
    end
  )" + values +
         R"(
    FormationTroops.InitRowMatrixNumConfig(t)
  )";
}

// A row for a profession: every count from `from` to `to` (-1: no upper bound) shows a fixed
// number of matrices on a number of rows.
inline std::string FixedRow(int type, int from, int to, int matrices, int rows) {
  return "{Type = " + std::to_string(type) + ", RangeDown = " + std::to_string(from) +
         ", RangeUp = " + std::to_string(to) + ", ModMinNum = " + std::to_string(matrices) +
         ", ModMaxNum = " + std::to_string(matrices) + ", NeedRow = " + std::to_string(rows) + "},";
}

}  // namespace formation_table_support
