#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/CityNpcFixture.h"

namespace city_npc_test {
namespace {

using engine::Vector3;
using Strings = std::vector<std::string>;
using orvessa::NpcContainer;

// Frames are 0.02 s and NPCs walk 0.1 units a second: 0.002 units a frame, so a leg of 0.1
// units takes 50 frames.
class BuildNpcWalk : public CityNpcFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(packed_);
    SetDistance(5.0f);  // close enough to see the own city's NPCs
  }
  std::string Fields(const std::vector<Vector3>& path, const std::string& extra = "") {
    return std::string("lModel = '") + kWalker + "', lCity = 7, " + Path(path) +
           (extra.empty() ? "" : ", " + extra);
  }
};

TEST_F(BuildNpcWalk, AnNpcWithOnePointStandsStill) {
  AddNpc(3, Fields({{0.05f, 0.0f, 0.02f}}, "lForward = false"));
  ASSERT_TRUE(WaitModel(3));
  const Vector3 start = OffsetOf(3);
  EXPECT_NEAR(start.x, 0.05f, 1e-4f);
  StepFrames(100);
  EXPECT_EQ(OffsetOf(3), start);
  EXPECT_TRUE(ContainerOf(3)->isStop);
  EXPECT_EQ(TakeCalls(), Strings{"Init 3"});
}

TEST_F(BuildNpcWalk, TwoPointsBackAndForthWalkForeverFacingEachWay) {
  AddNpc(4, Fields({{0.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}}, "lForward = false"));
  ASSERT_TRUE(WaitModel(4));
  // Each leg takes 50 frames; sample the middle of four legs.
  struct Leg {
    float x;       // where the middle of the leg is
    float facing;  // the heading walked: +x is 90, -x is 270
  };
  const Leg legs[] = {{0.05f, 90.0f}, {0.05f, 270.0f}, {0.05f, 90.0f}, {0.05f, 270.0f}};
  StepFrames(25);
  for (const Leg& leg : legs) {
    EXPECT_NEAR(OffsetOf(4).x, leg.x, 0.01f);
    EXPECT_NEAR(ContainerOf(4)->faceTo, leg.facing, 0.01f);
    EXPECT_FALSE(ContainerOf(4)->isStop);
    StepFrames(51);
  }
  EXPECT_TRUE(TakeCalls() == Strings{"Init 4"}) << "a back-and-forth walk never ends";
}

TEST_F(BuildNpcWalk, ASingleWalkEndsOnceAndKindTwoFadesOut) {
  struct Case {
    int kind;
    float alphaAtEnd;
  };
  const Case cases[] = {{0, 1.0f}, {2, 0.0f}};
  int64_t id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    ++id;
    AddNpc(id, Fields({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.1f}},
                      "lNpcType = " + std::to_string(c.kind)));
    ASSERT_TRUE(WaitModel(id));
    StepFrames(120);
    EXPECT_NEAR(OffsetOf(id).z, 0.1f, 1e-4f);
    EXPECT_TRUE(ContainerOf(id)->isStop);
    EXPECT_EQ(ContainerOf(id)->lastAnim, 0) << "standing at the end";
    EXPECT_EQ(ContainerOf(id)->animBehaviour->CurAlpha(), c.alphaAtEnd);
    const std::string end = "OnMoveEnd " + std::to_string(id);
    EXPECT_EQ(TakeCalls(), (Strings{"Init " + std::to_string(id), end}));
    // Switching the ended walk on again neither walks it nor tells of its end twice.
    Run("BuildManager.SetNpcMoveAble(" + std::to_string(id) + ", true)");
    StepFrames(50);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_NEAR(OffsetOf(id).z, 0.1f, 1e-4f);
  }
}

TEST_F(BuildNpcWalk, TheThreePointBackAndForthIndicesRunOutAndBack) {
  // All three points on the NPC's spot: every frame picks the next index.
  AddNpc(5,
         Fields({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, "lForward = false"));
  ASSERT_TRUE(WaitModel(5));
  NpcContainer* container = ContainerOf(5);
  container->ResetFlag();
  container->StartMove();
  std::vector<int> indices{container->nextIdx};
  for (int i = 0; i < 12; ++i) {
    Step();
    indices.push_back(container->nextIdx);
  }
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 2, 2, 1, 0, 1, 2, 2, 2, 1, 0}));
}

TEST_F(BuildNpcWalk, SetNpcMoveAbleFalseIsIgnoredOnTheWayBackToPointZero) {
  AddNpc(6, Fields({{0.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}}, "lForward = false"));
  ASSERT_TRUE(WaitModel(6));
  NpcContainer* container = ContainerOf(6);
  StepFrames(75);  // on the way back
  ASSERT_EQ(container->nextIdx, 0);
  Run("BuildManager.SetNpcMoveAble(6, false)");
  const float x = OffsetOf(6).x;
  StepFrames(5);
  EXPECT_FALSE(container->isStop);
  EXPECT_LT(OffsetOf(6).x, x);

  StepFrames(50);  // out again
  ASSERT_EQ(container->nextIdx, 1);
  Run("BuildManager.SetNpcMoveAble(6, false)");
  const Vector3 stopped = OffsetOf(6);
  StepFrames(10);
  EXPECT_TRUE(container->isStop);
  EXPECT_EQ(OffsetOf(6), stopped);
  EXPECT_EQ(container->lastAnim, 0);

  Run("BuildManager.SetNpcMoveAble(6, true)");
  StepFrames(5);
  EXPECT_FALSE(container->isStop);
  EXPECT_EQ(container->lastAnim, 1);
}

}  // namespace
}  // namespace city_npc_test
