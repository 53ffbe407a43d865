/*
 * Drives icon sets through the Lua functions of World and checks the points, callbacks, log lines
 * and visibility that result. Most tests add set 7 from a script, step frames until its data file
 * has loaded, change the set by further script calls and read it back as a list of points. The
 * good data file holds three points, (10, 20), (30, 40) and (50, 60), of kinds 1, 2 and 1. Loading
 * takes frames, so some calls are made on purpose before the data is there. Sets live in World's
 * static state, so a test that adds set 7 afresh resets that state first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "overlays/ProceduralIcons.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/WorldEffectsFixture.h"

namespace {

using orvessa::ProceduralIcons;
using orvessa::World;
using Points = ProceduralIcons::Points;

class WorldIconSetsTest : public world_effects_test::WorldEffectsFixture {
 protected:
  // Adds icon set 7 with `extra` parameters and a recording "onDataLoaded" (calls in the global
  // list `points`), and waits for its data.
  std::shared_ptr<ProceduralIcons> AddLoaded(const std::string& extra = "") {
    // `extra` is pasted between two table fields, so it must be empty or end in a comma. The
    // callback joins whatever it receives, so a missing or surplus argument changes the recorded
    // string.
    Run(R"(
      points = {}
      World.AddIconsSet(7, {dataFile = 'data/icons/set.json', )" +
        extra + R"(
        onDataLoaded = function(...) points[#points + 1] = table.concat({...}, ' ') end}, {})
    )");
    auto icons = IconSet(7);
    EXPECT_NE(icons, nullptr);
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing set comes
    // back as null and a load that times out still returns the set; callers assert on the pointer
    // themselves.
    if (icons) {
      EXPECT_TRUE(StepUntil([&icons] { return icons->IsDataLoaded(); }));
    }
    return icons;
  }
  std::vector<std::string> TakePoints() { return testing_support::TakeList(lua_, "points"); }
};

TEST_F(WorldIconSetsTest, TheDataLoadCallsBackPerPointThenWithTheCount) {
  struct Case {
    const char* extra;
    std::vector<std::string> calls;
  };
  // The last call is the end marker, with the number of points between two -1 values: three points
  // give "-1 3 -1", and it gets no extra number even with the index maps.
  const Case cases[] = {
      {"", {"1 10 20", "2 30 40", "1 50 60", "-1 3 -1"}},
      // With both index maps each point also gets its one-based number.
      {"usIndex = {{[1] = 10, [2] = 20}, {[1] = 5}},",
       {"1 10 20 1", "2 30 40 2", "1 50 60 3", "-1 3 -1"}},
  };
  for (const Case& c : cases) {
    // An id already taken keeps its first set, so without the reset the second case would still
    // see the set without index maps.
    World::ResetStatics();
    ASSERT_NE(AddLoaded(c.extra), nullptr) << c.extra;
    EXPECT_EQ(TakePoints(), c.calls) << c.extra;
  }
}

TEST_F(WorldIconSetsTest, ASecondAddKeepsTheFirstSetAndTheSetsOutliveAClear) {
  Run(R"(
    World.AddIconsSet(7, {dataFile = 'data/icons/set.json'}, {})
    World.AddIconsSet(7, {dataFile = 'data/icons/bad.json', onDataLoaded = function() end}, {})
  )");
  const auto icons = IconSet(7);
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->DataFile(), kIconData);
  EXPECT_TRUE(icons->AlwasyInSight());
  // Without "onDataLoaded" nothing is loaded here.
  StepFrames(10);
  EXPECT_FALSE(icons->IsDataLoaded());
  World::Instance()->ClearAll(true);
  EXPECT_EQ(Run("return World.FindIconSet(7), World.FindIconSet(8)"),
            (std::vector<lua::Value>{true, false}));
}

TEST_F(WorldIconSetsTest, RefreshSortsThePointsNumbersTheColoursAndSkipsTheEarlyRepeats) {
  struct Case {
    const char* name;
    const char* groups;
    Points points;
    std::vector<float> reds;  // _color, _color2, _color3
  };
  // A point reads {idx, x, y, colour number}, with idx 0 when the script gives none. Order is y
  // descending, then x ascending. Equal colours share one number, so two groups of red 0.2 both
  // get 0, while a fourth colour gets number 3 although only three colour fields exist. A later
  // copy of the first point is dropped, but a copy of the third is kept.
  const Case cases[] = {
      {"y descending",
       "{{{1, 0, 0}, {{x = 1, y = 5}, {x = 2, y = 7, idx = 3}}}}",
       {{3, 2, 7, 0}, {0, 1, 5, 0}},
       {1, 1, 1}},
      {"equal y by x",
       "{{{0.5, 0, 0}, {{x = 9, y = 4}, {x = 2, y = 4}, {x = 5, y = 4}}}}",
       {{0, 2, 4, 0}, {0, 5, 4, 0}, {0, 9, 4, 0}},
       {0.5f, 1, 1}},
      {"one colour twice",
       "{{{0.2, 0, 0}, {{x = 1, y = 1}}}, {{0.2, 0, 0}, {{x = 2, y = 2}}}}",
       {{0, 2, 2, 0}, {0, 1, 1, 0}},
       {0.2f, 1, 1}},
      {"four colours",
       "{{{0.1, 0, 0}, {{x = 1, y = 1}}}, {{0.2, 0, 0}, {{x = 2, y = 1}}},"
       " {{0.3, 0, 0}, {{x = 3, y = 1}}}, {{0.4, 0, 0}, {{x = 4, y = 1}}}}",
       {{0, 1, 1, 0}, {0, 2, 1, 1}, {0, 3, 1, 2}, {0, 4, 1, 3}},
       {0.1f, 0.2f, 0.3f}},
      {"repeated first point",
       "{{{1, 0, 0}, {{x = 1, y = 1}, {x = 2, y = 2}, {x = 1, y = 1}}}}",
       {{0, 2, 2, 0}, {0, 1, 1, 0}},
       {1, 1, 1}},
      {"repeated third point",
       "{{{1, 0, 0}, {{x = 1, y = 1}, {x = 2, y = 2}, {x = 3, y = 3}, {x = 3, y = 3}}}}",
       {{0, 3, 3, 0}, {0, 3, 3, 0}, {0, 2, 2, 0}, {0, 1, 1, 0}},
       {1, 1, 1}},
      {"a point without y is skipped",
       "{{{1, 0, 0}, {{x = 1}, {x = 2, y = 2}}}}",
       {{0, 2, 2, 0}},
       {1, 1, 1}},
  };
  const auto icons = AddLoaded();
  ASSERT_NE(icons, nullptr);
  for (const Case& c : cases) {
    // White beforehand makes a colour field that the refresh leaves alone read 1, whatever the
    // previous case put there.
    icons->_color = icons->_color2 = icons->_color3 = engine::Color(1, 1, 1, 1);
    Run(std::string("World.RefreshIconsSet(7, ") + c.groups + ")");
    EXPECT_EQ(PointsOf(*icons), c.points) << c.name;
    EXPECT_FLOAT_EQ(icons->_color.r, c.reds[0]) << c.name;
    EXPECT_FLOAT_EQ(icons->_color2.r, c.reds[1]) << c.name;
    EXPECT_FLOAT_EQ(icons->_color3.r, c.reds[2]) << c.name;
  }
}

TEST_F(WorldIconSetsTest, ARefreshBeforeTheDataLoadsIsAppliedOnceItHas) {
  // A set without "onDataLoaded" does not load by itself, so the script also switches it on. The
  // expected list then holds just the refreshed point, none of the file's three.
  Run(R"(
    World.AddIconsSet(7, {dataFile = 'data/icons/set.json'}, {})
    World.RefreshIconsSet(7, {{{1, 0, 0}, {{x = 4, y = 4, idx = 2}}}})
    World.ActiveIconsSet(7, true)
  )");
  const auto icons = IconSet(7);
  ASSERT_NE(icons, nullptr);
  ASSERT_TRUE(StepUntil([&icons] { return icons->IsDataLoaded(); }));
  EXPECT_EQ(PointsOf(*icons), (Points{{2, 4, 4, 0}}));
}

TEST_F(WorldIconSetsTest, ActivationsWaitForTheDataAndAResetRestoresTheInitialKinds) {
  Run(R"(
    World.AddIconsSet(7, {dataFile = 'data/icons/set.json',
                          usIndex = {{[1] = 0, [2] = 0}, {[1] = 5, [2] = 6}}}, {})
    World.ActiveIconSetByGroup(7, 0, 3)
  )");
  const auto icons = IconSet(7);
  ASSERT_NE(icons, nullptr);
  // Has to come before any frame is stepped: the reset at the end needs the kinds 1, 2, 1 as they
  // were loaded, after two activations have changed them.
  icons->SetSaveInitPoint(true);
  Run("World.ActiveIconsSet(7, true)");
  ASSERT_TRUE(StepUntil([&icons] { return icons->IsDataLoaded(); }));
  EXPECT_EQ(PointsOf(*icons), (Points{{1, 10, 20}, {2, 30, 40}, {5, 50, 60}}));
  // The second index map turns kind 1 into 5 and kind 2 into 6, so points 1 and 2 become 5 and 6;
  // point 3 already became 5 through the activation made before the load.
  Run("World.ActiveIconSetList(7, 1, {1, 2})");
  EXPECT_EQ(PointsOf(*icons), (Points{{5, 10, 20}, {6, 30, 40}, {5, 50, 60}}));
  Run("World.ResetActiveIconSet(7)");
  EXPECT_EQ(PointsOf(*icons), (Points{{1, 10, 20}, {2, 30, 40}, {1, 50, 60}}));
}

TEST_F(WorldIconSetsTest, KindsByListNeedLoadedDataAndLogThePointsTheyCannotSet) {
  Run("World.AddIconsSet(7, {dataFile = 'data/icons/set.json'}, {})");
  log_.Clear();
  Run("World.ActiveIconSetByPropList(7, {1}, {2})");
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{"ProceduralIcons not loaded! id=7\n"});

  World::ResetStatics();
  const auto icons = AddLoaded();
  ASSERT_NE(icons, nullptr);
  log_.Clear();
  // Point numbers are one-based and pair with the kinds by position. Number 1 is index 0 and takes
  // kind 2; number 5 (index 4) and number 0 (index -1) stand at positions 1 and 2, past the single
  // kind, and are logged.
  Run("World.ActiveIconSetByPropList(7, {1, 5, 0}, {2})");
  EXPECT_EQ(PointsOf(*icons), (Points{{2, 10, 20}, {2, 30, 40}, {1, 50, 60}}));
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{"Missing point: 1 >= 1 index:4 iconCount:3\n",
                                      "Missing point: 2 >= 1 index:-1 iconCount:3\n"}));
  log_.Clear();
  Run("World.PrintActiveIconPointInfo(7, 0, 2)");
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"PrintPointInfo i:1 index:2 t:2,30,40,\n"});
}

TEST_F(WorldIconSetsTest, OnlyTheSwitchAndShowCallsWarnForAnUnknownId) {
  Run(R"(
    World.ResetActiveIconSet(9) World.PrintActiveIconPointInfo(9, 0, 1)
    World.ActiveIconSetByGroup(9, 0, 1) World.ActiveIconSetList(9, 0, {1})
    World.ActiveIconSetByPropList(9, {1}, {1})
    World.ActiveIconsSet(9, true)
    shown = World.IsIconsSetShowing(9)
    World.RefreshIconsSet(9, {})
  )");
  const std::string warning = "ShowIconsSet failed, 9 not found.";
  // Eight calls name the unknown set but the list holds three warnings, so the others must stay
  // silent.
  EXPECT_EQ(TakeWarned(), (std::vector<std::string>{warning, warning, warning}));
  EXPECT_EQ(Run("return shown").at(0), lua::Value(false));
}

TEST_F(WorldIconSetsTest, ASetShowsAboveZoomLevelTwoWhenSwitchedOn) {
  struct Case {
    bool active;
    int level;
    bool showing;
  };
  // The cases form a chain, each starting at the level the one before ended on. The third stays at
  // level 3, so only the switch hides the set; the fourth is switched on again but drops to 2,
  // which is not enough.
  const Case cases[] = {{true, 0, false}, {true, 3, true}, {false, 3, false}, {true, 2, false}};
  Run("World.AddIconsSet(7, {dataFile = 'data/icons/set.json'}, {})");
  const auto icons = IconSet(7);
  ASSERT_NE(icons, nullptr);
  int level = 0;
  for (const Case& c : cases) {
    World::ActiveIconsSet(7, c.active);
    World::OnLodChanged(level, c.level);
    level = c.level;
    EXPECT_EQ(World::IsIconsSetShowing(7), c.showing) << c.active << " at " << c.level;
  }
}

TEST_F(WorldIconSetsTest, ADataFileThatCannotBeReadLeavesTheSetUnloaded) {
  struct Case {
    const char* dataFile;
    std::string line;
  };
  const Case cases[] = {
      {"", "== Load data file failed, dataFile is empty."},
      {"../outside.json", "../outside.json"},
      {"data/icons/none.json", "== LoadAsync Failed data file obj = null. data/icons/none.json "},
      {"data/icons/bad.json", "== Load Data file, err:point 2 has fewer than 3 values\n"},
  };
  for (const Case& c : cases) {
    World::ResetStatics();
    log_.Clear();
    // The callback asks for the load at once, and its flag shows that a failed load never reports
    // as finished.
    Run(std::string("called = false World.AddIconsSet(7, {dataFile = '") + c.dataFile +
        "', onDataLoaded = function() called = true end}, {})");
    StepFrames(10);
    EXPECT_FALSE(IconSet(7)->IsDataLoaded()) << c.dataFile;
    EXPECT_EQ(Run("return called").at(0), lua::Value(false)) << c.dataFile;
    EXPECT_GE(log_.CountContaining(c.line), 1) << c.dataFile;
  }
}

}  // namespace
