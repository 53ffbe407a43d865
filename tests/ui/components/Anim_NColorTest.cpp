/*
 * Tints an image and a sprite renderer on one target from red to half-transparent blue, then
 * checks the direct reset to either end. A play moves both parts together, whereas ResetValue
 * reaches the sprite renderer alone. The reset also has to cope with a target that has been
 * cleared.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "ui/components/Anim_NColor.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Color;
using orvessa::Anim_NColor;

class Anim_NColorTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_NColor* MakeColor() {
    auto* color = MakeKind<Anim_NColor>("Color");
    color->StartValue = Color{1.0f, 0.0f, 0.0f, 1.0f};
    color->EndValue = Color{0.0f, 0.0f, 1.0f, 0.5f};
    color->Duration = 0.4f;
    return color;
  }
};

TEST_F(Anim_NColorTest, APlayTintsTheGraphicAndTheSpriteRendererTogether) {
  auto* image = target_->AddComponent<engine::ui::Image>();
  auto* sprite = target_->AddComponent<engine::SpriteRenderer>();
  Anim_NColor* color = MakeColor();
  color->GetSceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(sprite->GetColor().b, 0.0f);
  StepFrames(10);
  EXPECT_NEAR(image->GetColor().r, 0.5f, 0.01f);
  EXPECT_NEAR(sprite->GetColor().b, 0.5f, 0.01f);
  StepFrames(11);
  // Alpha ends at 0.5 and not 1, so the end colour is applied with all its channels.
  for (const Color& c : {image->GetColor(), sprite->GetColor()}) {
    EXPECT_FLOAT_EQ(c.r, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
  }
  EXPECT_EQ(color->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Color);
}

TEST_F(Anim_NColorTest, ResetValueSetsOnlyTheSpriteRendererAndWithoutTargetWarns) {
  auto* image = target_->AddComponent<engine::ui::Image>();
  auto* sprite = target_->AddComponent<engine::SpriteRenderer>();
  Anim_NColor* color = MakeColor();
  // Keeps activation from starting a play, so any colour change below comes from ResetValue.
  color->PlayOnStart = false;
  color->GetSceneObject()->SetActive(true);
  // True selects EndValue and false StartValue.
  color->ResetValue(true);
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.5f);
  // The image still has the white it was created with.
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(image->GetColor().g, 1.0f);
  color->ResetValue(false);
  EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.0f);
  color->SetTarget(nullptr);
  color->ResetValue(true);
  EXPECT_TRUE(log_.Contains("Missing Target in ResetValue."));
  // The sprite keeps the 1.0 from the reset to the start; had the last call reached it, the alpha
  // would be 0.5.
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
}

}  // namespace
