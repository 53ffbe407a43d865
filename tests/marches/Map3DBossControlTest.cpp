#include "marches/Map3DBossControl.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProceduralMonsterBossFixture.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"

namespace boss_test {
namespace {

using orvessa::Map3DBossControl;

// The controller on a loaded staying boss's model, known to the scripts as `control`.
class Map3DBossControlTest : public ProceduralMonsterBossFixture {
 protected:
  Map3DBossControl* LoadedControl(int32_t seed, const std::string& fields = "status = 1") {
    engine::Random::InitState(seed);
    boss_ = NewBoss(fields);
    EXPECT_TRUE(Generate(*boss_));
    Run("control = boss.map3DBossControl");
    return boss_->map3DBossControl.Get();
  }
  void TearDown() override {
    Run("control = nil");
    boss_.reset();
    ProceduralMonsterBossFixture::TearDown();
  }

  std::shared_ptr<TestBoss> boss_;
};

// The timer restarts when a stay ends in anything but a fight and when a fight starts from
// anything but a stay; from a stay into a fight it keeps counting; the same status changes
// nothing.
TEST_F(Map3DBossControlTest, StatusChangesRestartTheTimerExceptFromAStayIntoAFight) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(LoadedControl(1), nullptr);
  struct Case {
    int from;
    int to;
    bool keeps;
  };
  const Case cases[] = {{1, 1025, true},  {1, 1028, true},  {1, 4, false},       {1, 8, false},
                        {4, 1025, false}, {8, 1028, false}, {1025, 1028, false}, {1025, 4, true},
                        {1028, 1, true},  {4, 8, true},     {1025, 1025, true}};
  for (const Case& c : cases) {
    const auto after = Run("control.status = " + std::to_string(c.from) +
                           " control.timer = 3 control:OnSwichStatus(" + std::to_string(c.to) +
                           ") return control.timer, control.status");
    EXPECT_DOUBLE_EQ(after[0].AsNumber(), c.keeps ? 3.0 : 0.0) << c.from << " -> " << c.to;
    EXPECT_EQ(after[1].AsInteger(), c.to) << c.from << " -> " << c.to;
  }

  struct Flag {
    int status;
    bool on;
    bool flag;
  };
  for (const Flag& c : {Flag{1025, true, true}, Flag{1028, true, true}, Flag{1, true, false},
                        Flag{8, true, false}, Flag{1025, false, false}}) {
    const auto flag =
        Run("control.status = " + std::to_string(c.status) + " control.atkFlag = not " +
            (c.on ? "true" : "false") + " control:SetAtkFlag(" + (c.on ? "true" : "false") +
            ") return control.atkFlag");
    EXPECT_EQ(flag[0].AsBool(), c.flag) << c.status << " " << c.on;
  }
}

// While staying the boss turns (action 1 or 2, as drawn) once the whole-second wait from 10 to
// 20 has passed, then draws a new wait; over seeds both ends of the range come up.
TEST_F(Map3DBossControlTest, IdleTurnsComeAfterAWaitOfTenToTwentyWholeSeconds) {
  ASSERT_TRUE(packed_);
  std::set<int> waits;
  std::set<std::string> turns;
  for (int32_t seed = 1; seed <= 40; ++seed) {
    Map3DBossControl* control = LoadedControl(seed);
    ASSERT_NE(control, nullptr);
    const float wait = control->randomTime;
    EXPECT_EQ(wait, std::floor(wait)) << seed;
    EXPECT_TRUE(wait >= 10.0f && wait <= 20.0f) << seed << ": " << wait;
    waits.insert(static_cast<int>(wait));
    if (seed <= 3) {
      const std::vector<std::string> early = StepNoting(*boss_, wait - 0.1f);
      EXPECT_TRUE(early.empty()) << seed;
      const std::vector<std::string> played = StepNoting(*boss_, 0.2f);
      ASSERT_EQ(played.size(), 1u) << seed;
      turns.insert(played[0]);
      EXPECT_TRUE(played[0] == "Idle 1" || played[0] == "Idle 2") << played[0];
      EXPECT_NEAR(control->timer, 0.0f, 0.15f);
    }
    boss_->Destroy();
  }
  EXPECT_TRUE(waits.count(10) && waits.count(20)) << "both ends of the wait";
  EXPECT_FALSE(turns.empty());
}

// A fight entered from a stay keeps the idle count: the first attack comes that much sooner
// than 5 seconds after the battle rotation completes.
TEST_F(Map3DBossControlTest, AFightFromAStayKeepsTheIdleCount) {
  ASSERT_TRUE(packed_);
  Map3DBossControl* control = LoadedControl(1, "status = 1, direction = 90");
  ASSERT_NE(control, nullptr);
  control->randomTime = 1000.0f;
  StepNoting(*boss_, 3.0f);
  Run("boss:ChangedStatus(1025, false)");
  EXPECT_NEAR(control->timer, 3.0f, 0.05f) << "kept";
  for (int frame = 0; frame < 1000 && !control->atkFlag; ++frame) Step();
  ASSERT_TRUE(control->atkFlag);
  EXPECT_NEAR(control->timer, 3.0f, 0.05f) << "no counting before the flag";
  const std::vector<std::string> played = StepNoting(*boss_, 2.1f);
  EXPECT_EQ(played, std::vector<std::string>{"Attack 3"}) << "after 2 more seconds, not 5";
}

// A disabled controller counts nothing; one that let go of its boss plays nothing.
TEST_F(Map3DBossControlTest, ADisabledOrDroppedControllerPlaysNothing) {
  ASSERT_TRUE(packed_);
  Map3DBossControl* control = LoadedControl(1);
  ASSERT_NE(control, nullptr);
  control->randomTime = 1.0f;
  control->SetEnabled(false);
  EXPECT_TRUE(StepNoting(*boss_, 2.0f).empty());
  EXPECT_FLOAT_EQ(control->timer, 0.0f);
  control->SetEnabled(true);
  control->randomTime = 1.0f;
  Run("control:Destroy()");
  EXPECT_TRUE(Run("return control.proceduralMonsterBoss == nil")[0].AsBool());
  EXPECT_TRUE(StepNoting(*boss_, 2.0f).empty());
}

}  // namespace
}  // namespace boss_test
