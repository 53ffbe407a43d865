#include "overlays/CIndependentUpdate.h"

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::CIndependentUpdate;

class CIndependentUpdateTest : public orvessa_testing::ScriptFixture {
 protected:
  CIndependentUpdateTest() { clock_ = Make("Clock")->AddComponent<CIndependentUpdate>(); }

  CIndependentUpdate* clock_ = nullptr;
};

// The delta follows real time, also when real time moves alone (a pause); read by scripts as
// a value.
TEST_F(CIndependentUpdateTest, DeltaTimeIsTheRealTimeSinceThePreviousFrame) {
  Step();
  Clock().AdvanceMonotonic(2.0);
  const float before = clock_->deltaTime();
  Step();
  EXPECT_GT(clock_->deltaTime(), 2.0f);
  EXPECT_LT(clock_->deltaTime(), 2.5f);
  EXPECT_NE(before, clock_->deltaTime());
  EXPECT_NEAR(Run("return Clock:GetComponent('CIndependentUpdate').deltaTime").at(0).AsNumber(),
              clock_->deltaTime(), 1e-4);
}

// A real-time clock stepping back gives a delta of 0 and one warning, and the next frame
// counts from the new time.
TEST_F(CIndependentUpdateTest, AClockSteppingBackGivesZeroAndOneWarning) {
  Step();
  Clock().AdvanceMonotonic(-5.0);
  Step();
  EXPECT_EQ(clock_->deltaTime(), 0.0f);
  EXPECT_EQ(log_.CountContaining("Delta time less than zero, discarding (delta time was -"), 1);
  Step();
  EXPECT_GT(clock_->deltaTime(), 0.0f);
  EXPECT_EQ(log_.CountContaining("Delta time less than zero"), 1);
}

}  // namespace
