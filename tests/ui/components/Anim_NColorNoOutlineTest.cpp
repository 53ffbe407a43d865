/*
 * Checks a tint that leaves outlines alone and takes its start from a text when the target has
 * one. The colour the text had at the first play is written into StartValue and reused by later
 * plays, for the sprite as well. Without a text, StartValue stays as it was set and the image and
 * sprite start from it.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NColorNoOutline.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Color;
using orvessa::Anim_NColorNoOutline;

class Anim_NColorNoOutlineTest : public orvessa_testing::TweenKindFixture {
 protected:
  // The red start set here holds only for targets without a text.
  Anim_NColorNoOutline* MakeTint() {
    auto* tint = MakeKind<Anim_NColorNoOutline>("NoOutline");
    tint->StartValue = Color{1.0f, 0.0f, 0.0f, 1.0f};
    tint->EndValue = Color{0.0f, 0.0f, 1.0f, 1.0f};
    tint->Duration = 0.4f;
    return tint;
  }
};

TEST_F(Anim_NColorNoOutlineTest, ATextStartsEveryPlayFromTheColourItHadWhenFirstPlayed) {
  auto* text = target_->AddComponent<engine::ui::Text>();
  // Differs from the red start in every channel but alpha, so the checks can tell which of the two
  // was used.
  const Color own{0.2f, 0.4f, 0.6f, 1.0f};
  text->SetColor(own);
  auto* outline = target_->AddComponent<engine::ui::Outline>();
  // A copy taken before any play, to compare with at the end.
  const Color outlineColor = outline->GetEffectColor();
  auto* sprite = target_->AddComponent<engine::SpriteRenderer>();
  Anim_NColorNoOutline* tint = MakeTint();
  tint->GetSceneObject()->SetActive(true);
  // The first-seen colour becomes the start of everything on the target.
  EXPECT_FLOAT_EQ(tint->StartValue.g, 0.4f);
  EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.4f);
  StepFrames(21);
  EXPECT_FLOAT_EQ(text->GetColor().b, 1.0f);
  EXPECT_FLOAT_EQ(text->GetColor().g, 0.0f);

  // Now blue, the text still starts the next play from its first-seen colour.
  tint->Replay();
  // One frame of twenty leaves 95% of the start in a channel that fades to 0: red 0.2 becomes
  // 0.19. Starting from the present blue would give 0 instead.
  Step();
  EXPECT_NEAR(text->GetColor().r, 0.2f * 0.95f, 0.01f);
  EXPECT_NEAR(text->GetColor().g, 0.4f * 0.95f, 0.01f);
  StepFrames(9);
  // Ten frames into the replay, red is half of 0.2 and blue is midway from 0.6 to 1, which is 0.8.
  EXPECT_NEAR(text->GetColor().r, 0.1f, 0.01f);
  EXPECT_NEAR(text->GetColor().b, 0.8f, 0.01f);
  StepFrames(11);
  EXPECT_FLOAT_EQ(text->GetColor().b, 1.0f);
  EXPECT_FLOAT_EQ(sprite->GetColor().b, 1.0f);
  // Outlines are never touched.
  EXPECT_FLOAT_EQ(outline->GetEffectColor().a, outlineColor.a);
  EXPECT_FLOAT_EQ(outline->GetEffectColor().b, outlineColor.b);
}

TEST_F(Anim_NColorNoOutlineTest, WithoutATextTheImageAndSpriteStartFromStartValue) {
  auto* image = target_->AddComponent<engine::ui::Image>();
  // The image's own grey is not taken as a start; only a text's colour is.
  image->SetColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
  auto* sprite = target_->AddComponent<engine::SpriteRenderer>();
  Anim_NColorNoOutline* tint = MakeTint();
  tint->GetSceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.0f);
  StepFrames(10);
  EXPECT_NEAR(image->GetColor().r, 0.5f, 0.01f);
  EXPECT_NEAR(sprite->GetColor().b, 0.5f, 0.01f);
  StepFrames(11);
  EXPECT_FLOAT_EQ(image->GetColor().b, 1.0f);
  EXPECT_FLOAT_EQ(tint->StartValue.r, 1.0f);
  EXPECT_EQ(tint->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Color);
}

}  // namespace
