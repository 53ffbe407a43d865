/*
 * Fades the parts that sit on one target and checks that only their alpha changes. With
 * JustOutline set, an outline takes the whole fade for itself; if there is none, the image fades
 * as usual. Without the flag, an outline, a canvas group, an image and a sprite move together.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "ui/components/Anim_NFade.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Color;
using orvessa::Anim_NFade;

class Anim_NFadeTest : public orvessa_testing::TweenKindFixture {
 protected:
  // The ends are left at their defaults, which fade from 0 to 1; a test that needs the other
  // direction sets them before activating the object.
  Anim_NFade* MakeFade(bool justOutline) {
    auto* fade = MakeKind<Anim_NFade>("Fade");
    fade->JustOutline = justOutline;
    fade->Duration = 0.4f;
    return fade;
  }
};

TEST_F(Anim_NFadeTest, JustOutlineFadesOnlyTheOutlineAndWithoutOneTheImageFades) {
  struct Case {
    const char* name;
    bool withOutline;
    float imageAlphaHalfWay;
  };
  // Half way an untouched image still shows its own 0.8, while a fading one shows 0.5.
  const Case cases[] = {{"WithOutline", true, 0.8f}, {"WithoutOutline", false, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own target, since the outline of the first case would change the
    // outcome of the second.
    engine::SceneObject* target = engine::SceneObject::Create("Labelled");
    auto* image = target->AddComponent<engine::ui::Image>();
    image->SetColor(Color{0.2f, 0.4f, 0.6f, 0.8f});
    engine::ui::Outline* outline = nullptr;
    if (c.withOutline) {
      outline = target->AddComponent<engine::ui::Outline>();
      outline->SetEffectColor(Color{0.1f, 0.2f, 0.3f, 0.9f});
    }
    Anim_NFade* fade = MakeFade(true);
    // Replaces the fixture's target and has to come before activation, which starts the play.
    fade->SetTarget(target->GetTransform());
    fade->GetSceneObject()->SetActive(true);
    StepFrames(10);
    EXPECT_NEAR(image->GetColor().a, c.imageAlphaHalfWay, 0.01f);
    if (outline) {
      // The outline starts from 0 and not from its own 0.9, which would give 0.95 here.
      EXPECT_NEAR(outline->GetEffectColor().a, 0.5f, 0.01f);
    }
    StepFrames(11);
    // The image without an outline beside it ends at 1, the one with an outline never left 0.8.
    EXPECT_FLOAT_EQ(image->GetColor().a, c.withOutline ? 0.8f : 1.0f);
    // Only the alpha moves.
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.4f);
    if (outline) {
      EXPECT_FLOAT_EQ(outline->GetEffectColor().a, 1.0f);
      EXPECT_FLOAT_EQ(outline->GetEffectColor().b, 0.3f);
    }
    engine::DestroyImmediate(target);
    engine::DestroyImmediate(fade->GetSceneObject());
  }
}

TEST_F(Anim_NFadeTest, EveryPartOnTheTargetFadesTogether) {
  auto* outline = target_->AddComponent<engine::ui::Outline>();
  auto* group = target_->AddComponent<engine::ui::CanvasGroup>();
  auto* image = target_->AddComponent<engine::ui::Image>();
  auto* sprite = target_->AddComponent<engine::SpriteRenderer>();
  // Fully transparent at first, so the 1.0 read right after activation can only be the start value
  // being applied at once.
  sprite->SetColor(Color{0.3f, 0.3f, 0.3f, 0.0f});
  Anim_NFade* fade = MakeFade(false);
  fade->SetstartValue(1.0f);
  fade->SetendValue(0.0f);
  fade->GetSceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
  StepFrames(10);
  for (float alpha : {outline->GetEffectColor().a, group->GetAlpha(), image->GetColor().a,
                      sprite->GetColor().a}) {
    EXPECT_NEAR(alpha, 0.5f, 0.01f);
  }
  StepFrames(11);
  for (float alpha : {outline->GetEffectColor().a, group->GetAlpha(), image->GetColor().a,
                      sprite->GetColor().a}) {
    EXPECT_FLOAT_EQ(alpha, 0.0f);
  }
  // Colour channels survive the fade to 0, so a later fade-in would show the same colour.
  EXPECT_FLOAT_EQ(sprite->GetColor().r, 0.3f);
  EXPECT_EQ(fade->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Color);
}

}  // namespace
