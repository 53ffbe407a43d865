/*
 * Builds small paths and checks the times a line derives from them and its look-ups by
 * milliseconds walked. Most tests share one three-point line whose segment times are round
 * numbers, so that expected points and ratios can be worked out by hand. Points go in first and
 * InitBase comes after them, since the checked times and length are read once it has run. The
 * refused speed is tested on a player fixture, whose log shows the complaint.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "support/PlayerFixture.h"
#include "world/NpcLine.h"

namespace {

using engine::Vector3;
using orvessa::NpcLine;

// Points 0, 1, 2 with segments of 5 and 6 units: at 0.1 units a second they take 50 s and
// 60 s, the line 110 s.
NpcLine ThreePointLine() {
  NpcLine line;
  line.AddPoint({0.0f, 0.0f, 0.0f});
  // A 3-4-5 triangle gives this segment its exact length of 5; the next one runs 6 along z alone.
  line.AddPoint({3.0f, 0.0f, 4.0f});
  line.AddPoint({3.0f, 0.0f, 10.0f});
  line.InitBase(0.1f);
  return line;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(NpcLine, InitBaseTimesEachSegmentAndTheWholeLine) {
  const NpcLine line = ThreePointLine();
  ASSERT_EQ(line.segmented.size(), 2u);
  // Times are in milliseconds under the index of the segment's end point: 5 / 0.1 = 50 s is entry
  // 1, and point 0 has no entry.
  EXPECT_NEAR(line.segmented.at(1), 50000.0f, 0.01f);
  EXPECT_NEAR(line.segmented.at(2), 60000.0f, 0.01f);
  EXPECT_NEAR(line.lineLength, 11.0f, 1e-5f);
  EXPECT_NEAR(line.useTime, 110000.0f, 0.01f);
}

TEST(NpcLine, LookUpsFindTheSegmentOfAPassInBothDirections) {
  const NpcLine line = ThreePointLine();
  const Vector3 p0 = line.pathPoints[0];
  const Vector3 p1 = line.pathPoints[1];
  const Vector3 p2 = line.pathPoints[2];
  struct Case {
    float milli;
    bool revert;
    Vector3 start;
    Vector3 next;
    float ratio;
  };
  // Backwards, 85000 uses up the 60000 from p2 to p1 and then 25000 of the 50000 from p1 to p0,
  // which is half. Past the end no segment matches, so the start reads as zero and the ratio as 0.
  const Case cases[] = {
      {0.0f, false, p0, p1, 0.0f},
      {25000.0f, false, p0, p1, 0.5f},
      {50000.0f, false, p0, p1, 1.0f},  // a segment's end still belongs to it
      {80000.0f, false, p1, p2, 0.5f},
      {110000.0f, false, p1, p2, 1.0f},
      {120000.0f, false, Vector3::Zero(), p2, 0.0f},  // past the end
      {-10000.0f, false, p0, p1, -0.2f},              // before the start
      {0.0f, true, p2, p1, 0.0f},
      {30000.0f, true, p2, p1, 0.5f},
      {60000.0f, true, p2, p1, 1.0f},
      {85000.0f, true, p1, p0, 0.5f},
      {120000.0f, true, Vector3::Zero(), p0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "milli " << c.milli << (c.revert ? " backwards" : ""));
    ExpectNear(line.GetStartPoint(c.milli, c.revert), c.start, "start");
    ExpectNear(line.GetNextPoint(c.milli, c.revert), c.next, "next");
    EXPECT_NEAR(line.GetSegmentedRatio(c.milli, c.revert), c.ratio, 1e-5f);
  }
}

TEST(NpcLine, DegenerateLinesGiveFiniteAnswers) {
  NpcLine repeated;
  repeated.AddPoint({1.0f, 0.0f, 1.0f});
  repeated.AddPoint({1.0f, 0.0f, 1.0f});
  repeated.InitBase(0.1f);
  // A segment of two equal points takes no time: already walked, never 0 / 0.
  EXPECT_EQ(repeated.GetSegmentedRatio(0.0f, false), 1.0f);

  NpcLine empty;
  empty.InitBase(0.1f);
  EXPECT_EQ(empty.useTime, 0.0f);
  EXPECT_TRUE(empty.segmented.empty());
  ExpectNear(empty.GetNextPoint(10.0f, false), Vector3::Zero(), "next of an empty line");
  ExpectNear(empty.GetStartPoint(10.0f, true), Vector3::Zero(), "start of an empty line");
}

class NpcLineSpeed : public testing_support::PlayerFixture {};

TEST_F(NpcLineSpeed, ASpeedThatIsNotAboveZeroIsRefused) {
  NpcLine line = ThreePointLine();
  line.InitBase(0.0f);
  // The refused call leaves the earlier timing in place, still that of speed 0.1.
  EXPECT_NEAR(line.useTime, 110000.0f, 0.01f);
  EXPECT_TRUE(log_.Contains("NpcLine.InitBase: speed must be above 0, got 0"));
}

}  // namespace
