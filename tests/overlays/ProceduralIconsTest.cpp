/*
 * Runs small Lua scripts against freshly created icon sets and checks two things: the values each
 * script returns and the lines its calls leave in the fixture's log. Every script makes its own
 * set, so a test starts from the defaults and needs nothing from another. IsDataLoaded stays false
 * wherever it is read, so the cases cover defaults, script conversions and requests the set cannot
 * serve.
 */
#include "overlays/ProceduralIcons.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace {

// The icon set's script form and the parts of it that need no data file (the loading paths are
// tested through the world's icon-set calls, against the real asset cache).
class ProceduralIconsTest : public orvessa_testing::ScriptFixture {};

TEST_F(ProceduralIconsTest, TheSetsMembersReadAndWriteInTheirScriptForm) {
  // The defaults are copied into a table ahead of the writes, because SetIndexMap turns
  // IsUsingIndex from false to true.
  const auto seen = Run(R"(
    local set = ProceduralIcons.New()
    local before = {set.IsUsingIndex, set.IsDataLoaded, set.IsShowing, set.SaveInitPoint,
                    set.DataFile}
    set.DataFile = 'data/icons/set.json'
    set.SaveInitPoint = true
    set._color2 = {0.25, 0.5, 1, 1}
    set:SetIndexMap({[1] = 2}, {[1] = 3})
    return before[1], before[2], before[3], before[4], before[5],
           set.DataFile, set.SaveInitPoint, set._color2.r, set._color.r, set.IsUsingIndex
  )");
  EXPECT_EQ(seen, (std::vector<lua::Value>{false, false, false, false, "", "data/icons/set.json",
                                           true, 0.25, 1.0, true}));
}

TEST_F(ProceduralIconsTest, WithoutADataFileNothingLoadsAndNothingIsCalledBack) {
  const auto seen = Run(R"(
    local set = ProceduralIcons.New()
    local called = false
    set:UpdateDataPoints({{1, 2, 3, 0}}, 4)
    set:LoadData(function() called = true end)
    set:SetActive(true)
    return called, set.IsDataLoaded
  )");
  EXPECT_EQ(seen, (std::vector<lua::Value>{false, false}));
  // LoadData and SetActive(true) both run on this set, yet the message may appear only once.
  EXPECT_EQ(log_.CountContaining("== Load data file failed, dataFile is empty."), 1);
}

TEST_F(ProceduralIconsTest, PointRequestsOnASetWithoutPointsAreLoggedAndSkipped) {
  Run(R"(
    local set = ProceduralIcons.New()
    set:ChangePointByPropList({1}, {4})
    set:PrintPointInfo(1)
    set:ResetAllPoints()
  )");
  // The whole list is compared, so an error logged by PrintPointInfo or ResetAllPoints would fail
  // here too.
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{"Missing point: 0 >= 1 index:0 iconCount:0\n"});
  EXPECT_EQ(log_.CountContaining("PrintPointInfo: no point 1, the set holds 0."), 1);
}

TEST_F(ProceduralIconsTest, TheClassSettingsAndHelpersReadInTheirScriptForm) {
  const auto seen = Run(R"(
    local set = ProceduralIcons.New()
    set:SavePoints('../up')
    return ProceduralIcons.PathMainRoot, ProceduralIcons.DestroyDelayTime, set:GetPointIndex(3),
           set:GetInSightByLod(3), set:GetInSightByLod(2), set:GetGroupId(4), set.IsDataLoaded
  )");
  // GetPointIndex turns 3 into 2, level 3 is in sight while level 2 is not, and the unknown id 4
  // yields group 0 plus a log line.
  EXPECT_EQ(seen, (std::vector<lua::Value>{"Prefabs/MapFlag/SymMainRoot.prefab", 10.0, 2, true,
                                           false, 0, false}));
  EXPECT_EQ(log_.CountContaining("Not found groupId by propId:4\n"), 1);
  EXPECT_EQ(log_.CountContaining("ProceduralIcons.SavePoints: the prefix \"../up\""), 1);
}

}  // namespace
