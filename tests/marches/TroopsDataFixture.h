#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/TroopsData.h"
#include "marches/TroopsMgr.h"

namespace troops_data_testing {

// (profession, [(soldier id, count)...]) in the data's own order.
using Soldiers = std::vector<std::pair<int32_t, int32_t>>;
using Army = std::vector<std::pair<int32_t, Soldiers>>;

inline Soldiers SoldiersOf(const orvessa::TroopsData::SoldierMap& map) {
  Soldiers soldiers;
  for (const auto& [soldierId, count] : map) soldiers.emplace_back(soldierId, count);
  return soldiers;
}

inline Army ArmyOf(const orvessa::TroopsData& data) {
  Army army;
  for (const auto& [profession, soldiers] : *data.armyDict) {
    army.emplace_back(profession, SoldiersOf(*soldiers));
  }
  return army;
}

// A fresh script state holding `march(changes)`: a valid march creation table with the given
// keys changed, a key set to NONE removed. The march manager's soldier table is reset around
// each test.
class TroopsDataFixture : public orvessa_testing::ScriptFixture {
 protected:
  TroopsDataFixture() {
    orvessa::TroopsMgr::ResetStatics();
    Run(R"(
      NONE = {}
      function march(changes)
        local t = {info = {id = 5, status = 4, pid = "p1", name = "Vanguard", lvl = 3},
                   totalSoldierNum = 700, renderState = true, heroId = 101,
                   arms = {{key = 11, value = 100, profession = 1, grade = 1},
                           {key = 12, value = 300, profession = 1, grade = 1},
                           {key = 13, value = 300, profession = 1, grade = 2}}}
        for key, value in pairs(changes or {}) do
          if value == NONE then t[key] = nil else t[key] = value end
        end
        return t
      end
    )");
  }
  ~TroopsDataFixture() override { orvessa::TroopsMgr::ResetStatics(); }

  // The data the table `march(changes)` gives; `changes` is Lua text ("{heroId = NONE}").
  std::shared_ptr<orvessa::TroopsData> March(const std::string& changes = "{}") {
    const std::vector<lua::Value> table = Run("return march(" + changes + ")");
    if (table.empty()) return nullptr;
    return std::make_shared<orvessa::TroopsData>(table[0].AsTable());
  }
  // The error message of building `march(changes)` in a script; "" when it was built.
  std::string BuildError(const std::string& changes) {
    return ErrorOf("TroopsData.New(march(" + changes + "))");
  }
  // Fills the march manager's soldier table from {soldierId, soldierType} pairs, as the scripts
  // do.
  void SetSoldierTypes(const std::string& rows) { Run("TroopsMgr.SetSoldierType(" + rows + ")"); }
};

}  // namespace troops_data_testing
