// The building manager's own per-frame tick drives the caravan: once its lines are set, frames
// alone move the caravan's lead NPC along the enter line as the server clock runs.

#include <string>

#include <gtest/gtest.h>

#include "core/lua/KEGUITools.h"
#include "world/CityNpcFixture.h"

namespace city_npc_test {
namespace {

// The enter line (0,0,0)→(10,0,0) is passed in 100 s at 0.1 units a second.
class CaravanTickIntegration : public CityNpcFixture {
 protected:
  static constexpr int64_t kServerNow = 1700000000000;

  void SetUp() override {
    ASSERT_TRUE(packed_);
    orvessa::KEGUITools::SetServerTime(kServerNow);
    SetDistance(5.0f);
    AddNpc(orvessa::BuildManager::NPC_CAMEL, std::string("lModel = '") + kWalker + "', lCity = 7");
    ASSERT_TRUE(WaitModel(orvessa::BuildManager::NPC_CAMEL));
    // The caravan arrived 10 s ago.
    const int64_t leave = orvessa::KEGUITools::GetServerTime() + 7200000 - 10000;
    Run("BuildManager.InitCamelLines({lEnterLine = {{X = 0, Y = 0, Z = 0}, {X = 10000, Y = 0, Z = "
        "0}},"
        " lWalkLine = {{X = 0, Y = 0, Z = 5000}, {X = 100000, Y = 0, Z = 5000}},"
        " lLeaveLine = {{X = 0, Y = 0, Z = 20000}, {X = 20000, Y = 0, Z = 20000}}}, " +
        std::to_string(leave) + ")");
  }
};

TEST_F(CaravanTickIntegration, FramesAloneMoveTheLeadNpcAlongTheEnterLineByTheClock) {
  const int64_t camel = orvessa::BuildManager::NPC_CAMEL;
  EXPECT_NEAR(OffsetOf(camel).x, 1.0f, 1e-3f) << "placed where the clock has it";
  struct Case {
    int frames;  // 50 a second
    float x;
  };
  // Every frame moves the test clock on by 1/50 s and the tick heads the NPC for the waypoint
  // the clock names, at the line's speed. Steps of 0.002 units at a world x near 990 round to
  // whole float steps there (about 0.7 % long), hence the tolerance that grows with the way.
  const Case cases[] = {{50, 1.1f}, {250, 1.6f}, {500, 2.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    StepFrames(c.frames);
    const engine::Vector3 offset = OffsetOf(camel);
    EXPECT_NEAR(offset.x, c.x, 1e-3f + 0.01f * (c.x - 1.0f));
    EXPECT_NEAR(offset.z, 0.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace city_npc_test
