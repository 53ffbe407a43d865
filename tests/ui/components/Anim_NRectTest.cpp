/*
 * Plays an Anim_NRect through the shared tween fixture and checks the size it gives the target's
 * RectTransform, and that a target without one still gets its completion event. Fields are set
 * first; activating the object then starts the play.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/Anim_NRect.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using orvessa::Anim_NRect;

class Anim_NRectTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_NRect* MakeRect() {
    auto* rect = MakeKind<Anim_NRect>("Rect");
    rect->startValue = Vector2{10.0f, 20.0f};
    rect->endValue = Vector2{110.0f, 220.0f};
    rect->Duration = 0.4f;
    return rect;
  }
};

TEST_F(Anim_NRectTest, APlaySizesTheRectangleFromStartToEnd) {
  auto* box = target_->AddComponent<engine::ui::RectTransform>();
  Anim_NRect* rect = MakeRect();
  rect->GetSceneObject()->SetActive(true);
  // Ten frames of 0.02 s are half of the 0.4 s, so x is 10 + 100 / 2 = 60 and y is 20 + 200 / 2 =
  // 120.
  StepFrames(10);
  EXPECT_NEAR(box->GetSizeDelta().x, 60.0f, 0.5f);
  EXPECT_NEAR(box->GetSizeDelta().y, 120.0f, 1.0f);
  StepFrames(11);
  EXPECT_FLOAT_EQ(box->GetSizeDelta().x, 110.0f);
  EXPECT_FLOAT_EQ(box->GetSizeDelta().y, 220.0f);
  EXPECT_EQ(rect->TweenType(), orvessa::TweenHelper::ETweenType::ETT_None);
}

TEST_F(Anim_NRectTest, WithoutARectangleThePlayStillCompletes) {
  Anim_NRect* rect = MakeRect();
  int completions = 0;
  rect->OnAnimComplete().AddListener([&completions] { ++completions; });
  rect->GetSceneObject()->SetActive(true);
  StepFrames(25);
  EXPECT_EQ(completions, 1);
  // The listener refers to the local counter, so it is removed before the counter goes out of
  // scope.
  rect->OnAnimComplete().RemoveAllListeners();
}

}  // namespace
