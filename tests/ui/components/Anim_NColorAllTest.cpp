/*
 * Tints a small tree of objects from opaque red to half-transparent blue and checks the colours at
 * the start, the middle and the end. Parts sit on the target, its child and its grandchild, so the
 * tint has to reach below the first level. An inactive branch with its own colour shows what is
 * left out.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NColorAll.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Color;
using engine::SceneObject;
using orvessa::Anim_NColorAll;

// Passes false for the world position flag, so the child keeps its local placement under the new
// parent.
SceneObject* ChildOf(SceneObject* parent, const char* name) {
  SceneObject* child = SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

class Anim_NColorAllTest : public orvessa_testing::TweenKindFixture {};

TEST_F(Anim_NColorAllTest, EveryGraphicOutlineAndSpriteUnderTheTargetButInactiveOnesIsTinted) {
  auto* image = target_->AddComponent<engine::ui::Image>();
  SceneObject* child = ChildOf(target_, "Child");
  auto* text = child->AddComponent<engine::ui::Text>();
  auto* outline = child->AddComponent<engine::ui::Outline>();
  auto* sprite = ChildOf(child, "Grandchild")->AddComponent<engine::SpriteRenderer>();
  SceneObject* hidden = ChildOf(target_, "Hidden");
  // Inactive before the play starts, since that is when the parts to tint are gathered for this
  // check.
  hidden->SetActive(false);
  auto* hiddenImage = hidden->AddComponent<engine::ui::Image>();
  // A grey that neither end of the tint contains, so a single changed channel would show.
  hiddenImage->SetColor(Color{0.3f, 0.3f, 0.3f, 0.3f});

  auto* tint = MakeKind<Anim_NColorAll>("ColorAll");
  tint->StartValue = Color{1.0f, 0.0f, 0.0f, 1.0f};
  tint->EndValue = Color{0.0f, 0.0f, 1.0f, 0.5f};
  tint->Duration = 0.4f;
  tint->GetSceneObject()->SetActive(true);
  // The outline's effect colour is tinted like any graphic, alpha included.
  EXPECT_FLOAT_EQ(outline->GetEffectColor().r, 1.0f);
  EXPECT_FLOAT_EQ(outline->GetEffectColor().a, 1.0f);
  StepFrames(10);
  // Half way, red has gone from 1 to 0.5, blue from 0 to 0.5 and alpha from 1 to 0.75.
  for (const Color& c :
       {image->GetColor(), text->GetColor(), outline->GetEffectColor(), sprite->GetColor()}) {
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 0.5f, 0.01f);
    EXPECT_NEAR(c.a, 0.75f, 0.01f);
  }
  // Frame 21 lies one past the 20 that the 0.4 s play takes, so the end colour can be compared
  // exactly.
  StepFrames(11);
  for (const Color& c :
       {image->GetColor(), text->GetColor(), outline->GetEffectColor(), sprite->GetColor()}) {
    EXPECT_FLOAT_EQ(c.r, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
  }
  EXPECT_FLOAT_EQ(hiddenImage->GetColor().r, 0.3f);
  EXPECT_EQ(tint->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Color);
}

}  // namespace
