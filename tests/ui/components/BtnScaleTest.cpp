#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiControlsFixture.h"
#include "ui/components/BtnScale.h"

namespace {

using engine::Vector3;
using orvessa::BtnScale;

// A 100 x 60 button in the middle of the screen, scaled by its BtnScale while pressed.
class BtnScaleTest : public ui_testing::UiControlsFixture {
 protected:
  BtnScaleTest() {
    button_ = Element(root_, "Button", {0, 0}, {100, 60});
    scale_ = button_->AddComponent<BtnScale>();
  }
  Vector3 Scale() const { return button_->GetTransform()->LocalScale(); }

  engine::SceneObject* button_ = nullptr;
  BtnScale* scale_ = nullptr;
};

TEST_F(BtnScaleTest, APressShrinksTheButtonAndTheReleaseBringsItBack) {
  scale_->downvtr = Vector3{0.8f, 0.8f, 1.0f};
  Feed().TouchBegan(0, kCentre);
  Step();
  // 0.02 s of 0.1 s, on the library's default curve (out-quad: 1 - 0.8^2 of the way).
  EXPECT_NEAR(Scale().x, 1.0f - 0.2f * 0.36f, 1e-4f);
  StepFrames(10);
  EXPECT_FLOAT_EQ(Scale().x, 0.8f);
  EXPECT_FLOAT_EQ(Scale().z, 1.0f);
  // Released away from the button: the pressed object still hears it.
  Feed().TouchEnded(0, {10.0f, 10.0f});
  StepFrames(6);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
}

TEST_F(BtnScaleTest, AQuickTapEndsAtTheUpScaleAndPressesElsewhereAreIgnored) {
  // The defaults: down to (0, 0, 1), up to (1, 1, 1). The down tween still runs when the up
  // tween starts; the up tween, made later, ends later and wins.
  Feed().TouchBegan(0, kCentre);
  Step();
  Feed().TouchEnded(0, kCentre);
  StepFrames(3);
  EXPECT_LT(Scale().x, 1.0f);
  StepFrames(5);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
  EXPECT_FLOAT_EQ(Scale().y, 1.0f);

  Tap({100.0f, 100.0f});
  StepFrames(5);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
}

TEST_F(BtnScaleTest, TheTweenOfADestroyedButtonWritesNowhere) {
  Feed().TouchBegan(0, kCentre);
  Step();
  engine::DestroyImmediate(button_);
  StepFrames(10);
  Feed().TouchEnded(0, kCentre);
  StepFrames(10);
  // Each tween died with the object it scaled.
  EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0u);
}

}  // namespace
