/*
 * Checks the Lua bindings and the C++ rules of the streamed objects. The first three tests run a
 * chunk in a Lua state that has the bindings installed, then compare the values it returns by
 * position, so the chunk's return list and the indices into the result must change together. The
 * last two build the containers directly in C++ and read the outcome from their state and from the
 * captured errors.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/lua/LuaState.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/objects/ProceduralDict.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/ProceduralLua.h"

// The streamed objects and their containers as the scripts see them: the base's members on the
// objects of every class below it, objects handed out as their own class, parameters typed as
// a base taking objects of the classes below, and the two containers' rules.

namespace {

using orvessa::ProceduralBase;
using orvessa::ProceduralDict;
using orvessa::ProceduralGroup;
using orvessa::ProceduralLua;

class ProceduralScriptsTest : public testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so no Lua globals carry over, while the
  // subsystem registration is repeated in the same process and has to tolerate that.
  ProceduralScriptsTest() {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
  }

  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(lua_, chunk);
  }

  // Declared before the log capture, so it is built first and destroyed last. Both exist before
  // the constructor body runs, so errors logged during the setup would count in the tests' error
  // totals too.
  lua::LuaState lua_;
  testing_support::LogCapture log_;
};

TEST_F(ProceduralScriptsTest, EveryClassOfTheTreeReachesTheBaseMembersWithColon) {
  const std::vector<lua::Value> got = Run(R"(
    local results = {}
    for _, class in ipairs({ProceduralBase, ProceduralLua, ProceduralCity}) do
      local o = class.New()
      o:SetPos(359000, 179000)
      o.AlwasyInSight = true
      o.Prior = true
      o.SortOrder = 4
      o.IsNeedUpate = true
      o:ChangeInSight(false)
      results[#results + 1] = table.concat({o.Key, o.Tile.x, o.Tile.z, tostring(o.IsInSight),
          tostring(o.IsNeedGenerate), tostring(o.Prior), o.SortOrder, tostring(o.IsLoading),
          tostring(o:CompareLoading('x'))}, ' ')
    end
    return table.concat(results, '|'), ProceduralBase.MakeKey(359000, 179000)
  )");
  ASSERT_EQ(got.size(), 2U);
  // In the order of the chunk's table.concat: the key 11005 matches 11 * 1000 + 5 for tile 11, 5.
  // The first true is IsInSight, which holds despite ChangeInSight(false) because AlwasyInSight
  // was set before it.
  const std::string one = "11005 11 5 true true true 4 false false";
  EXPECT_EQ(got[0].AsString(), one + "|" + one + "|" + one);
  EXPECT_EQ(got[1].AsInteger(), 11005);
}

TEST_F(ProceduralScriptsTest, ObjectsCrossAsTheirOwnClassAndBaseParametersTakeDerivedOnes) {
  const std::vector<lua::Value> got = Run(R"(
    local city = ProceduralCity.New()
    local plain = ProceduralBase.New()
    local scripted = ProceduralLua.New()
    city:Attach(plain)
    city:Attach(scripted)
    local dict = ProceduralDict.New()
    dict:Add(city)
    local back = dict:Get(0)
    local group = ProceduralGroup.New()
    group:Add(city)
    group:Add(scripted)
    local refused = pcall(group.Add, group, plain)
    return plain:IsOwner(city), back == city, tostring(back):sub(1, 15), back.IsLoaded,
           back._cityCenter == nil, tostring(group.Children[1]):sub(1, 15), #group.Children,
           refused, tostring(dict.Children[0]):sub(1, 15), scripted:IsOwner(city)
  )");
  ASSERT_EQ(got.size(), 10U);
  EXPECT_TRUE(got[0].AsBool());
  EXPECT_TRUE(got[1].AsBool());
  // The 15 characters cut from tostring are the class name with its colon, which leaves out the
  // part that differs per object.
  EXPECT_EQ(got[2].AsString(), "ProceduralCity:");
  EXPECT_FALSE(got[3].AsBool());
  EXPECT_TRUE(got[4].AsBool()) << "the city's own members too";
  EXPECT_EQ(got[5].AsString(), "ProceduralCity:");
  EXPECT_EQ(got[6].AsInteger(), 2);
  // This is pcall's status: the binding raises an error for a plain base object, and the two
  // members added earlier stay.
  EXPECT_FALSE(got[7].AsBool()) << "a group takes scripted objects only";
  EXPECT_EQ(got[8].AsString(), "ProceduralCity:");
  EXPECT_TRUE(got[9].AsBool());
}

TEST_F(ProceduralScriptsTest, FlagsAndEnumerationsFromScripts) {
  const std::vector<lua::Value> got = Run(R"(
    local o = ProceduralLua.New()
    o:AddFlag(ElementFlag.NoMovingTip + ElementFlag.Monster1)
    o:RemoveFlag(ElementFlag.Monster1)
    o.ElementSize = ElementSizeType.MonsterBoss
    o.PoolType = 3
    o.ElementType = ElementTagType.Monster
    return o:HaveFlag(ElementFlag.NoMovingTip), o:HaveFlag(ElementFlag.Monster1), o.ElementSize,
           o.PoolType, o.ElementType, o:CallScriptFunc('OnTap', 1, 2) == nil,
           o:GetConfig('a', 'b') == nil, o:GetMainObject() == nil
  )");
  ASSERT_EQ(got.size(), 8U);
  // The two flags went in as one sum, which works as a combination only while they share no bit;
  // removing one must leave the other set.
  EXPECT_TRUE(got[0].AsBool());
  EXPECT_FALSE(got[1].AsBool());
  EXPECT_EQ(got[2].AsInteger(), 5);
  EXPECT_EQ(got[3].AsInteger(), 3);
  EXPECT_EQ(got[4].AsInteger(), 5);
  // This object came from a bare New(), so the script call, the config lookup and the main object
  // all give nil instead of raising an error.
  EXPECT_TRUE(got[5].AsBool());
  EXPECT_TRUE(got[6].AsBool());
  EXPECT_TRUE(got[7].AsBool());
}

TEST_F(ProceduralScriptsTest, AGroupHoldsEachObjectOnceAndTellsWhenItChanged) {
  ProceduralGroup group;
  auto first = std::make_shared<ProceduralLua>();
  auto second = std::make_shared<ProceduralLua>();
  group.Add(first);
  EXPECT_TRUE(group.IsNeedUpdate());
  // Reset by hand, so that the next check sees only what the second add does.
  group.SetIsNeedUpdate(false);
  group.Add(first);
  EXPECT_TRUE(group.IsNeedUpdate()) << "a refused add counts as a change too";
  ASSERT_EQ(log_.Errors().size(), 1U);
  EXPECT_NE(log_.Errors()[0].find(
                " InvalidOperationException You are trying to add to tileGroup a object twice 0\n"),
            std::string::npos);
  EXPECT_EQ(group.Children().size(), 1U);

  group.Add(second);
  group.SetIsNeedUpdate(false);
  group.Remove(first);
  // The second call finds nothing to remove and must pass quietly.
  group.Remove(first);
  EXPECT_FALSE(group.IsNeedUpdate()) << "removing is no change";
  EXPECT_EQ(group.Children(), ProceduralGroup::Members{second});
  group.ClearAll();
  EXPECT_TRUE(group.IsNeedUpdate());
  EXPECT_TRUE(group.Children().empty());
}

TEST_F(ProceduralScriptsTest, ADictionaryOverwritesAnIdAndRemovesByTheGivenObjectsId) {
  ProceduralDict dict;
  auto first = std::make_shared<ProceduralBase>();
  auto second = std::make_shared<ProceduralBase>();
  dict.Add(first);
  dict.Add(second);
  EXPECT_EQ(dict.Get(0), second) << "the same id is overwritten";
  EXPECT_EQ(dict.Children().size(), 1U);
  // Both objects still have id 0, so passing the first one removes the second, which had replaced
  // it.
  dict.Remove(first);
  EXPECT_EQ(dict.Get(0), nullptr) << "whatever is stored under the id goes";
  dict.Add(first);
  // No entry has id 5, so the stored object must survive.
  dict.RemoveByID(5);
  EXPECT_EQ(dict.Get(0), first);
  dict.RemoveByID(0);
  EXPECT_TRUE(dict.Children().empty());
  dict.Add(first);
  dict.ClearAll();
  EXPECT_TRUE(dict.Children().empty());
  dict.Add(nullptr);
  // The null add is the only error of the whole test: overwriting id 0 and removing the absent id
  // 5 logged none.
  EXPECT_EQ(log_.Errors().size(), 1U);
}

}  // namespace
