/*
 * Follows the tiles around the view centre as the view moves, zooms and meets the map's edge. Two
 * views of them are compared: the live tiles, looked up by coordinate, and the held set, which the
 * manager reports through callbacks as active or removed. Reading a report uses it up, so the
 * order of Actived and Removed calls matters. The held tile mode is static; the fixture's
 * destructor puts it back to 1 after each test.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "world/ProceduralMgrFixture.h"

namespace {

using orvessa::ProceduralMgrAccess;
using streaming_test::ProceduralMgrFixture;
using Tiles = std::vector<std::string>;

class ProceduralMgrLevelsTest : public ProceduralMgrFixture {
 protected:
  // The held tiles as World.UpdateActivedTiles reports them, and the dropped ones as
  // World.UpdateRemoveTiles would, each "x,y".
  Tiles Actived() {
    // Filled through a captured reference, which relies on the manager calling back before
    // HandlehActivedTile returns.
    Tiles tiles;
    streaming_->HandlehActivedTile([&](int32_t x, int32_t y) {
      tiles.push_back(std::to_string(x) + "," + std::to_string(y));
    });
    return tiles;
  }
  Tiles Removed() {
    // A second call without a change in between returns nothing.
    Tiles tiles;
    streaming_->HandlehRemovedTile([&](int32_t x, int32_t y) {
      tiles.push_back(std::to_string(x) + "," + std::to_string(y));
    });
    return tiles;
  }
};

TEST_F(ProceduralMgrLevelsTest, StreamingStartsLockedAndTheStartUpUnlockBuildsTheSquare) {
  EXPECT_TRUE(streaming_->IsLocked());
  // The fixture has already moved the view and stepped frames, so tiles would exist by now if the
  // lock didn't hold them back.
  EXPECT_TRUE(LiveTiles().empty()) << "the tick does nothing while locked";
  Unlock();
  EXPECT_FALSE(streaming_->IsLocked());
  // One tile to each side of (5, 5), in the column by column order of LiveTiles.
  EXPECT_EQ(LiveTiles(), (Tiles{"4,4", "4,5", "4,6", "5,4", "5,5", "5,6", "6,4", "6,5", "6,6"}));
  const auto root = Tile(5, 5)->Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "Tile 5 5");
}

TEST_F(ProceduralMgrLevelsTest, AOneTileMoveDestroysOneRowAndTheTilesComeBackForReuse) {
  Unlock();
  const auto left = Tile(4, 5);
  MoveView(Centre(6), Centre(5));
  // Columns 4 to 6 become 5 to 7: column 4 loses its scene objects and column 7 is new.
  EXPECT_EQ(LiveTiles(), (Tiles{"5,4", "5,5", "5,6", "6,4", "6,5", "6,6", "7,4", "7,5", "7,6"}));
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->IsDestroyed()) << "the tile stays, without scene objects";
  EXPECT_EQ(left->Root(), nullptr);
  MoveView(Centre(5), Centre(5));
  EXPECT_EQ(Tile(4, 5), left) << "the same tile is created again";
  EXPECT_FALSE(left->IsDestroyed());
}

TEST_F(ProceduralMgrLevelsTest, TilesExistOnlyStrictlyInsideTheMapsTileBounds) {
  Unlock();
  struct Case {
    int tile;
    Tiles columns;
    const char* why;
  };
  // Around tile 39 the square would cover columns 38 to 40, and around tile 0 columns -1 to 1; the
  // column outside the map is left out. LiveTiles scans from -2 to 42, so a tile made out there
  // would be seen.
  const Case cases[] = {
      {39, {"38", "39"}, "tiles 0 to 39 exist on a 40-tile map, 40 does not"},
      {0, {"0", "1"}, "tile -1 does not"},
  };
  for (const Case& c : cases) {
    MoveView(Centre(c.tile), Centre(5));
    Tiles columns;
    for (const std::string& tile : LiveTiles()) {
      const std::string column = tile.substr(0, tile.find(','));
      // Tiles of one column follow each other, so comparing with the last entry is enough to drop
      // repeats.
      if (columns.empty() || columns.back() != column) columns.push_back(column);
    }
    EXPECT_EQ(columns, c.columns) << c.why;
  }
}

TEST_F(ProceduralMgrLevelsTest, AZoomChangeOnTheSameTileKeepsTheTilesAndRenewsTheFinestCell) {
  // The view centre lies ahead of the pivot by an amount that grows with the distance: zoom and
  // pivot change together, so that the view centre stays on its tile.
  const float nearAhead = viewAhead_;
  // A trial zoom while streaming is still locked, to measure how far ahead the view centre lies at
  // this distance. The zoom then goes back, so that the tiles are first built at the near one.
  orvessa::CameraManager::ChangeCameraDistance(100.0f);
  StepFrames(3);
  const float farAhead = sight_->GetViewCenter().y -
                         orvessa::CameraManager::Instance()->MoveController()->IdealPos().z;
  orvessa::CameraManager::ChangeCameraDistance(20.0f);
  StepFrames(3);
  viewAhead_ = nearAhead;
  MoveView(Centre(5), Centre(5));
  Unlock();
  int cellReports = 0;
  // Added after Unlock, so reports from the first build aren't counted.
  sight_->OnPositionChangedC().Add([&] { ++cellReports; });
  const auto root = Tile(5, 5)->Root();

  // Zoom and pivot are both set before any frame is stepped; a frame between them could see the
  // view centre on another tile.
  orvessa::CameraManager::ChangeCameraDistance(100.0f);
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos(
      {Centre(5), 0.0f, Centre(5) - farAhead}, false);
  StepFrames(3);
  ASSERT_EQ(sight_->CurrentLod(), 1);
  // Tile 5 spans 900 to 1080 with its centre at 990, so a deviation below 90 stays on it.
  ASSERT_NEAR(sight_->GetViewCenter().y, Centre(5), 89.0f) << "still on tile 5";
  EXPECT_GE(cellReports, 1) << "every key carries the zoom level";
  EXPECT_EQ(LiveTiles().size(), 9u);
  EXPECT_EQ(Tile(5, 5)->Root(), root) << "a surviving tile is refreshed, not made again";
}

TEST_F(ProceduralMgrLevelsTest, HeldTilesOfLevelAAreDroppedInOrderAndNeverReportedAsActive) {
  Unlock();
  EXPECT_TRUE(Actived().empty()) << "mode 1 never reports the held set";
  MoveView(Centre(6), Centre(5));
  // The view moved one tile in x, so column 4 left the held square.
  EXPECT_EQ(Removed(), (Tiles{"4,4", "4,5", "4,6"}));
  EXPECT_TRUE(Removed().empty()) << "collected once";
  streaming_->RefreshUpdateTileFlag();
  EXPECT_TRUE(Actived().empty());
}

TEST_F(ProceduralMgrLevelsTest, HeldTilesOfLevelBAreReportedOncePerChangeAndAfterTheFlagRefresh) {
  // Set before Unlock, so the first update already works in this mode.
  ProceduralMgrAccess::SetHeldTileMode(2);
  Unlock();
  streaming_->RefreshCenterPos();
  Step();
  // The view centre (990, 990) lies on level-B tile 16 (60-unit tiles, halves to even).
  const Tiles square{"15,15", "15,16", "15,17", "16,15", "16,16",
                     "16,17", "17,15", "17,16", "17,17"};
  EXPECT_EQ(Actived(), square);
  EXPECT_TRUE(Actived().empty()) << "reported once per change";
  streaming_->RefreshUpdateTileFlag();
  EXPECT_EQ(Actived(), square) << "the flag refresh reports again";
  MoveView(Centre(5) + 60.0f, Centre(5));
  // The centre moved from tile 16 to 17 in x: column 15 left and column 18 joined, which keeps the
  // count at nine.
  EXPECT_EQ(Removed(), (Tiles{"15,15", "15,16", "15,17"}));
  EXPECT_EQ(Actived().size(), 9u);
  ProceduralMgrAccess::SetRangeB(*streaming_, 0);
  // The view doesn't move here, so the pulse asks for the update that applies the new range.
  streaming_->SetPulseUpdate(true);
  Step();
  EXPECT_EQ(Actived(), (Tiles{"17,16"})) << "a range of 0 holds the centre tile alone";
}

TEST_F(ProceduralMgrLevelsTest, ScriptsReachTheStreamingRequestsInTheirForm) {
  Unlock();
  // The lock state is read between the two EnableViewUpdate calls, so both changes must take
  // effect at once, without a frame in between.
  const auto results = Run(R"(
    local mgr = ProceduralMgr.Instance
    mgr.PulseUpdate = true
    mgr.PulseViewTileUpdate = true
    ProceduralMgr.PulseRefreshVisiable = true
    mgr.PulseUpdateCityBuild = true
    local coord = ProceduralMgr.ConvertWorld2GridCoord({x = 990, y = 0, z = 990})
    mgr:EnableViewUpdate(false)
    local locked = mgr.IsLocked
    mgr:EnableViewUpdate(true)
    return locked, mgr.IsLocked, coord.x, coord.y, mgr.PulseUpdateCityBuild, mgr.FoucusCityID,
           mgr:GetTileObjectChanged(5, 5) ~= nil, mgr:GetTileObjectChanged(40, 5) == nil
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), 165000);
  // The point's `y` was 0, so the grid's `y` doesn't come from the world height.
  EXPECT_EQ(results[3].AsInteger(), 165000);
  EXPECT_TRUE(results[4].AsBool());
  // No city has been focused in this test, and the id reads -1.
  EXPECT_EQ(results[5].AsInteger(), -1);
  EXPECT_TRUE(results[6].AsBool());
  // Column 40 lies just outside the 40-tile map, and the script sees the absent tile as nil.
  EXPECT_TRUE(results[7].AsBool());
}

}  // namespace
