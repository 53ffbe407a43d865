#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FogPickFixture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "resources/cache/ClonePoolHelper.h"
#include "ui/components/UIGridPuzzle.h"

namespace fog_testing {
namespace {

using engine::Vector2Int;
using engine::Vector3;
using orvessa::FogMgr;
using orvessa::FogMgrAccess;
using orvessa::FogPickAccess;
using orvessa::FogPickedState;

class FogMgrPicking : public FogPickFixture {
 protected:
  // The picked cells, row by row from the lower left.
  std::vector<Vector2Int> Picked() {
    const auto& group = FogMgrAccess::PickedGroup(*fog_);
    std::vector<Vector2Int> cells(group.begin(), group.end());
    std::sort(cells.begin(), cells.end(), [](const Vector2Int& a, const Vector2Int& b) {
      return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return cells;
  }
  static std::vector<Vector2Int> Square(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    std::vector<Vector2Int> cells;
    for (int32_t y = y0; y <= y1; ++y) {
      for (int32_t x = x0; x <= x1; ++x) cells.emplace_back(x, y);
    }
    return cells;
  }
};

// A tap picks the range-wide square aligned to multiples of the range, reports its lower
// corner and the centre of the tapped cell, and the range; a range of 20 is held at 15.
TEST_F(FogMgrPicking, ATapPicksTheAlignedSquareAndReportsItsCorners) {
  StartFog();
  Open(4, 12);  // beside the group's left side
  const Vector3 tapped = PointAt(16000, 31000);
  ASSERT_TRUE(fog_->ClickFog(tapped));
  EXPECT_EQ(Picked(), Square(5, 10, 9, 14));
  EXPECT_EQ(FogPickAccess::PickedState(*fog_), FogPickedState::SelectedOK);
  char position[96];
  std::snprintf(position, sizeof position, "(%g,%g,%g)", tapped.x, tapped.y, tapped.z);
  EXPECT_EQ(Events(), std::string("EVT.Fog.Clicked (15000,30000) (16500,31500) 5 ") + position);

  Run("FogMgr.ScoutRange = 20");
  ASSERT_TRUE(fog_->ClickFog(tapped));
  EXPECT_EQ(Picked(), Square(0, 0, 14, 14));
  EXPECT_EQ(FogPickAccess::ClickFogBool(*fog_).Length(), 225);
  EXPECT_EQ(Events().rfind("EVT.Fog.Clicked (0,0) (16500,31500) 15 ", 0), 0U);
}

// Open ground counts beside the four sides, then inside the group; corners never, and neither
// do column 0 and row 0.
TEST_F(FogMgrPicking, OpenGroundBesideASideOrInsideMakesTheGroupAdjoin) {
  struct Case {
    const char* what;
    std::vector<Vector2Int> open;
    int32_t coordX, coordY;
    FogPickedState state;
    const char* event;
  };
  const std::vector<Case> cases = {
      {"below the lower side",
       {{7, 9}},
       16000,
       31000,
       FogPickedState::SelectedOK,
       "EVT.Fog.Clicked"},
      {"right of the right side",
       {{10, 14}},
       16000,
       31000,
       FogPickedState::SelectedOK,
       "EVT.Fog.Clicked"},
      {"inside, all sides fogged",
       {{8, 13}},
       16000,
       31000,
       FogPickedState::SelectedOK,
       "EVT.Fog.Clicked"},
      {"a diagonal neighbour only",
       {{4, 9}, {10, 15}},
       16000,
       31000,
       FogPickedState::SelectedInvaid,
       "EVT.Fog.WarningNotAdjoin"},
      {"column 0 inside the group",
       {{0, 7}},
       1000,
       16000,
       FogPickedState::SelectedInvaid,
       "EVT.Fog.WarningNotAdjoin"},
      {"nothing open",
       {},
       16000,
       31000,
       FogPickedState::SelectedInvaid,
       "EVT.Fog.WarningNotAdjoin"},
  };
  StartFog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FogAll();
    for (const Vector2Int& cell : c.open) Open(cell.x, cell.y);
    // The tap answers true for a group that adjoins nothing too.
    EXPECT_TRUE(fog_->ClickFog(PointAt(c.coordX, c.coordY)));
    EXPECT_EQ(FogPickAccess::PickedState(*fog_), c.state);
    EXPECT_EQ(Events().rfind(c.event, 0), 0U);
  }
}

// A tap picks nothing on open ground, on another block, with the fog off or the manager
// disabled; a tap pick is cleared by the next tap that picks nothing.
TEST_F(FogMgrPicking, TapsThatPickNothingAnswerFalseAndClearATapPick) {
  StartFog();
  Open(5, 10);
  EXPECT_FALSE(fog_->ClickFog(PointAt(16000, 31000))) << "open ground";
  const Vector3 beyond = PointAt(orvessa::World::MaxCoordX() + 16000, 31000);
  EXPECT_FALSE(fog_->ClickFog(beyond)) << "another block";
  FogMgr::isFogOpen = false;
  EXPECT_FALSE(fog_->ClickFog(PointAt(40000, 40000))) << "fog off";
  FogMgr::isFogOpen = true;
  fog_->SetEnabled(false);
  EXPECT_FALSE(fog_->ClickFog(PointAt(40000, 40000))) << "manager disabled";
  fog_->SetEnabled(true);
  EXPECT_EQ(Events(), "");
  EXPECT_TRUE(FogMgrAccess::PickedGroup(*fog_).empty());

  // A group picked by coordinates is not a tap pick: clearing taps leaves it.
  ASSERT_TRUE(fog_->ClickFogGroup({40000, 40000}));
  EXPECT_EQ(Events(), "EVT.Fog.WarningNotAdjoin");
  Run("FogMgr.ClearClicked()");
  EXPECT_EQ(FogMgrAccess::PickedGroup(*fog_).size(), 25U);
  EXPECT_FALSE(fog_->ClickFogGroup({16000, 31000})) << "an open cell";
}

// The ground point under the screen is found on the fogs' top at height 10, moved 10 along z;
// a ray that meets no fog top gives (0, -1, 0), and such a tap picks nothing even when the
// corner cell it stands for is fogged.
TEST_F(FogMgrPicking, TheGroundPointIsOnTheFogTopAndAMissPicksNothing) {
  StartFog();
  engine::SceneObject* eye = engine::SceneObject::Create("Eye");
  auto* camera = eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition(Vector3(100, 100, 100));
  eye->GetTransform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  const Vector3 centre = camera->WorldToScreenPoint(Vector3(100, 0, 100));
  const Vector3 ground = fog_->GetGroundPosFromTouch(camera, centre);
  EXPECT_NEAR(ground.x, 100, 1e-3);
  EXPECT_NEAR(ground.y, 10, 1e-3);
  EXPECT_NEAR(ground.z, 110, 1e-3);

  ASSERT_TRUE(fog_->ClickFog2(camera, centre));
  EXPECT_TRUE(FogPickAccess::IsClickFog(*fog_));
  EXPECT_FALSE(FogMgrAccess::PickedGroup(*fog_).empty());
  Events();

  eye->GetTransform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
  EXPECT_EQ(fog_->GetGroundPosFromTouch(camera, centre), Vector3(0, -1, 0));
  EXPECT_FALSE(fog_->ClickFog2(camera, centre));
  EXPECT_FALSE(FogPickAccess::IsClickFog(*fog_));
  EXPECT_TRUE(FogMgrAccess::PickedGroup(*fog_).empty());
  EXPECT_EQ(Events(), "");
  engine::DestroyImmediate(eye);
}

// The puzzle view shows the picked group's fogged cells; a group clipped at the grid's end
// keeps the full range's bit positions. Before any pick it clears the grid and says so.
TEST_F(FogMgrPicking, ThePuzzleViewDrawsTheFoggedCellsOfTheLastPick) {
  StartFog();
  engine::SceneObject* grid = Make("Grid");
  grid->AddComponent<engine::ui::RectTransform>();
  auto* puzzle = grid->AddComponent<orvessa::UIGridPuzzle>();
  auto* pool = grid->AddComponent<orvessa::ClonePoolHelper>();
  engine::SceneObject* cache = Make("Cache");
  cache->SetActive(false);
  pool->cacheRoot = cache->GetTransform();
  puzzle->clonePool = pool;
  puzzle->cell = Make("Cell", grid);
  engine::SceneObject* piece = Make("Piece", grid);
  for (auto* slot : {&puzzle->prefabTopLeft, &puzzle->prefabBottomLeft, &puzzle->perfabLeft,
                     &puzzle->prefab, &puzzle->prefabTop, &puzzle->prefabBottom}) {
    *slot = piece;
  }
  // Pieces stand on the shown cells.
  const auto pieces = [grid] {
    int shown = 0;
    for (int i = 0; i < grid->GetTransform()->ChildCount(); ++i) {
      engine::Transform* cell = grid->GetTransform()->GetChild(i);
      if (!cell->GetSceneObject()->ActiveSelf() || cell->GetSceneObject()->GetName() != "Cell") {
        continue;
      }
      for (int j = 0; j < cell->ChildCount(); ++j) {
        if (cell->GetChild(j)->GetSceneObject()->GetName() == "Piece") ++shown;
      }
    }
    return shown;
  };

  Run("FogMgr.UpdateUIGirdByPicked(Grid)");
  EXPECT_TRUE(log_.Contains("No fog found, fog state count:0\n"));
  EXPECT_EQ(pieces(), 0);

  // Range 7 over 400 cells: the last group starts at cell 399 and holds one column.
  Run("FogMgr.ScoutRange = 7");
  Open(399, 394);
  ASSERT_TRUE(fog_->ClickFogGroup({399 * 3000 + 10, 392 * 3000 + 10}));
  EXPECT_EQ(Picked(), Square(399, 392, 399, 398));
  const orvessa::FogBitSet& bits = FogPickAccess::ClickFogBool(*fog_);
  ASSERT_EQ(bits.Length(), 49);
  for (int32_t p = 0; p < 49; ++p) {
    EXPECT_EQ(bits.Test(p), p % 7 == 0 && p != 2 * 7) << "bit " << p;
  }
  Run("FogMgr.UpdateUIGirdByPicked(Grid:GetComponent('UIGridPuzzle'))");
  EXPECT_EQ(puzzle->colCount, 7);
  EXPECT_EQ(pieces(), 6);
  engine::DestroyImmediate(grid);
  engine::DestroyImmediate(cache);
}

// The picked group's flash colour keeps the block colour's red, green and alpha and pulses its
// blue with sin(real time × speed) × 0.5 + 0.5: white at a quarter turn, yellow at three.
TEST_F(FogMgrPicking, TheFlashPulsesTheBlueOfThePickedBlocksWithRealTime) {
  StartFog();
  auto& props = FogPickAccess::FlashProps(*fog_);
  ASSERT_TRUE(props.has_value());
  props->SetColor("_CloudColor", engine::Color(0, 0, 0, 0));
  fog_->UpdateFogBlockPickedColor();
  EXPECT_EQ(props->GetColor("_CloudColor"), engine::Color(0, 0, 0, 0)) << "nothing picked";

  ASSERT_TRUE(fog_->ClickFogGroup({40000, 40000}));
  constexpr double kPi = 3.14159265358979323846;
  for (const float speed : {1.0f, 2.5f}) {
    fog_->pickedFlashSpeed = speed;
    for (const double turn : {0.25, 0.75}) {
      // Real time moves on to the next moment at which time × speed is `turn` of a full turn.
      const double now = engine::Time::RealtimeSinceStartupAsDouble();
      const double turns = std::ceil((now * speed / (2 * kPi)) - turn) + turn;
      Clock().AdvanceMonotonic(turns * 2 * kPi / speed - now);
      fog_->UpdateFogBlockPickedColor();
      const engine::Color color = props->GetColor("_CloudColor");
      EXPECT_FLOAT_EQ(color.r, 1.0f);
      EXPECT_FLOAT_EQ(color.g, 1.0f);
      EXPECT_NEAR(color.b, turn < 0.5 ? 1.0f : 0.0f, 1e-4) << speed << " " << turn;
      EXPECT_FLOAT_EQ(color.a, 1.0f);
    }
  }
}

}  // namespace
}  // namespace fog_testing
