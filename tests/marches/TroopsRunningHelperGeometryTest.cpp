#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsRunningHelperAccess.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsRunningHelper.h"
#include "world/World.h"

namespace troops_geometry_test {

using engine::Vector2;
using engine::Vector3;
using orvessa::TroopsRunningHelper;
using orvessa::TroopsRunningHelperAccess;

void ExpectVectors(const std::vector<Vector3>& got, const std::vector<Vector3>& expected,
                   const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].x, expected[i].x) << what << ", point " << i;
    EXPECT_FLOAT_EQ(got[i].y, expected[i].y) << what << ", point " << i;
    EXPECT_FLOAT_EQ(got[i].z, expected[i].z) << what << ", point " << i;
  }
}

const float kNaN = std::nanf("");

TEST(TroopsRunningHelperGeometryTest, PointInSegmentHoldsFromTheStartUpToButNotIncludingTheEnd) {
  const Vector3 p1(0, 0, 0);
  const Vector3 p2(0, 0, 10);
  struct Case {
    Vector3 pf;
    bool expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, true},       // the start counts
      {{0, 0, 10}, false},     // the end does not
      {{0.9f, 3, 5}, true},    // within 1 of the foot; height ignored
      {{1.1f, 0, 5}, false},   // beyond 1
      {{0, 0, -0.1f}, false},  // before the start
      {{kNaN, 0, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TroopsRunningHelperAccess::PointInSegment(c.pf, p1, p2), c.expected)
        << c.pf.ToString();
  }
  // A segment without length holds nothing.
  EXPECT_FALSE(TroopsRunningHelperAccess::PointInSegment(p1, p1, p1));
}

TEST(TroopsRunningHelperGeometryTest, JudgePointOnLineSegmentTestsLineDistanceEndAnglesAndReach) {
  struct Case {
    Vector3 p1;
    Vector3 p2;
    Vector3 pf;
    float range;
    bool expected;
  };
  const Vector3 o(0, 0, 0);
  const Vector3 end(0, 0, 10);
  const Case cases[] = {
      {o, end, {0.5f, 0, 5}, 1, true},
      {o, end, {0, 0, 10}, 1, false},              // as far from p1 as p2 is
      {o, end, {2, 0, 5}, 1, false},               // 2 from the line
      {o, end, {2, 0, 5}, 2, true},                // within a range of 2
      {o, end, {0, 0, -1}, 1, false},              // behind p1: its angle there is 180
      {o, end, {0, 7, 5}, 1, true},                // height ignored
      {o, end, {kNaN, 0, 5}, 1, false},            // not a number
      {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, 1, true},  // equal ends: whether pf is on them
      {{1, 0, 1}, {1, 0, 1}, {1, 0, 1.5f}, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TroopsRunningHelper::JudgePointOnLineSegment(c.p1, c.p2, c.pf, c.range), c.expected)
        << c.pf.ToString() << " range " << c.range;
    // The plane test over (x, z) as (x, y) answers the same.
    EXPECT_EQ(
        TroopsRunningHelper::JudgePointOnLineSegment(
            Vector2(c.p1.x, c.p1.z), Vector2(c.p2.x, c.p2.z), Vector2(c.pf.x, c.pf.z), c.range),
        c.expected)
        << "2D " << c.pf.ToString() << " range " << c.range;
  }
}

TEST(TroopsRunningHelperGeometryTest, HeadingsRunClockwiseFromPlusZAndStayBelow360) {
  struct Case {
    Vector3 target;
    float expected;
  };
  const Case cases[] = {
      {{0, 0, 5}, 0},
      {{3, 0, 3}, 45},
      {{1, 0, 0}, 90},
      {{0, 0, -5}, 180},
      {{-1, 0, 0}, 270},
      {{-2, 0, 2}, 315},
      {{0, 0, 0}, 0},                // itself
      {{-0.01f, 0, 1}, 359.42706f},  // just short of a full turn
      {{-1e-4f, 0, 100}, 0},         // too short to tell from +z
      {{kNaN, 0, 1}, 0},             // not a number: no heading
  };
  const Vector3 src(10, 0, 20);
  for (const Case& c : cases) {
    EXPECT_NEAR(TroopsRunningHelper::GetAngleByVec3(src, src + c.target), c.expected, 1e-3f)
        << c.target.ToString();
  }
}

TEST(TroopsRunningHelperGeometryTest, TheFacingVectorOfAHeadingPointsAlongIt) {
  struct Case {
    float angle;
    Vector3 expected;
  };
  const Case cases[] = {
      {0, {0, 0, 1}},
      {90, {1, 0, 0}},
      {180, {0, 0, -1}},
      {270, {-1, 0, 0}},
      {45, {0.70710677f, 0, 0.70710677f}},
  };
  for (const Case& c : cases) {
    const Vector3 facing = TroopsRunningHelper::GetFNorm(c.angle);
    EXPECT_NEAR(facing.x, c.expected.x, 1e-6f) << c.angle;
    EXPECT_FLOAT_EQ(facing.y, 0.0f) << c.angle;
    EXPECT_NEAR(facing.z, c.expected.z, 1e-6f) << c.angle;
    EXPECT_TRUE(TroopsRunningHelper::tempFNormVector3.Equals(facing)) << c.angle;
    // The facing vector of the heading from a to b points from a to b.
    const Vector3 a(3, 0, 4);
    const Vector3 b = a + facing * 5.0f;
    EXPECT_NEAR(TroopsRunningHelper::GetAngleByVec3(a, b), c.angle, 1e-3f);
  }
  TroopsRunningHelper::tempFNormVector3 = Vector3();
}

TEST(TroopsRunningHelperGeometryTest, TheVerticalOfAFacingWithoutZAtFourDecimalsIsMinusZ) {
  struct Case {
    Vector3 dir;
    Vector3 expected;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, -1}},
      {{1, 0, 0.00004f}, {0, 0, -1}},                   // reads 0.0000
      {{1, 0, -0.00004f}, {0, 0, -1}},                  // reads 0.0000 too: a zero has no sign
      {TroopsRunningHelper::GetFNorm(90), {0, 0, -1}},  // its z is -4.4e-8
      {{0.6f, 0, 0.8f}, {-0.8f, 0, 0.6f}},              // (-0.8 / 0.6, 0, 1) normalised
      {{0.8f, 0, -0.6f}, {0.6f, 0, 0.8f}},
  };
  for (const Case& c : cases) {
    const Vector3 vertical = TroopsRunningHelperAccess::GetVerticalDir(c.dir);
    EXPECT_NEAR(vertical.x, c.expected.x, 1e-6f) << c.dir.ToString();
    EXPECT_FLOAT_EQ(vertical.y, 0.0f) << c.dir.ToString();
    EXPECT_NEAR(vertical.z, c.expected.z, 1e-6f) << c.dir.ToString();
  }
  TroopsRunningHelper::tempFNormVector3 = Vector3();
}

TEST(TroopsRunningHelperGeometryTest, ReAnchoringStartsAtThePositionOnTheSegmentThatHoldsIt) {
  const std::vector<Vector3> path = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
  struct Case {
    Vector3 position;
    std::vector<Vector3> expected;
  };
  const Case cases[] = {
      {{0.5f, 0, 5}, {{0.5f, 0, 5}, {0, 0, 10}, {10, 0, 10}}},
      {{5, 0, 10.5f}, {{5, 0, 10.5f}, {10, 0, 10}}},
      {{20, 0, 20}, {{20, 0, 20}, {0, 0, 0}, {0, 0, 10}, {10, 0, 10}}},  // on no segment
  };
  for (const Case& c : cases) {
    std::vector<Vector3> given = path;
    ExpectVectors(TroopsRunningHelper::CorrectionPoints(&given, c.position, nullptr, true, false),
                  c.expected, c.position.ToString());
    ExpectVectors(given, path, "the given path of 3");
  }
  std::vector<Vector3> one = {{1, 0, 1}};
  EXPECT_TRUE(TroopsRunningHelper::CorrectionPoints(&one, {}, nullptr, false, false).empty());
  EXPECT_TRUE(TroopsRunningHelper::CorrectionPoints(nullptr, {}, nullptr, false, false).empty());
}

// With two points the given path itself changes when the position moves its start, and the
// callback hears the start when the position is off the segment.
TEST(TroopsRunningHelperGeometryTest, ATwoPointPathMovesItsStartOrReportsIt) {
  struct Case {
    Vector3 position;
    Vector3 start;  // of the given path afterwards, and of the result
    std::optional<Vector3> reported;
  };
  const Case cases[] = {
      {{0, 0, 5}, {0, 0, 5}, std::nullopt},      // on the segment, 5 from the start
      {{0, 0, 0.5f}, {0, 0, 0}, std::nullopt},   // on it but within 1 of the start
      {{5, 0, 5}, {0, 0, 0}, Vector3(0, 0, 0)},  // off it
  };
  for (const Case& c : cases) {
    std::vector<Vector3> given = {{0, 0, 0}, {0, 0, 10}};
    std::optional<Vector3> reported;
    const auto result = TroopsRunningHelper::CorrectionPoints(
        &given, c.position, [&](const Vector3& p) { reported = p; }, false, false);
    ExpectVectors(result, {c.start, {0, 0, 10}}, c.position.ToString());
    ExpectVectors(given, {c.start, {0, 0, 10}}, "given, " + c.position.ToString());
    ASSERT_EQ(reported.has_value(), c.reported.has_value()) << c.position.ToString();
    if (reported) {
      EXPECT_TRUE(reported->Equals(*c.reported));
    }
  }
}

class TroopsRunningHelperPositionTest : public orvessa_testing::ScriptFixture {
 protected:
  ~TroopsRunningHelperPositionTest() override { orvessa::World::ResetStatics(); }
};

// Map coordinates (x, z) stand at (x, z) × 6 / 1000 in the world: (500, 0) at (3, 0, 0).
TEST_F(TroopsRunningHelperPositionTest,
       TheCurrentPositionComesFromCoordinatesWithTheRestOfThePath) {
  const std::vector<Vector3> path = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}};
  struct Case {
    const char* what;
    const std::vector<Vector3>* points;
    int paramX, paramZ, x, z;
    Vector3 position;
    std::vector<Vector3> remaining;
  };
  const std::vector<Vector3> two = {{0, 0, 0}, {6, 0, 0}};
  const Case cases[] = {
      {"first segment", &path, 500, 0, 9, 9, {3, 0, 0}, {{3, 0, 0}, {6, 0, 0}, {6, 0, 6}}},
      {"x from _x", &path, -1, 500, 1000, 9, {6, 0, 3}, {{6, 0, 3}, {6, 0, 6}}},
      {"both replaced", &path, -1, -1, 500, 0, {3, 0, 0}, {{3, 0, 0}, {6, 0, 0}, {6, 0, 6}}},
      {"on no segment", &path, 5000, 5000, 0, 0, {30, 0, 30}, {}},
      {"two points", &two, 5000, 5000, 0, 0, {30, 0, 30}, {{30, 0, 30}, {6, 0, 0}}},
      {"no path", nullptr, 500, 0, 0, 0, {3, 0, 0}, {{3, 0, 0}}},
  };
  for (const Case& c : cases) {
    int calls = 0;
    TroopsRunningHelper::CalculateCurrPosition(
        c.points,
        [&](const Vector3& position, const std::vector<Vector3>& remaining) {
          ++calls;
          ExpectVectors({position}, {c.position}, c.what);
          ExpectVectors(remaining, c.remaining, c.what);
        },
        c.paramX, c.paramZ, c.x, c.z);
    EXPECT_EQ(calls, 1) << c.what;
  }
  // Without a callback nothing is called.
  TroopsRunningHelper::CalculateCurrPosition(&path, nullptr, 0, 0, 0, 0);
}

// The same from the scripts: vectors as tables, the callbacks as Lua functions, the two-point
// path's start replaced in the script's own table.
TEST_F(TroopsRunningHelperPositionTest, ScriptsReachTheWalkersGeometryInItsForm) {
  // The two scratch results this script does not write start from zero whatever ran before.
  orvessa::TroopsRunningHelper::attackOneVec3 = Vector3();
  orvessa::TroopsRunningHelper::tempBattlePositionOffest = Vector3();
  const auto results = Run(R"(
    local H = TroopsRunningHelper
    local path = {{x = 0, y = 0, z = 0}, {x = 0, y = 0, z = 10}}
    local heard = 0
    local anchored = H.CorrectionPoints(path, {x = 0, y = 0, z = 5}, function(p) heard = heard + 1 end)
    local off = H.CorrectionPoints({{0, 0, 0}, {0, 0, 10}}, {x = 5, y = 0, z = 5},
                                   function(p) heard = heard + 10 * (p.z + 1) end, false, false)
    local position, rest
    H.CalculateCurrPosition({{0, 0, 0}, {6, 0, 0}, {6, 0, 6}}, function(p, r) position, rest = p, r end,
                            -1, 500, 1000, 0)
    local facing = H.GetFNorm(90)
    return path[1].z, #anchored, anchored[1].z, #off, heard,
           position.x, position.z, #rest, rest[2].z,
           H.JudgePointOnLineSegment({x = 0, y = 0, z = 0}, {x = 0, y = 0, z = 10}, {x = 0.5, y = 0, z = 5}, 1),
           H.JudgePointOnLineSegment({x = 0, y = 0}, {x = 0, y = 10}, {x = 0, y = 10}, 1),
           H.GetAngleByVec3({x = 0, y = 0, z = 0}, {x = -1, y = 0, z = 0}),
           facing.x, H.tempFNormVector3.x, H.attackOneVec3.x, H.tempBattlePositionOffest.z,
           pcall(H.JudgePointOnLineSegment, {0, 0, 0}, {x = 1, y = 1}, {0, 0, 1}, 1)
  )");
  ASSERT_EQ(results.size(), 18u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 5.0);  // the script's path start moved
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 5.0);
  EXPECT_EQ(results[3].AsInteger(), 2);
  EXPECT_EQ(results[4].AsInteger(), 10);  // only the off-segment call reported its start z = 0
  EXPECT_DOUBLE_EQ(results[5].AsNumber(), 6.0);
  EXPECT_DOUBLE_EQ(results[6].AsNumber(), 3.0);
  EXPECT_EQ(results[7].AsInteger(), 2);
  EXPECT_DOUBLE_EQ(results[8].AsNumber(), 6.0);
  EXPECT_TRUE(results[9].AsBool());
  EXPECT_FALSE(results[10].AsBool());
  EXPECT_NEAR(results[11].AsNumber(), 270.0, 1e-4);
  EXPECT_NEAR(results[12].AsNumber(), 1.0, 1e-6);
  EXPECT_NEAR(results[13].AsNumber(), 1.0, 1e-6);
  EXPECT_DOUBLE_EQ(results[14].AsNumber(), 0.0);
  EXPECT_DOUBLE_EQ(results[15].AsNumber(), 0.0);
  EXPECT_FALSE(results[16].AsBool());  // mixed point kinds are an argument error
  EXPECT_NE(results[17].AsString().find("three Vector3 or three Vector2"), std::string::npos);
  orvessa::TroopsRunningHelper::tempFNormVector3 = Vector3();
}

}  // namespace troops_geometry_test
