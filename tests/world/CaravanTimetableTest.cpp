#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "world/CityNpcFixture.h"
#include "world/NpcLine.h"

namespace city_npc_test {
namespace {

using engine::Vector3;

// The NPC's own position (an offset from its city).
struct NpcPeek : orvessa::BuildNpc {
  static Vector3 Pos(const orvessa::ProceduralBase& npc) { return npc.*(&NpcPeek::_worldPosition); }
};

// The caravan's clock against a fixed server time. Lines in world units: the enter line
// (0,0,0)→(10,0,0) takes 100 s at 0.1 units a second, the leave line (0,0,20)→(20,0,20) 200 s;
// the walk line runs along z = 5 from x = 0 over x = 30 to x = `walkLength`.
class CaravanTimetable : public CityNpcFixture {
 protected:
  static constexpr int64_t kServerNow = 1700000000000;
  static constexpr double kEnter = 100000.0;
  static constexpr double kLeave = 200000.0;

  void SetUp() override {
    ASSERT_TRUE(packed_);
    orvessa::KEGUITools::SetServerTime(kServerNow);
  }
  static std::string Line(const std::vector<Vector3>& points) {
    std::string list = "{";
    for (const Vector3& p : points) {
      list += "{X = " + std::to_string(static_cast<int>(p.x * 1000.0f)) +
              ", Y = 0, Z = " + std::to_string(static_cast<int>(p.z * 1000.0f)) + "}, ";
    }
    return list + "}";
  }
  // InitCamelLines from Lua with the caravan `elapsed` milliseconds into its stay.
  void InitLines(float walkLength, int64_t elapsed, const std::string& walk = "") {
    const int64_t leave = orvessa::KEGUITools::GetServerTime() + 7200000 - elapsed;
    const std::string walkLine =
        walk.empty() ? Line({{0, 0, 5}, {30, 0, 5}, {walkLength, 0, 5}}) : walk;
    Run("BuildManager.InitCamelLines({lEnterLine = " + Line({{0, 0, 0}, {10, 0, 0}}) +
        ", lWalkLine = " + walkLine + ", lLeaveLine = " + Line({{0, 0, 20}, {20, 0, 20}}) + "}, " +
        std::to_string(leave) + ")");
  }
  static void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
};

TEST_F(CaravanTimetable, TheWalkLineIsPassedAnOddNumberOfTimes) {
  struct Case {
    float walkLength;  // units; 0.1 units a second
    int passes;
  };
  // 6 900 s remain between entering and leaving: 6.9 → 7 passes of 1000 s, 4.6 → 5 of
  // 1500 s, 5.75 → 6 made odd → 5 of 1200 s.
  const Case cases[] = {{100.0f, 7}, {150.0f, 5}, {120.0f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "walk of " << c.walkLength / 0.1f << " s");
    InitLines(c.walkLength, 0);
    EXPECT_EQ(manager_->walkLine->loopCount, c.passes);
    EXPECT_EQ(manager_->enterLine->loopCount, 1);
    EXPECT_EQ(manager_->leaveLine->loopCount, 1);
    EXPECT_NEAR(manager_->walkLine->useTime, c.walkLength * 10000.0f, 1.0f);
  }
}

TEST_F(CaravanTimetable, AWalkLineWithoutPointsIsSkippedWithAWarning) {
  InitLines(0.0f, 0, "{}");
  EXPECT_EQ(manager_->walkLine->loopCount, 0);
  EXPECT_TRUE(log_.Contains("the walk line takes no time"));
  // The caravan goes from the enter line straight to the leave line.
  const Vector3 leaving = manager_->GetNextPosition(kEnter + 1000.0);
  ExpectNear(leaving, {20, 0, 20}, 1e-4f);
}

TEST_F(CaravanTimetable, TheTimetableNamesLineDirectionAndPlace) {
  AddNpc(1101, "lCity = 7");
  InitLines(100.0f, 0);  // W = 1000 s, 7 passes
  const double walk = 1000000.0;
  struct Case {
    const char* what;
    double elapsed;
    Vector3 placed;
    Vector3 next;
  };
  const Case cases[] = {
      {"before the stay", -5000.0, {0, 0, 0}, {10, 0, 0}},
      {"half-way along the enter line", 50000.0, {5, 0, 0}, {10, 0, 0}},
      {"pass 2 of 7 runs forward", kEnter + 2.5 * walk, {50, 0, 5}, {100, 0, 5}},
      {"pass 1 of 7 runs backwards", kEnter + 1.5 * walk, {50, 0, 5}, {30, 0, 5}},
      {"on the leave line: the start of the segment",
       kEnter + 7 * walk + 100000.0,
       {0, 0, 20},
       {20, 0, 20}},
      {"past the end: the city's own position",
       kEnter + 7 * walk + kLeave + 1000.0,
       {0, 0, 0},
       {20, 0, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager_->SetCamelNpcStartPosition(1101, c.elapsed);
    ExpectNear(NpcPeek::Pos(*Npc(1101)), c.placed, 1e-3f);
    ExpectNear(manager_->GetNextPosition(c.elapsed), c.next, 1e-4f);
  }
}

TEST_F(CaravanTimetable, TheLeaderRunsTwoSecondsAheadAndBothWalkByTheClock) {
  SetDistance(5.0f);
  AddNpc(1100, std::string("lModel = '") + kWalker + "', lCity = 7");
  AddNpc(1101, std::string("lModel = '") + kWalker + "', lCity = 7");
  ASSERT_TRUE(WaitModel(1100));
  ASSERT_TRUE(WaitModel(1101));
  InitLines(100.0f, 50000);
  // 2 s at 0.1 units a second is 0.2 units along the enter line.
  ExpectNear(NpcPeek::Pos(*Npc(1101)), {5.0f, 0, 0}, 1e-3f);
  ExpectNear(NpcPeek::Pos(*Npc(1100)), {5.2f, 0, 0}, 1e-3f);
  ExpectNear(OffsetOf(1100), {5.2f, 0, 0}, 1e-3f);
  // The manager's own per-frame tick runs the caravan step.
  for (int frame = 0; frame < 100; ++frame) Step();
  // Two seconds later each stands where the clock says, walking east.
  ExpectNear(OffsetOf(1101), {5.2f, 0, 0}, 3e-3f);
  ExpectNear(OffsetOf(1100), {5.4f, 0, 0}, 3e-3f);
  for (int64_t id : {1100, 1101}) {
    EXPECT_EQ(ContainerOf(id)->lastAnim, 1);
    EXPECT_NEAR(ContainerOf(id)->faceTo, 90.0f, 1.0f);
    EXPECT_TRUE(ContainerOf(id)->isStop) << "the clock, not the path, moves the caravan";
  }
}

TEST_F(CaravanTimetable, AShorterSecondLineLeavesNoTraceOfTheFirst) {
  InitLines(100.0f, 0);
  ASSERT_EQ(manager_->walkLine->segmented.size(), 2u);
  const orvessa::NpcLine* walkLine = manager_->walkLine.get();
  InitLines(0.0f, 0, Line({{0, 0, 5}, {40, 0, 5}}));
  EXPECT_EQ(manager_->walkLine.get(), walkLine) << "the line is cleared, not replaced";
  EXPECT_EQ(manager_->walkLine->pathPoints.size(), 2u);
  EXPECT_EQ(manager_->walkLine->segmented.size(), 1u);
  EXPECT_NEAR(manager_->walkLine->lineLength, 40.0f, 1e-4f);
  EXPECT_NEAR(manager_->walkLine->useTime, 400000.0f, 1.0f);
}

}  // namespace
}  // namespace city_npc_test
