// The older row layouts as the scripts reach them: both singletons' members in their script
// form, the script's own soldier table drawn from, and the try-out that makes a march from a
// creation table.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OlderLayoutMarch.h"
#include "core/lua/ScriptFixture.h"
#include "formations/FreeStandingMarch.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItem_lua.h"
#include "world/World.h"
#include "world/objects/ProceduralScriptFamily.h"

namespace older_layout_test {
namespace {

// The id a march was made with, which only the march's own family reads.
struct MarchIdReader : orvessa::TroopsItem {
  static int64_t Of(const orvessa::TroopsItem& march) { return march.*(&MarchIdReader::_id); }
};

class FormationScriptTest : public orvessa_testing::ScriptFixture {
 protected:
  FormationScriptTest() { orvessa::procedural_family::JoinProceduralFamily<orvessa::TroopsItem>(); }
  ~FormationScriptTest() override { Run("march = nil"); }

  void SetMarch(const std::shared_ptr<orvessa::TroopsItem>& march) {
    lua_State* L = state_.Raw();
    lua::Stack<std::shared_ptr<orvessa::TroopsItem>>::Push(L, march);
    lua_setglobal(L, "march");
  }
};

// A creation table as the server sends it, and a script table answering "Ping".
constexpr const char* kCreationTable = R"(
  param = {info = {id = 77, x = 1200, y = 3400}, totalSoldierNum = 700, renderState = true,
           heroId = 901, direction = 90,
           arms = {{key = 11, value = 600, profession = 1, grade = 1},
                   {key = 21, value = 100, profession = 2, grade = 1}}}
  script = {Ping = function(self, word) return word .. ' from ' .. tostring(self == script) end}
)";

TEST_F(FormationScriptTest, BothLayoutsAreReachedThroughTheirInstances) {
  SetMarch(MarchOf({901}, {{1, 11, 100}}));
  const auto results = Run(R"(
    assert(type(Formation.Instance) == 'userdata' and type(Formation2.Instance) == 'userdata')
    local a = Formation.Instance:Embattle(march, false)
    local b = Formation2.Instance:Embattle(march, true)
    local none = #Formation.Instance:Embattle(nil, false) + #Formation2.Instance:Embattle(nil, true)
    return #a, a[1].viewSoldierID, a[2].soldierNum, a[2].position.z,
           #b, b[2].viewSoldierID, b[3].soldierNum, b[3].position.z, none
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsInteger(), 4);
  EXPECT_EQ(results[1].AsInteger(), 901);
  EXPECT_EQ(results[2].AsInteger(), 100);
  EXPECT_EQ(results[3].AsNumber(), -0.5);
  EXPECT_EQ(results[4].AsInteger(), 3);
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_EQ(results[6].AsInteger(), 100);
  EXPECT_EQ(results[7].AsNumber(), -0.5);
  EXPECT_EQ(results[8].AsInteger(), 0);
  EXPECT_EQ(log_.CountContaining("Formation.Embattle: no march to lay out"), 1);
  EXPECT_EQ(log_.CountContaining("Formation2.Embattle: no march to lay out"), 1);
}

TEST_F(FormationScriptTest, RowQueriesAnswerValuesAndTablesKeyedByRow) {
  const auto results = Run(R"(
    local data = TroopsData.New({901}, {[1] = {[11] = 1200}})
    local rows = Formation.Instance:GetRowAndProf(data, 500)
    local parts = {}
    for row = 0, #rows do parts[#parts + 1] = rows[row].profession .. ':' .. rows[row].count end
    local whole = Formation.Instance:GetRowAndProfMax(data)
    local p = Formation.Instance:GetNewPosition(90, {x = 1, y = 0, z = 0})
    local q = Formation2.Instance:GetNewPosition(180, {x = 1, y = 5, z = 2})
    return table.concat(parts, ' '), whole[1].count,
           Formation.Instance:GetOneRowSoldierMaxNum(9), Formation.Instance:GetOneRowStanceMaxNum(4),
           Formation2.Instance:GetScale(1000), p.x, p.z, q.x, q.y, q.z
  )");
  ASSERT_EQ(results.size(), 10u);
  EXPECT_EQ(results[0].AsString(), "0:1 1:500 1:500 1:200");
  EXPECT_EQ(results[1].AsInteger(), 1200);
  EXPECT_EQ(results[2].AsInteger(), 25000);
  EXPECT_EQ(results[3].AsInteger(), 3);
  EXPECT_EQ(results[4].AsInteger(), 1);
  EXPECT_NEAR(results[5].AsNumber(), 0.0, 1e-6);
  EXPECT_NEAR(results[6].AsNumber(), -1.0, 1e-6);
  EXPECT_NEAR(results[7].AsNumber(), -1.0, 1e-6);
  EXPECT_EQ(results[8].AsNumber(), 0.0);
  EXPECT_NEAR(results[9].AsNumber(), -2.0, 1e-6);
}

// The draw changes the script's table as it changes the layout's own copy.
TEST_F(FormationScriptTest, TheDrawChangesTheScriptsTable) {
  const auto results = Run(R"(
    local t = {5, 5}
    local first = Formation2.Instance:GetUnitSoliderID(t, 7, 1)
    local u = {5, 5}
    local second = Formation2.Instance:GetUnitSoliderID(u, 0, 1)
    local v = {[40] = 3}
    local third = Formation2.Instance:GetUnitSoliderID(v, 3, 1)
    return first, t[1], t[2], second, u[1], u[2], third, next(v)
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsInteger(), 3);
  EXPECT_TRUE(results[2].IsNil());
  EXPECT_EQ(results[3].AsInteger(), 2);
  EXPECT_EQ(results[4].AsInteger(), 5);
  EXPECT_EQ(results[5].AsInteger(), 5);
  EXPECT_EQ(results[6].AsInteger(), 40);
  EXPECT_TRUE(results[7].IsNil());

  EXPECT_NE(ErrorOf("Formation2.Instance:GetUnitSoliderID({[1] = 'many'}, 1, 1)"), "");
}

TEST_F(FormationScriptTest, TestLaysOutAMarchMadeFromACreationTable) {
  Run(kCreationTable);
  Run("Formation2.Instance:Test(param, script)");
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_TRUE(reports_.empty());

  // The march it makes: the table's id, place, data and script table.
  const auto march =
      orvessa::FreeStandingMarch::Make(Global("param").AsTable(), Global("script").AsTable());
  EXPECT_EQ(MarchIdReader::Of(*march), 77);
  const engine::Vector3 expected = orvessa::World::Coord2Pos(1200, 3400, 0);
  EXPECT_EQ(march->GetPosition().x, expected.x);
  EXPECT_EQ(march->GetPosition().z, expected.z);
  ASSERT_TRUE(march->troopsData());
  EXPECT_EQ(march->troopsData()->GetAllNum(), 700);
  EXPECT_EQ(march->troopsData()->direction, 90.0f);
  const auto answer = march->CallScriptFunc("Ping", {lua::Value(std::string("pong"))});
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ((*answer)[0].AsString(), "pong from true");

  // A table the march data cannot be read from is reported and makes nothing.
  Run("Formation2.Instance:Test({info = {id = 5}}, script)");
  EXPECT_EQ(log_.CountContaining("Formation2.Test: the march table cannot be read"), 1);
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
}  // namespace older_layout_test
