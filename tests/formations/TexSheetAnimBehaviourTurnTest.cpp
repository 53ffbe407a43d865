#include <gtest/gtest.h>

#include <cmath>

#include "formations/SheetUnitFixture.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::TexSheetAnimBehaviour;

// A unit with a sprite sheet on its first child; frames are 0.02 s, so a turn of 100 degrees a
// second moves 2 degrees a frame and a fade of 0.3 s takes 15 frames.
class TexSheetAnimTurns : public testing_support::PlayerFixture {
 protected:
  TexSheetAnimTurns() {
    engine::SceneObject* unit = engine::SceneObject::Create("Unit");
    engine::SceneObject* body = sheet_fixture::AddSheetBody(unit, "Body", 2);
    sprite_ = body->GetComponent<engine::SpriteRenderer>();
    animator_ = unit->AddComponent<TexSheetAnimBehaviour>();
    EXPECT_TRUE(animator_->InitByDefine(nullptr, 0));
    Step();
  }

  TexSheetAnimBehaviour* animator_ = nullptr;
  engine::SpriteRenderer* sprite_ = nullptr;
};

TEST_F(TexSheetAnimTurns, AGradualTurnTakesTheShorterWayAtTheTurnRate) {
  struct Case {
    float from;
    float to;
    int frames;     // frames until the callback, 2 degrees each
    float halfway;  // the shown direction after half of them
  };
  const Case cases[] = {
      {0.0f, 90.0f, 45, 44.0f},
      {350.0f, 10.0f, 10, 0.0f},    // across north, not the long way round
      {10.0f, 330.0f, 20, 350.0f},  // backwards across north
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    animator_->UpdateOrientationByDireImmediate(c.from);
    int ended = 0;
    animator_->UpdateOrientationByDire(
        c.to, [&ended] { ++ended; }, false);
    StepFrames(c.frames / 2);
    EXPECT_NEAR(std::remainder(animator_->CurDirection() - c.halfway, 360.0f), 0.0f, 2.01f);
    EXPECT_EQ(ended, 0);
    StepFrames(c.frames - c.frames / 2 + 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(animator_->IsTurning());
    EXPECT_NEAR(std::remainder(animator_->CurDirection() - c.to, 360.0f), 0.0f, 1e-3f);
    StepFrames(5);
    EXPECT_EQ(ended, 1) << "the callback runs once";
  }
}

TEST_F(TexSheetAnimTurns, InterruptAndFirstCreateEndTheTurnAtOnce) {
  int ended = 0;
  animator_->UpdateOrientationByDireImmediate(0.0f);
  animator_->UpdateOrientationByDire(
      180.0f, [&ended] { ++ended; }, false);
  StepFrames(3);
  animator_->Interrupt();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(animator_->CurDirection(), 180.0f);
  EXPECT_EQ(animator_->CurOrientation(), 4);
  animator_->Interrupt();  // nothing runs any more
  EXPECT_EQ(ended, 1);

  animator_->UpdateOrientationByDire(
      90.0f, [&ended] { ++ended; }, true);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(animator_->CurDirection(), 90.0f);
  EXPECT_FALSE(animator_->IsTurning());

  // A new turn replaces the running one; only the newest callback runs.
  int first = 0;
  int second = 0;
  animator_->UpdateOrientationByDire(
      100.0f, [&first] { ++first; }, false);
  animator_->UpdateOrientationByDire(
      94.0f, [&second] { ++second; }, false);
  StepFrames(4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TexSheetAnimTurns, FadesMoveTheSpriteAlphaAndTheImmediateFadeOutHidesTheUnit) {
  animator_->FadeOut(false);
  StepFrames(7);
  EXPECT_NEAR(sprite_->GetColor().a, 1.0f - 7.0f / 15.0f, 1e-3f);
  StepFrames(9);
  EXPECT_EQ(sprite_->GetColor().a, 0.0f);
  EXPECT_TRUE(animator_->GetSceneObject()->ActiveSelf()) << "a fade out leaves the unit active";

  animator_->FadeIn();
  StepFrames(16);
  EXPECT_EQ(sprite_->GetColor().a, 1.0f);

  animator_->FadeOut(true);
  EXPECT_EQ(sprite_->GetColor().a, 0.0f);
  EXPECT_FALSE(animator_->GetSceneObject()->ActiveSelf());
  animator_->FadeIn();
  EXPECT_TRUE(animator_->GetSceneObject()->ActiveSelf());
  StepFrames(16);
  EXPECT_EQ(animator_->CurAlpha(), 1.0f);
}

}  // namespace
