#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "formations/FormationTroops.h"
#include "marches/FormationTableSupport.h"
#include "marches/TroopsItemFixture.h"
#include "marches/TroopsItem_lua.h"
#include "world/objects/ProceduralScriptFamily.h"

namespace formation_troops_test {

// One soldier entry of a march: (profession, soldier id, count), in the order the march lists
// them.
using Soldier = std::tuple<int32_t, int32_t, int32_t>;

// A march manager, a script state and the builder's statics at their defaults (before and after
// each test). Marches are made from settable data: heroes, soldiers in the listed order, heading
// and formation type. `Load(rows, values)` loads table rows through the scripts with every
// spacing and limit at its default, changed by `values` (Lua statements on the loaded table
// `t`: "t.RowInterval = 0").
class FormationTroopsFixture : public troops_item_test::TroopsItemFixture {
 protected:
  FormationTroopsFixture() {
    orvessa::FormationTroops::ResetStatics();
    orvessa::procedural_family::JoinProceduralFamily<orvessa::TroopsItem>();
  }
  ~FormationTroopsFixture() override { orvessa::FormationTroops::ResetStatics(); }

  void Load(const std::string& rows, const std::string& values = "") {
    Run(formation_table_support::LoadRowsChunk(rows, values));
  }

  // A table row for a profession: every count from 1 up, a fixed number of matrices and rows.
  static std::string FixedRow(int32_t type, int32_t matrices, int32_t rows) {
    return formation_table_support::FixedRow(type, 1, -1, matrices, rows);
  }

  // A ready march with its data; the soldiers keep the listed order.
  std::shared_ptr<troops_item_test::TestMarch> March(const std::vector<Soldier>& soldiers,
                                                     const std::vector<int32_t>& heroes = {},
                                                     float direction = 0.0f,
                                                     int32_t formationType = 0) {
    auto data = MakeTroopsData(nextId_, 4, direction);
    auto army = std::make_shared<orvessa::TroopsData::ArmyDict>();
    for (const auto& [profession, soldierId, count] : soldiers) {
      if (!army->Contains(profession)) {
        army->Add(profession, std::make_shared<orvessa::TroopsData::SoldierMap>());
      }
      (*army->Find(profession))->Add(soldierId, count);
    }
    data->armyDict = army;
    data->bossList = std::make_shared<orvessa::TroopsData::BossList>(heroes);
    data->troopTypeForFormation = formationType;
    return MakeReadyMarch(nextId_++, data, {});
  }

  static orvessa::FormationTroops::UnitRecords Build(
      const orvessa::TroopsItem& march, orvessa::UnitType kind = orvessa::UnitType::Troop) {
    return orvessa::FormationTroops::Instance().Embattle(march, true, kind);
  }

  // A number as the layouts write it: whole numbers plainly, others with up to 4 decimals.
  static std::string Num(float value) {
    if (std::fabs(value) < 5e-5f) value = 0.0f;
    std::ostringstream out;
    out << std::round(value * 10000.0f) / 10000.0f;
    return out.str();
  }

  // "row,column,index,matrixIndex view=<id> n=<soldierNum> (x,z) [sub] {id:count ...}".
  static std::string Describe(const orvessa::TroopsUnitData& r) {
    std::string text = std::to_string(r.row) + "," + std::to_string(r.column) + "," +
                       std::to_string(r.index) + "," + std::to_string(r.matrixIndex) +
                       " view=" + std::to_string(r.viewSoldierID) +
                       " n=" + std::to_string(r.soldierNum) + " (" + Num(r.initPosition.x) + "," +
                       Num(r.initPosition.z) + ")" + (r.isSub ? " sub" : "") + " {";
    bool first = true;
    for (const auto& [id, count] : *r.soldiers) {
      text += (first ? "" : " ") + std::to_string(id) + ":" + std::to_string(count);
      first = false;
    }
    return text + "}";
  }
  static std::vector<std::string> DescribeAll(const orvessa::FormationTroops::UnitRecords& list) {
    std::vector<std::string> lines;
    for (const auto& record : list) lines.push_back(Describe(*record));
    return lines;
  }

  void SetGlobal(const char* name, const std::shared_ptr<orvessa::TroopsItem>& march) {
    lua_State* L = state_.Raw();
    lua::Stack<std::shared_ptr<orvessa::TroopsItem>>::Push(L, march);
    lua_setglobal(L, name);
  }

 private:
  int64_t nextId_ = 1;
};

}  // namespace formation_troops_test
