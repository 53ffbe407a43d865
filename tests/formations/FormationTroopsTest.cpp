// The least formation builder through the scripts: heroes on row 0, one unit per soldier id on
// the rows behind, three to a row, each row centred.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "formations/FormationTroops.h"
#include "marches/TroopsItemFixture.h"
#include "marches/TroopsItem_lua.h"
#include "world/objects/ProceduralScriptFamily.h"

namespace troops_item_test {
namespace {

class FormationTroopsTest : public TroopsItemFixture {
 protected:
  // A march crosses to the scripts as a TroopsItem once its class has joined the streamed
  // family (the march's registration does so; joining again changes nothing).
  FormationTroopsTest() { orvessa::procedural_family::JoinProceduralFamily<orvessa::TroopsItem>(); }

  void SetGlobal(const char* name, const std::shared_ptr<orvessa::TroopsItem>& march) {
    lua_State* L = state_.Raw();
    lua::Stack<std::shared_ptr<orvessa::TroopsItem>>::Push(L, march);
    lua_setglobal(L, name);
  }
};

// Each record as "row,column,index,matrix,viewSoldierID,profession,soldierNum,x,z,dire,isSub,
// soldiers", from the script's view of the list.
constexpr const char* kDescribe = R"(
  local list = FormationTroops.Instance:Embattle(march, true, UnitType.Troop)
  local lines = {}
  for i, r in ipairs(list) do
    local counts = {}
    for id, n in pairs(r.soldiers) do counts[#counts + 1] = id .. ':' .. n end
    lines[i] = string.format('%d,%d,%d,%d,%d,%d,%d,%g,%g,%g,%s,%s', r.row, r.column, r.index,
      r.matrixIndex, r.viewSoldierID, r.profession, r.soldierNum, r.position.x, r.position.z,
      r.dire, tostring(r.isSub), table.concat(counts, ' '))
    assert(r.initPosition.x == r.position.x and r.initPosition.z == r.position.z)
  end
  return table.concat(lines, '|')
)";

TEST_F(FormationTroopsTest, HeroesLeadAndSoldiersFollowThreeToARow) {
  struct Case {
    const char* name;
    std::vector<int32_t> heroes;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> soldiers;
    std::string layout;
  };
  const std::vector<Case> cases = {
      {"two heroes, four soldier ids in three professions",
       {101, 102},
       {{1, 11, 300}, {1, 12, 100}, {2, 21, 50}, {3, 31, 20}},
       "0,0,0,0,101,-1,0,-0.5,0,90,false,|0,1,1,0,102,-1,0,0.5,0,90,false,|"
       "1,0,0,1,11,1,300,-1,-1,90,false,11:300|1,1,1,1,12,1,100,0,-1,90,false,12:100|"
       "1,2,2,2,21,2,50,1,-1,90,false,21:50|2,0,0,3,31,3,20,0,-2,90,false,31:20"},
      {"a hero id of 0 still stands; a soldier id without soldiers does not",
       {0},
       {{1, 11, 0}, {1, 12, 5}},
       "0,0,0,0,0,-1,0,0,0,90,false,|1,0,0,1,12,1,5,0,-1,90,false,12:5"},
      {"no soldiers", {7}, {}, "0,0,0,0,7,-1,0,0,0,90,false,"},
  };
  int64_t id = 1;
  for (const Case& c : cases) {
    auto data = MakeTroopsData(id, 4, 90.0f, c.soldiers);
    for (const int32_t hero : c.heroes) data->bossList->push_back(hero);
    auto march = MakeReadyMarch(id++, data, {});
    SetGlobal("march", march);
    EXPECT_EQ(Run(kDescribe)[0].AsString(), c.layout) << c.name;
  }
  Run("march = nil");
}

// The records own copies of the counts: changing a record leaves the march's data alone.
TEST_F(FormationTroopsTest, TheRecordsHoldCopiesOfTheCounts) {
  auto data = MakeTroopsData(5, 4, 0.0f, {{1, 11, 30}});
  auto march = MakeReadyMarch(5, data, {});
  auto records =
      orvessa::FormationTroops::Instance().Embattle(*march, true, orvessa::UnitType::Troop);
  ASSERT_EQ(records.size(), 1u);
  records[0]->RemoveSoldier(11, 10);
  EXPECT_EQ(*data->GetAllData()->Find(1)->get()->Find(11), 30);
}

// Without data there is nothing to lay out; without a march the script gets an empty list and
// a warning.
TEST_F(FormationTroopsTest, NothingToLayOut) {
  auto march = std::make_shared<TestMarch>();
  EXPECT_TRUE(orvessa::FormationTroops::Instance()
                  .Embattle(*march, true, orvessa::UnitType::Troop)
                  .empty());
  EXPECT_EQ(
      Run("return #FormationTroops.Instance:Embattle(nil, true, UnitType.Troop)")[0].AsInteger(),
      0);
  EXPECT_TRUE(log_.Contains("FormationTroops.Embattle: no march to lay out"));
  EXPECT_EQ(Run("return FormationTroops.ColumnsPerRow")[0].AsInteger(), 3);
}

}  // namespace
}  // namespace troops_item_test
