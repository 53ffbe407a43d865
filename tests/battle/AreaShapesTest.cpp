/*
 * Places circles, sectors, rectangles and points on the ground and checks which positions they
 * contain, how they describe their indicator, and what they keep of a placement. Small helpers
 * build each shape and place it through SetDirect, and the tables of cases then reach it through
 * the ShapeBase pointer. The last test repeats part of this from Lua, to show that the script
 * bindings give the same answers.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/AreaShapes.h"
#include "battle/ShapeBase.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaState.h"
#include "support/PlayerFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using orvessa::ShapeBase;

// The ground is the x-z plane and y is height, so a direction along the ground has y = 0.
const Vector3 kOrigin{0.0f, 0.0f, 0.0f};
const Vector3 kAheadZ{0.0f, 0.0f, 1.0f};
const Vector3 kAheadX{1.0f, 0.0f, 0.0f};

// Hands back the pointer it was given, so a helper can build and place a shape in one expression.
// For a rectangle, pivotIsCenter chooses whether the anchor is its middle or the middle of its
// rear edge.
std::shared_ptr<ShapeBase> Placed(std::shared_ptr<ShapeBase> shape, const Vector3& anchor,
                                  const Vector3& forward, bool pivotIsCenter) {
  shape->SetDirect(anchor, forward, pivotIsCenter);
  return shape;
}

std::shared_ptr<ShapeBase> CircleOf2() {
  return Placed(std::make_shared<orvessa::ShapeCircle>(2.0f), kOrigin, kAheadZ, true);
}
std::shared_ptr<ShapeBase> Sector5By90() {
  return Placed(std::make_shared<orvessa::ShapeSector>(5.0f, 90.0f), kOrigin, kAheadZ, true);
}
// 2 across, 4 along +z, placed by the middle of its rear edge at the origin.
std::shared_ptr<ShapeBase> RectFromRearEdge() {
  // Covers x from -1 to 1 and z from 0 to 4, which puts its middle at z = 2.
  return Placed(std::make_shared<orvessa::ShapeRect>(2.0f, 4.0f), kOrigin, kAheadZ, false);
}
// The same rectangle centred on the origin and lying along +x.
std::shared_ptr<ShapeBase> RectAlongX() {
  // Covers x from -2 to 2 and z from -1 to 1.
  return Placed(std::make_shared<orvessa::ShapeRect>(2.0f, 4.0f), kOrigin, kAheadX, true);
}
// A point is tested as a square of side 1 around its anchor, here 2.5 to 3.5 on both x and z.
std::shared_ptr<ShapeBase> PointAt3() {
  return Placed(std::make_shared<orvessa::ShapePoint>(), Vector3{3.0f, 0.0f, 3.0f}, kAheadX, true);
}

class AreaShapesTest : public testing_support::PlayerFixture {};

// Every border is inside; the circle and the sector measure in 3D, the rectangle and the
// point on the ground only; a rectangle's width runs across its direction.
TEST_F(AreaShapesTest, PointsOnAndJustPastTheBorders) {
  struct Case {
    const char* name;
    std::shared_ptr<ShapeBase> shape;
    Vector3 point;
    bool inside;
  };
  // Each row builds its own shape, so no row depends on another. The point above the circle is
  // sqrt(1.5^2 + 1.5^2), about 2.12, from the centre and so outside a radius of 2, though it is
  // only 1.5 away on the ground. The 90 degree sector reaches 45 degrees to either side: (1, 0, 1)
  // lies exactly on its edge, and (1.1, 0, 1) is at about 47.7 degrees.
  const std::vector<Case> cases = {
      {"circle rim", CircleOf2(), {2.0f, 0.0f, 0.0f}, true},
      {"circle past the rim", CircleOf2(), {2.01f, 0.0f, 0.0f}, false},
      {"circle above the rim", CircleOf2(), {1.5f, 1.5f, 0.0f}, false},
      {"sector edge at 45 degrees", Sector5By90(), {1.0f, 0.0f, 1.0f}, true},
      {"sector past its edge", Sector5By90(), {1.1f, 0.0f, 1.0f}, false},
      {"sector rim ahead", Sector5By90(), {0.0f, 0.0f, 5.0f}, true},
      {"sector past its rim", Sector5By90(), {0.0f, 0.0f, 5.01f}, false},
      {"sector behind", Sector5By90(), {0.0f, 0.0f, -1.0f}, false},
      {"rect front corner", RectFromRearEdge(), {1.0f, 0.0f, 4.0f}, true},
      {"rect rear corner", RectFromRearEdge(), {-1.0f, 0.0f, 0.0f}, true},
      {"rect past its front", RectFromRearEdge(), {0.0f, 0.0f, 4.1f}, false},
      {"rect past its side", RectFromRearEdge(), {1.01f, 0.0f, 2.0f}, false},
      {"rect high above", RectFromRearEdge(), {0.0f, 9.0f, 2.0f}, true},
      {"turned rect near its corner", RectAlongX(), {1.99f, 0.0f, 0.99f}, true},
      {"turned rect past its width", RectAlongX(), {1.0f, 0.0f, 1.01f}, false},
      {"turned rect across its length", RectAlongX(), {0.0f, 0.0f, 1.5f}, false},
      {"point corner, any height", PointAt3(), {3.5f, 7.0f, 2.5f}, true},
      {"point past its square", PointAt3(), {3.51f, 0.0f, 3.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.shape->CheckInRange(c.point), c.inside);
  }
}

// What the scripts read to draw each shape: its template, type, parameter, middle, template
// scale and whether the template turns with the forward direction.
TEST_F(AreaShapesTest, IndicatorDescriptions) {
  struct Case {
    std::shared_ptr<ShapeBase> shape;
    const char* templateName;
    const char* type;
    float param1;
    Vector3 center;
    Vector2 scale;
    bool turns;
  };
  // The scale does not mean the same for each shape: the circle of radius 2 gives its diameter, 4,
  // while the sector of radius 5 gives the radius itself. Only the sector carries a varying
  // parameter here, its angle of 90.
  const std::vector<Case> cases = {
      {CircleOf2(), "Effect/IndicatorCircle", "Circle", 1.0f, kOrigin, {4.0f, 4.0f}, false},
      {Sector5By90(), "Effect/IndicatorSector", "Sector", 90.0f, kOrigin, {5.0f, 5.0f}, true},
      {RectFromRearEdge(),
       "Effect/IndicatorRect",
       "Rect",
       1.0f,
       {0.0f, 0.0f, 2.0f},
       {2.0f, 4.0f},
       true},
      {PointAt3(), "Effect/IndicatorRect", "Point", 1.0f, {3.0f, 0.0f, 3.0f}, {1.0f, 1.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.shape->GetPerfabName(), c.templateName);
    EXPECT_EQ(c.shape->GetShapeType(), c.type);
    EXPECT_FLOAT_EQ(c.shape->GetParam1(), c.param1);
    EXPECT_TRUE(c.shape->GetCenter().Equals(c.center));
    EXPECT_FLOAT_EQ(c.shape->GetScaleSize().x, c.scale.x);
    EXPECT_FLOAT_EQ(c.shape->GetScaleSize().y, c.scale.y);
    EXPECT_EQ(c.shape->IsNeedRotate(), c.turns);
  }
}

// A point keeps the forward direction it had; a rectangle placed by its centre stays there.
TEST_F(AreaShapesTest, PlacementKeepsWhatEachShapeKeeps) {
  orvessa::ShapePoint point;
  point.SetDirect(Vector3{1.0f, 0.0f, 1.0f}, kAheadX, false);
  // The direction passed in was +x, so finding +z here shows that SetDirect left the point's own
  // direction alone.
  EXPECT_TRUE(point._forward.Equals(kAheadZ));
  EXPECT_TRUE(point._origin.Equals(Vector3{1.0f, 0.0f, 1.0f}));

  orvessa::ShapeRect rect(2.0f, 4.0f);
  rect.SetDirect(Vector3{5.0f, 0.0f, 5.0f}, kAheadX, true);
  EXPECT_TRUE(rect._worldCenter.Equals(Vector3{5.0f, 0.0f, 5.0f}));
  EXPECT_TRUE(rect._dir.Equals(kAheadX));
  // Centred on (5, 0, 5) and lying along +x, the rectangle covers x from 3 to 7 and z from 4 to 6.
  // This position is just inside that corner, and the next one is past the width by 0.02.
  EXPECT_TRUE(rect.CheckInRange(Vector3{6.99f, 0.0f, 5.99f}));
  EXPECT_FALSE(rect.CheckInRange(Vector3{7.0f, 0.0f, 6.02f}));
}

// The scripts make the shapes on their class tables and call every operation with ':'.
TEST_F(AreaShapesTest, ScriptsPlaceAndTestShapes) {
  lua::LuaState lua;
  // Declared after the Lua state, so it is destroyed first, while the state still exists.
  testing_support::GameScriptScope scripts(lua, true);
  // The sector gets its direction by assigning _forward, without SetDirect. Turned to +x it has
  // (1, 0, 1) on its edge and (-1, 0, 1) at 135 degrees, outside. Had it still faced +z, both
  // would be inside, so the second answer proves that the assignment took effect.
  const std::vector<lua::Value> results = testing_support::RunChunk(lua, R"(
    local rect = ShapeRect.New(2, 4)
    rect:SetDirect({x = 0, y = 0, z = 0}, {x = 0, y = 0, z = 1}, false)
    local sector = ShapeSector.New(5, 90)
    sector._forward = {x = 1, y = 0, z = 0}
    local scale = ShapeCircle.New(2):GetScaleSize()
    return rect:CheckInRange({x = -1, y = 0, z = 0}), rect:GetCenter().z, rect._worldCenter.z,
        sector:CheckInRange({x = 1, y = 0, z = 1}), sector:CheckInRange({x = -1, y = 0, z = 1}),
        scale.x, ShapePoint.PerbaName, ShapePoint.New():GetShapeType()
  )");
  // Guards the indexing below, which relies on all eight values being there in the order of the
  // return statement.
  ASSERT_EQ(results.size(), 8u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_FLOAT_EQ(static_cast<float>(results[1].AsNumber()), 2.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(results[2].AsNumber()), 2.0f);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_FALSE(results[4].AsBool());
  EXPECT_FLOAT_EQ(static_cast<float>(results[5].AsNumber()), 4.0f);
  EXPECT_EQ(results[6].AsString(), "Effect/IndicatorRect");
  EXPECT_EQ(results[7].AsString(), "Point");
}

}  // namespace
