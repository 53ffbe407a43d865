#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "overlays/FogFixture.h"
#include "overlays/FogMgr.h"
#include "overlays/StateInFogComp.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/MeshRenderer.h"
#include "world/World.h"

namespace {

using orvessa::FogMgr;
using orvessa::FogMgrAccess;

class FogMgrDataTest : public fog_testing::FogFixture {
 protected:
  FogMgrDataTest() {
    Run(R"(
      fogEvents = {}
      Events = {}
      function Events:Emit(name) table.insert(fogEvents, name) end
      scriptErrors = {}
      function errord(message) table.insert(scriptErrors, message) end
    )");
  }

  // A manager that woke and then started (the fog switched on for slot 0).
  FogMgr* StartedFog() {
    FogMgr* fog = MakeFog();
    Run("FogMgr.FogOn(0)");
    Step();
    return fog;
  }
  // The cells of (x, y) pairs as fog indexes, as a Lua array.
  static std::string Cells(const std::vector<int32_t>& indexes) {
    std::string text = "{";
    for (const int32_t idx : indexes) text += std::to_string(idx) + ",";
    return text + "}";
  }
  std::vector<int32_t> OpenCells(FogMgr& fog) {
    std::vector<int32_t> open;
    for (int32_t i = 0; i < FogMgr::FogIndexMax(); ++i) {
      if (!fog.IsInFog(i, false)) open.push_back(i);
    }
    return open;
  }
  int64_t Count(const std::string& expression) {
    return Run("return " + expression)[0].AsInteger();
  }
};

TEST_F(FogMgrDataTest, ABitSetLoadTakesTheServerWordsSkipsBadWordNumbersAndFogsMissingWords) {
  const std::string folder = Folder().string();
  const std::string command =
      std::string(ORVESSA_FOG_WORDS) + " " + folder + " " + std::to_string(160000) + " 7";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<int32_t> expected;
  std::ifstream listing(folder + "/open.txt");
  for (int32_t cell = 0; listing >> cell;) expected.push_back(cell);
  ASSERT_GT(expected.size(), 40000U);

  // Words that arrive before the manager starts wait for it.
  FogMgr* fog = MakeFog();
  Run("FogMgr.FogFromServerBit(FogInfoType.BitFoxIdx, dofile('" + folder + "/words.lua'))");
  EXPECT_TRUE(log_.Contains("Found out of range idx:-1, len:2500\n"));
  EXPECT_TRUE(log_.Contains("Found out of range idx:2500, len:2500\n"));
  EXPECT_FALSE(log_.Contains("FogFlag error"));
  EXPECT_TRUE(FogMgrAccess::HasCachedBits());
  EXPECT_EQ(FogMgr::GetUnlockCount(), 0);
  Run("FogMgr.FogOn(0)");
  Step();
  EXPECT_FALSE(FogMgrAccess::HasCachedBits());
  EXPECT_EQ(OpenCells(*fog), expected);
  // Once ready, a load goes straight to the bits, even under the wrong kind (which is named).
  log_.Clear();
  Run("FogMgr.FogFromServerBit(FogInfoType.Locked, {[1] = -1, [2500] = 1 << 63})");
  EXPECT_TRUE(log_.Contains("FogFlag error, input Locked, need BitFoxIdx\n"));
  EXPECT_FALSE(FogMgrAccess::HasCachedBits());
  const std::vector<int32_t> open = OpenCells(*fog);
  ASSERT_EQ(open.size(), 65U);
  EXPECT_EQ(open[63], 63);
  EXPECT_EQ(open[64], 159999);  // the top bit of the last word is the grid's last cell
  EXPECT_NEAR(Run("return FogMgr.GetUnlockPercentage()")[0].AsNumber(), 65.0 / 160000.0, 1e-9);
}

TEST_F(FogMgrDataTest, CellListsBeforeTheManagerAccumulateAndItsStartAppliesTheLastKind) {
  EXPECT_FALSE(Run("return FogMgr.IsReady()")[0].AsBool());
  Run("FogMgr.FogFromServer(FogInfoType.Locked, {5, 6})");
  Run("FogMgr.FogFromServer(FogInfoType.Unlocked, {6, 7, 7})");
  EXPECT_TRUE(log_.Contains("Send EVT.Game.InitFinished False 1, 2\n"));
  EXPECT_TRUE(log_.Contains("Send EVT.Game.InitFinished False 2, 3\n"));
  EXPECT_FALSE(Run("return FogMgr.IsReady()")[0].AsBool()) << "no manager yet";
  FogMgr* fog = MakeFog();
  EXPECT_TRUE(Run("return FogMgr.IsReady()")[0].AsBool());
  EXPECT_FALSE(fog->GetSceneObject()->ActiveSelf()) << "a woken manager sleeps";
  EXPECT_EQ(FogMgr::GetUnlockCount(), 0) << "nothing applied before the start";
  Run("FogMgr.FogOn(-1)");
  Step();
  EXPECT_EQ(Count("#fogEvents"), 1);
  EXPECT_EQ(Run("return fogEvents[1]")[0].AsString(), "EVT.Fog.Start");
  EXPECT_EQ(OpenCells(*fog), (std::vector<int32_t>{5, 6, 7}));
}

TEST_F(FogMgrDataTest, EachCellListKindChangesTheBitsItsWayAndRaisesTheStateChange) {
  FogMgr* fog = StartedFog();
  Run("changes = 0 FogMgr.Instance.OnStateChanged:AddListener(function() changes = changes + 1 "
      "end)");
  const struct {
    int32_t kind;
    std::vector<int32_t> list;
    bool allButListed;          // every cell open except the listed ones
    std::vector<int32_t> open;  // otherwise exactly these open (cells 2 and 9 open before)
    const char* error;          // "" for none, and then the state change is raised
  } cases[] = {
      {1, {2, 3}, true, {}, ""},
      {2, {3, 4}, false, {3, 4}, ""},
      {5, {4}, false, {4}, ""},
      // Kept as the server's kinds are: "add unlocked" fogs its cells, "all unlocked" all cells.
      {3, {2, 3}, false, {9}, ""},
      {4, {9}, false, {}, ""},
      {7, {5}, false, {2, 9}, ""},
      {6, {5}, false, {2, 9}, "-- DefaultFlag: Processunlocked, 1\n"},
      {99, {5, 6}, false, {2, 9}, "-- DefaultFlag: 99, 2\n"},
  };
  for (const auto& c : cases) {
    // A fresh pending list for each kind; the manager stays.
    FogMgr::ResetStatics();
    FogMgrAccess::Bits(*fog).SetAll(false);
    FogMgrAccess::Bits(*fog).Set(2, true);
    FogMgrAccess::Bits(*fog).Set(9, true);
    Run("changes = 0");
    log_.Clear();
    Run("FogMgr.FogFromServer(" + std::to_string(c.kind) + ", " + Cells(c.list) + ")");
    EXPECT_TRUE(log_.Contains("Send EVT.Game.InitFinished True " + std::to_string(c.kind) + ", " +
                              std::to_string(c.list.size()) + "\n"))
        << c.kind;
    if (c.allButListed) {
      EXPECT_EQ(FogMgr::GetUnlockCount(), FogMgr::FogIndexMax() - 2) << c.kind;
      for (const int32_t idx : c.list) EXPECT_TRUE(fog->IsInFog(idx, false)) << c.kind;
    } else {
      EXPECT_EQ(OpenCells(*fog), c.open) << c.kind;
    }
    if (*c.error) {
      EXPECT_TRUE(log_.Contains(c.error)) << c.kind;
      EXPECT_EQ(Count("changes"), 0) << c.kind;
    } else {
      EXPECT_EQ(log_.Errors().size(), 1U) << c.kind;  // the load's own line
      EXPECT_EQ(Count("changes"), 1) << c.kind;
    }
  }
  // Kept as the server relies on it: the pending list only grows, and each load applies all of
  // it with its own kind.
  FogMgr::ResetStatics();
  Run("FogMgr.FogFromServer(FogInfoType.Unlocked, {2})");
  Run("FogMgr.FogFromServer(FogInfoType.Locked, {3})");
  EXPECT_EQ(*FogMgrAccess::PendingCells(), (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(fog->IsInFog(2, false));
  EXPECT_TRUE(fog->IsInFog(3, false));
  EXPECT_EQ(FogMgr::GetUnlockCount(), FogMgr::FogIndexMax() - 2);
}

TEST_F(FogMgrDataTest, TheQueriesCountTemporaryClearingAndTheSwitchWhereTheyShould) {
  FogMgr* fog = StartedFog();
  // Cell (1, 0) open, cell (2, 0) fogged but cleared for a while, cell (3, 0) fogged.
  Run("FogMgr.FogFromServer(FogInfoType.Unlocked, {1})");
  FogMgrAccess::SetTempCount(*fog, 2, 1);
  const struct {
    const char* query;
    bool on;   // the answer with the fog on
    bool off;  // and with it switched off for the scene
  } cases[] = {
      {"FogMgr.IsInFog(3000, 10)", false, false},
      {"FogMgr.IsInFog(6000, 10)", false, false},
      {"FogMgr.IsInFog(9000, 10)", true, false},
      {"FogMgr.IsInFog(Vector3.New(18 * 3.5, 0, 9))", true, false},
      {"FogMgr.IsInFog(Vector3.New(18 * 2.5, 0, 9))", false, false},
      {"FogMgr.Instance:IsInFog(2, true)", false, false},
      {"FogMgr.Instance:IsInFog(2, false)", true, true},
      {"FogMgr.Instance:IsInFog(-1, false)", false, false},
      {"FogMgr.Instance:IsInFog(160000, false)", false, false},
      // By the bits alone, and whatever the switch says.
      {"FogMgr.IsInFogByRange(6000, 10, 0)", true, true},
      {"FogMgr.IsInFogByRange(3000, 10, 0)", false, false},
      {"FogMgr.IsInFogByRange(3000, 10, 1)", true, true},
  };
  for (const bool on : {true, false}) {
    Run(on ? "FogMgr.FogOn(-1)" : "FogMgr.FogOff(-1)");
    for (const auto& c : cases) {
      EXPECT_EQ(Run(std::string("return ") + c.query)[0].AsBool(), on ? c.on : c.off)
          << c.query << (on ? " (on)" : " (off)");
    }
  }
  // The count and share are of the bits.
  EXPECT_EQ(Count("FogMgr.GetUnlockCount()"), 1);
}

TEST_F(FogMgrDataTest, TheGridConversionsClampOnlyWhereTheyShould) {
  const struct {
    const char* expression;
    std::vector<int64_t> values;
  } cases[] = {
      {"FogMgr.ToFogIndex(3, 2)", {803}},
      {"FogMgr.ParseFogIndex(803)", {3, 2}},
      {"(function() local v = FogMgr.FromFogIndex(803) return v.x, v.y end)()", {3, 2}},
      // An x past the last column: the index runs into the next row, the cell stays in its row.
      {"FogMgr.Coord2FogIndex(400 * 3000 + 5, 0)", {400}},
      {"FogMgr.Coord2FogCell(400 * 3000 + 5, 0)", {399, 0}},
      {"FogMgr.Coord2FogIndex(400 * 3000 + 5, 399 * 3000)", {159999}},
      {"FogMgr.Coord2FogCell(-5, 1199999)", {0, 399}},
      {"(function() local v = FogMgr.FogIndex2Coord(803) return v.x, v.y end)()", {9000, 6000}},
      {"(function() local v = FogMgr.FogCell2Coord(3, 500) return v.x, v.y end)()",
       {10500, 1198500}},
      {"FogMgr.Pos2FogCell(Vector3.New(18 * 3.5, 0, 18 * 2.5))", {3, 2}},
      {"FogMgr.Pos2FogIndex(Vector3.New(18 * 3.5, 0, 18 * 2.5))", {803}},
  };
  for (const auto& c : cases) {
    std::vector<int64_t> values;
    for (const lua::Value& value : Run(std::string("return ") + c.expression)) {
      values.push_back(value.AsInteger());
    }
    EXPECT_EQ(values, c.values) << c.expression;
  }
  // The scout range keeps within 5..15.
  for (const auto& [set, stored] : {std::pair{20, 15}, {1, 5}, {9, 9}}) {
    Run("FogMgr.ScoutRange = " + std::to_string(set));
    EXPECT_EQ(Count("FogMgr.ScoutRange"), stored) << set;
  }
}

TEST_F(FogMgrDataTest, TheSceneSlotsAndSwitchesDriveTheFlagAndTheFogObject) {
  FogMgr* fog = MakeFog();
  engine::SceneObject* object = fog->GetSceneObject();
  const auto state = [&] {
    return std::pair{Run("return FogMgr.isFogOpen")[0].AsBool(), object->ActiveSelf()};
  };
  Run("FogMgr.FogSetScene(2)");
  EXPECT_EQ(state(), std::pair(false, false)) << "slot 2 starts off";
  Run("FogMgr.FogOn(0)");
  EXPECT_EQ(state(), std::pair(false, false)) << "another slot's switch";
  Run("FogMgr.FogOn(2)");
  EXPECT_EQ(state(), std::pair(true, true));
  Run("FogMgr.FogSetScene(1) FogMgr.FogOn(-1)");
  EXPECT_EQ(state(), std::pair(true, true));
  Run("FogMgr.FogOff(-1)");
  EXPECT_EQ(state(), std::pair(false, false));
  Run("FogMgr.FogSetScene(0)");
  EXPECT_EQ(state(), std::pair(true, true));
  // Slots outside 0..3 are the scripts' error and change nothing.
  for (const char* bad : {"FogMgr.FogSetScene(4)", "FogMgr.FogOn(-2)", "FogMgr.FogOff(7)"}) {
    Run("scriptErrors = {}");
    Run(bad);
    EXPECT_EQ(Run("return scriptErrors[1]")[0].AsString(), "!invaild param 1#, range 0~3") << bad;
    EXPECT_EQ(state(), std::pair(true, true)) << bad;
    EXPECT_EQ(FogMgrAccess::CurrentSceneId(), 0) << bad;
  }
  // The swap inverts the flag and the object each on its own, so a disagreement stays.
  Run("changes = 0 FogMgr.Instance.OnStateChanged:AddListener(function() changes = changes + 1 "
      "end)");
  Run("FogMgr.isFogOpen = false");
  EXPECT_EQ(state(), std::pair(false, true)) << "a script sets the flag only";
  Run("FogMgr.FogSwapOnOff()");
  EXPECT_EQ(state(), std::pair(true, false));
  EXPECT_EQ(Count("changes"), 1);
  Run("FogMgr.EnableFog(true)");
  EXPECT_EQ(state(), std::pair(true, true));
}

TEST_F(FogMgrDataTest, ResetUnlockAndAMapSizeChangeAfterTheWake) {
  FogMgr* fog = StartedFog();
  Run("FogMgr.FogFromServer(FogInfoType.Unlocked, {1, 2})");
  Run("changes = 0 FogMgr.Instance.OnStateChanged:AddListener(function() changes = changes + 1 "
      "end)");
  // Opening cells: repeats count once, indexes off the grid are skipped.
  Run("FogMgr.UnlockCellFog({7, 7, -3, 160000, 8}, false)");
  EXPECT_EQ(OpenCells(*fog), (std::vector<int32_t>{1, 2, 7, 8}));
  EXPECT_EQ(Count("changes"), 1);
  // Reset fogs everything and drops the temporary clearing, without an event.
  FogMgrAccess::SetTempCount(*fog, 5, 2);
  Run("FogMgr.FogOff(-1) FogMgr.Reset()");
  EXPECT_TRUE(Run("return FogMgr.isFogOpen")[0].AsBool()) << "Reset switches the fog on";
  EXPECT_EQ(FogMgr::GetUnlockCount(), 0);
  EXPECT_TRUE(FogMgrAccess::TempCounts(*fog).empty());
  EXPECT_EQ(Count("changes"), 1);
  // Cells that flipped since the last tick are reported once, by the next tick.
  FogMgrAccess::Dirtied(*fog).insert(5);
  Step();
  EXPECT_TRUE(FogMgrAccess::Dirtied(*fog).empty());
  EXPECT_EQ(Count("changes"), 2);
  Step();
  EXPECT_EQ(Count("changes"), 2);
  // A smaller map after the wake: the bits follow the new grid, every cell fogged, and no
  // query reaches past them.
  Run("FogMgr.UnlockCellFog({0, 159999}, false)");
  orvessa::World::SetTileCountX(20);
  Run("FogMgr.OnMapSizeChanged()");
  EXPECT_EQ(FogMgr::FogIndexMax(), 40000);
  EXPECT_EQ(FogMgrAccess::Bits(*fog).Length(), 40000);
  EXPECT_EQ(FogMgr::GetUnlockCount(), 0);
  Run("FogMgr.UnlockCellFog({39999}, false)");
  EXPECT_FALSE(fog->IsInFog(39999, false));
  EXPECT_FALSE(Run("return FogMgr.IsInFog(199 * 3000, 199 * 6000)")[0].AsBool());
}

TEST_F(FogMgrDataTest, StateInFogCompShowsItsRenderersOnlyOutOfTheFog) {
  StartedFog();
  // Kept as the kinds are: without any load the start applies the first kind, Locked, to an
  // empty list, which opens every cell.
  EXPECT_EQ(FogMgr::GetUnlockCount(), FogMgr::FogIndexMax());
  Run("FogMgr.FogFromServer(FogInfoType.Unlocked, {})");
  engine::SceneObject* holder = Make("Marker");
  holder->GetTransform()->SetPosition(engine::Vector3(18 * 4.5f, 0.0f, 9.0f));  // cell (4, 0)
  auto* shown = holder->AddComponent<engine::MeshRenderer>();
  auto* comp = holder->AddComponent<orvessa::StateInFogComp>();
  comp->renderlist.emplace_back(shown);
  comp->renderlist.emplace_back(nullptr);  // a missing entry is passed over
  Step();
  EXPECT_TRUE(comp->isStarted);
  EXPECT_FALSE(shown->IsEnabled());
  Run("FogMgr.UnlockCellFog({4}, false)");
  EXPECT_TRUE(shown->IsEnabled());
  Run("FogMgr.FogFromServer(FogInfoType.Allunlocked, {})");
  EXPECT_FALSE(shown->IsEnabled());
  // Disabled, it stops listening; Refresh applies on demand.
  comp->SetEnabled(false);
  Run("FogMgr.UnlockCellFog({4}, false)");
  EXPECT_FALSE(shown->IsEnabled());
  comp->Refresh();
  EXPECT_TRUE(shown->IsEnabled());
}

}  // namespace
