#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "overlays/CLGrid.h"
#include "overlays/CLSectorMesh.h"
#include "overlays/HelperTemplate.h"
#include "overlays/SectorMeshCreator.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"

namespace {

using engine::Vector3;
using orvessa::CLGrid;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class CLUtilitiesTest : public orvessa_testing::ScriptFixture {
 protected:
  std::vector<int64_t> Integers(const lua::Value& list) {
    std::vector<int64_t> values;
    const lua::LuaTable table = list.AsTable();
    for (int64_t i = 1; i <= table.Length(); ++i) values.push_back(table.Get(i).AsInteger());
    return values;
  }
};

// Cells of positions round to the nearest whole number, halves away from zero; the layer stays 0
// while the layer height is 0, and no quotient that is no finite number becomes an integer.
TEST_F(CLUtilitiesTest, GridPositionsRoundHalvesAwayFromZeroAndNeverTakeInfinities) {
  struct Case {
    Vector3 position;
    Vector3 cell;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {{2.5f, 7.0f, -1.5f}, {3.0f, -2.0f, 0.0f}},
      {{-0.4f, 0.0f, 0.4f}, {0.0f, 0.0f, 0.0f}},
      {{-2.5f, -3.0f, 2.49f}, {-3.0f, 2.0f, 0.0f}},
      {{inf, std::nanf(""), -inf}, {0.0f, 0.0f, 0.0f}},
      {{4e9f, 0.0f, -4e9f}, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    const Vector3 cell = CLGrid::getGridPos(c.position);
    EXPECT_EQ(cell, c.cell) << c.position.x << ", " << c.position.y << ", " << c.position.z;
  }
  const auto results = Run(R"(
    local cell = CLGrid.getGridPos(Vector3.New(2.5, 7, -1.5))
    local pos = CLGrid.getPos(3, 5, 2)
    return cell.x, cell.y, cell.z, pos.x, pos.y, pos.z
  )");
  ASSERT_EQ(results.size(), 6U);
  EXPECT_EQ(results[0].AsNumber(), 3.0);
  EXPECT_EQ(results[1].AsNumber(), -2.0);
  EXPECT_EQ(results[2].AsNumber(), 0.0);
  // Column 3, row 5 on layer 2: x from the column, the layer height (0) up, z from the row.
  EXPECT_EQ(results[3].AsNumber(), 3.0);
  EXPECT_EQ(results[4].AsNumber(), 0.0);
  EXPECT_EQ(results[5].AsNumber(), 5.0);
}

// Blocks around a cell index in a grid of 10 cells a row: the centre's row first, then back,
// then forward; cells past a side of the grid are -1.
TEST_F(CLUtilitiesTest, OwnGridsVisitRowsAndColumnsInTheirOrderAndMarkCellsPastASide) {
  struct Case {
    int numRows;
    int center;
    int size;
    std::vector<int64_t> cells;
  };
  const std::vector<Case> cases = {
      {10, 12, 3, {12, 11, 13, 2, 1, 3, 22, 21, 23}},
      {10, 10, 3, {10, -1, 11, 0, -1, 1, 20, -1, 21}},
      {10, 19, 3, {19, 18, -1, 9, 8, -1, 29, 28, -1}},
      {10, 12, 1, {12}},
      // Even sizes reach one further back: rows 0, -1; columns -1, 0.
      {10, 12, 2, {11, 12, 1, 2}},
      // Rows 0, -1, -2, +1; columns -1, -2, 0, +1.
      {10, 33, 4, {32, 31, 33, 34, 22, 21, 23, 24, 12, 11, 13, 14, 42, 41, 43, 44}},
      {10, 12, 0, {}},
      {10, 12, -3, {}},
      {0, 12, 3, {}},
      {-4, 12, 3, {}},
  };
  for (const Case& c : cases) {
    const auto results =
        Run("local grid = SceneObject.New('Grid'):AddComponent('CLGrid')\n"
            "grid.numRows = " +
            std::to_string(c.numRows) + "\nreturn grid:getOwnGrids(" + std::to_string(c.center) +
            ", " + std::to_string(c.size) + ")");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_THAT(Integers(results[0]), ElementsAreArray(c.cells))
        << c.numRows << " a row, around " << c.center << ", size " << c.size;
  }
}

// A tile snaps onto its cell and keeps the cell; hiding or cleaning the grid switches its
// children off; `self` is the grid made last.
TEST_F(CLUtilitiesTest, TilesSnapOntoTheirCellAndTheGridHidesItsChildren) {
  const auto results = Run(R"(
    local grid = SceneObject.New('Grid'):AddComponent('CLGrid')
    local tileObject = SceneObject.New('Tile')
    tileObject.Transform:SetParent(grid.Transform)
    tileObject.Transform.LocalPosition = Vector3.New(2.6, 0.3, -1.4)
    local tile = tileObject:AddComponent('CLMapTile')
    tile:resetPos()
    local p = tileObject.Transform.LocalPosition
    grid:show()
    local shown = grid.isShowingGrid
    grid:hide()
    local later = SceneObject.New('Later'):AddComponent('CLGrid')
    return p.x, p.y, p.z, tile.mapX, tile.mapY, tile.mapZ, shown, grid.isShowingGrid,
           tileObject.ActiveSelf, CLGrid.self == later, CLMapTile.OffsetX, CLMapTile.OffsetZ
  )");
  ASSERT_EQ(results.size(), 12U);
  EXPECT_EQ(results[0].AsNumber(), 3.0);
  EXPECT_EQ(results[1].AsNumber(), 0.0);
  EXPECT_EQ(results[2].AsNumber(), -1.0);
  EXPECT_EQ(results[3].AsInteger(), 3);
  EXPECT_EQ(results[4].AsInteger(), -1);
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_FALSE(results[7].AsBool());
  EXPECT_FALSE(results[8].AsBool());
  EXPECT_TRUE(results[9].AsBool());
  EXPECT_EQ(results[10].AsNumber(), 1.0);
  EXPECT_EQ(results[11].AsNumber(), 0.0);
}

// The ground raises each event from its handler (init only once; press and release both raise
// the press event) and skips an unset one; a map made last is `self` and holds its grid.
TEST_F(CLUtilitiesTest, GroundEventsAndTheLastMap) {
  const auto results = Run(R"(
    local calls = {}
    local ground = CLGround.New()
    ground:onClick(nil)
    ground.lfInit = function() calls[#calls + 1] = 'init' end
    ground.lfOnClick = function() calls[#calls + 1] = 'click' end
    ground.lfOnPress = function() calls[#calls + 1] = 'press' end
    ground.lfOnDrag = function() calls[#calls + 1] = 'drag' end
    ground:init()
    ground:init()
    ground:onClick(nil)
    ground:onPresss(nil)
    ground:onRelease(nil)
    ground:onDrag(SceneObject.New('Touched'))
    ground.lfOnDrag = nil
    ground:onDrag(nil)
    ground.isDoubleClick = true
    local first = CLMap.New()
    local second = CLMap.New()
    second.grid = SceneObject.New('MapGrid'):AddComponent('CLGrid')
    return table.concat(calls, ' '), ground.isDoubleClick, ground.isOnClickGound,
           CLMap.self == second, CLMap.self.grid == second.grid, first.grid == nil
  )");
  ASSERT_EQ(results.size(), 6U);
  EXPECT_EQ(results[0].AsString(), "init click press press drag");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
}

// The rim vertices of a sector: the centre, then segments + 1 on the circle, the middle one
// straight ahead (+z); ten segments of 100 degrees make 12 vertices and 10 triangles.
TEST_F(CLUtilitiesTest, SectorMeshesFanAroundTheCentreFacingForward) {
  struct Case {
    int segments;
    size_t vertices;
    size_t triangles;
  };
  for (const Case c : {Case{10, 12, 10}, Case{0, 3, 1}, Case{-5, 3, 1}, Case{1, 3, 1}}) {
    engine::Mesh* mesh = orvessa::SectorMeshCreator::Create(2.0f, 0.0f, 100.0f, c.segments);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetVertices().size(), c.vertices) << c.segments;
    EXPECT_EQ(mesh->GetTriangles().size(), c.triangles * 3) << c.segments;
    const std::vector<Vector3>& v = mesh->GetVertices();
    EXPECT_EQ(v[0], Vector3(0.0f, 0.0f, 0.0f));
    for (size_t i = 1; i < v.size(); ++i) {
      EXPECT_NEAR(std::hypot(v[i].x, v[i].z), 2.0f, 1e-4f) << i;
      EXPECT_NEAR(v[i].y, 0.0f, 1e-5f);
    }
    // The first and last rim vertices are 100 degrees apart, symmetric about +z.
    const Vector3 first = v[1];
    const Vector3 last = v.back();
    const float between =
        std::acos((first.x * last.x + first.z * last.z) / 4.0f) * 180.0f / 3.14159265f;
    EXPECT_NEAR(between, 100.0f, 1e-2f) << c.segments;
    EXPECT_NEAR(first.x, -last.x, 1e-4f);
    EXPECT_NEAR(first.z, last.z, 1e-4f);
    EXPECT_GT(first.z, 0.0f);
    engine::DestroyImmediate(mesh);
  }
  engine::Mesh* ten = orvessa::SectorMeshCreator::Create(2.0f, 0.0f, 100.0f, 10);
  const Vector3 middle = ten->GetVertices()[6];
  EXPECT_NEAR(middle.x, 0.0f, 1e-4f);
  EXPECT_NEAR(middle.z, 2.0f, 1e-4f);
  EXPECT_THAT(std::vector<int>(ten->GetTriangles().begin(), ten->GetTriangles().begin() + 6),
              ElementsAre(0, 1, 2, 0, 2, 3));
  engine::DestroyImmediate(ten);
}

// The kept mesh serves parameters that moved less than the precisions (a start below a whole
// degree, an angle below 1/1000 degree, a radius below 1/1000); beyond them a new one replaces
// it. The component hands its filter the mesh of each frame and turns its border markers.
TEST_F(CLUtilitiesTest, SectorMeshesAreRebuiltOnlyBeyondThePrecisions) {
  engine::SceneObject* root = overlays_test::InstantiateRoot(R"({"name": "Cone",
      "components": [{"type": "MeshFilter"}, {"type": "CLSectorMesh",
        "fields": {"BorderL": {"ref": "Left"}, "BorderR": {"ref": "Right"}}}],
      "children": [{"name": "Left"}, {"name": "Right"}]})");
  ASSERT_NE(root, nullptr);
  auto* sector = root->GetComponent<orvessa::CLSectorMesh>();
  auto* filter = root->GetComponent<engine::MeshFilter>();
  ASSERT_NE(sector, nullptr);
  Step();
  engine::Mesh* built = filter->GetMesh();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->GetVertices().size(), 12U);

  struct Change {
    const char* what;
    float radius;
    float start;
    float angle;
    int segments;
    bool rebuilt;
  };
  const Change changes[] = {
      {"radius + 0.0005", 2.0005f, 0.0f, 100.0f, 10, false},
      {"radius + 0.002", 2.002f, 0.0f, 100.0f, 10, true},
      {"start + 0.9", 2.002f, 0.9f, 100.0f, 10, false},
      {"start + 1", 2.002f, 1.0f, 100.0f, 10, true},
      {"angle + 0.0005", 2.002f, 1.0f, 100.0005f, 10, false},
      {"angle + 0.01", 2.002f, 1.0f, 100.01f, 10, true},
      {"segments 12", 2.002f, 1.0f, 100.01f, 12, true},
  };
  for (const Change& c : changes) {
    engine::Mesh* before = filter->GetMesh();
    sector->radius = c.radius;
    sector->startAngleDegree = c.start;
    sector->angleDegree = c.angle;
    sector->segments = c.segments;
    Step();
    EXPECT_EQ(filter->GetMesh() != before, c.rebuilt) << c.what;
  }
  EXPECT_EQ(filter->GetMesh()->GetVertices().size(), 14U);

  engine::Transform* left = root->GetTransform()->Find("Left");
  engine::Transform* right = root->GetTransform()->Find("Right");
  sector->radius = 5.0f;
  sector->angleDegree = 60.0f;
  Step();
  EXPECT_TRUE(left->LocalScale() == Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_NEAR(left->LocalEulerAngles().y, 30.0f, 1e-3f);
  EXPECT_NEAR(right->LocalEulerAngles().y, 330.0f, 1e-3f);
  // One marker missing: nothing is turned.
  sector->BorderR = nullptr;
  sector->angleDegree = 90.0f;
  sector->UpdateBorder();
  EXPECT_NEAR(left->LocalEulerAngles().y, 30.0f, 1e-3f);

  root->SetName("Cone");
  const auto results = Run(R"(
    local sector = SceneObject.Find('Cone'):GetComponent('CLSectorMesh')
    sector.Radius = 3
    local made = SectorMeshCreator.Create(1, 0, 90, 4)
    return sector.radius, sector.Segments, sector.creator.segments, #made.Vertices
  )");
  ASSERT_EQ(results.size(), 4U);
  EXPECT_EQ(results[0].AsNumber(), 3.0);
  EXPECT_EQ(results[1].AsInteger(), 12);
  EXPECT_EQ(results[2].AsInteger(), 12);
  EXPECT_EQ(results[3].AsInteger(), 6);
  engine::DestroyImmediate(root);
}

}  // namespace
