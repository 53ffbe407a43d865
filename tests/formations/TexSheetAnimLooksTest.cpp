#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formations/SheetUnitAnimFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

namespace {

using orvessa::EnumTexSheetAnimType;
using sheet_testing::Frame;

class SheetUnitLooks : public sheet_testing::SheetUnitAnimFixture {
 protected:
  SheetUnitLooks() {
    shadow_->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Install({{0, 4}, {1, 4}});
  }

  bool Active() const { return unit_->ActiveSelf(); }
  float ShadowAlpha() const { return shadow_->GetColor().a; }
};

// Fades move the body's alpha by 0.2 a frame out and 0.1 in; the shadow always gets the body's
// alpha and keeps its own colour. A fade-out ends by deactivating the unit, a fade-in by
// leaving it active. Calls in the middle of fades: an immediate fade-out stops a fade-in at
// once; a fade-in reverses a gradual fade-out from where it is; a second fade-out after an
// immediate one is ignored.
TEST_F(SheetUnitLooks, FadesStepTheAlphaPerFrameAndAnswerEachOther) {
  struct Move {
    const char* call;  // "in", "out", "now" (immediate fade-out), "" (one frame)
    float alpha;
    bool active;
  };
  struct Case {
    const char* name;
    float startAlpha;
    std::vector<Move> steps;
  };
  const std::vector<Case> cases = {
      {"a full fade-out takes five frames",
       1.0f,
       {{"out", 1.0f, true},
        {"", 0.8f, true},
        {"", 0.6f, true},
        {"", 0.4f, true},
        {"", 0.2f, true},
        {"", 0.0f, false}}},
      {"a full fade-in takes ten frames",
       0.0f,
       {{"in", 0.0f, true},
        {"", 0.1f, true},
        {"", 0.2f, true},
        {"", 0.3f, true},
        {"", 0.4f, true},
        {"", 0.5f, true},
        {"", 0.6f, true},
        {"", 0.7f, true},
        {"", 0.8f, true},
        {"", 0.9f, true},
        {"", 1.0f, true},
        {"", 1.0f, true}}},
      {"an immediate fade-out during a fade-in",
       0.0f,
       {{"in", 0.0f, true},
        {"", 0.1f, true},
        {"", 0.2f, true},
        {"now", 0.0f, false},
        {"in", 0.0f, true},
        {"", 0.1f, true},
        {"", 0.2f, true}}},
      {"a fade-in during a gradual fade-out",
       1.0f,
       {{"out", 1.0f, true},
        {"", 0.8f, true},
        {"", 0.6f, true},
        {"in", 0.6f, true},
        {"", 0.7f, true},
        {"", 0.8f, true},
        {"", 0.9f, true},
        {"", 1.0f, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit_->SetActive(true);
    animator_->FadeIn();
    StepFrames(12);  // no fade left running
    body_->SetColor(engine::Color(1.0f, 1.0f, 1.0f, c.startAlpha));
    shadow_->SetColor(engine::Color(0.0f, 0.0f, 0.0f, c.startAlpha));
    int index = 0;
    for (const Move& step : c.steps) {
      SCOPED_TRACE(testing::Message() << "step " << index++ << " '" << step.call << "'");
      const std::string call = step.call;
      if (call == "in") {
        animator_->FadeIn();
      } else if (call == "out") {
        animator_->FadeOut(false);
      } else if (call == "now") {
        animator_->FadeOut(true);
      } else {
        StepFrames(1);
      }
      EXPECT_NEAR(animator_->CurAlpha(), step.alpha, 1e-5f);
      EXPECT_NEAR(ShadowAlpha(), step.alpha, 1e-5f);
      EXPECT_EQ(shadow_->GetColor().r, 0.0f) << "the shadow keeps its colour";
      EXPECT_EQ(Active(), step.active);
    }
  }

  // Reactivated by hand after an immediate fade-out, the unit is not faded out again by a
  // second call: the fade-out counts as running until the next fade-in.
  animator_->FadeOut(true);
  unit_->SetActive(true);
  body_->SetColor(engine::Color::White());
  animator_->FadeOut(true);
  EXPECT_TRUE(Active());
  EXPECT_EQ(animator_->CurAlpha(), 1.0f);
}

// Fades go on while the unit is stopped and after it lost its sprites.
TEST_F(SheetUnitLooks, FadesRunWhileStoppedOrEmpty) {
  animator_->Stop();
  animator_->FadeOut(false);
  StepFrames(2);
  EXPECT_NEAR(animator_->CurAlpha(), 0.6f, 1e-5f);
  animator_->Recover();
  animator_->Clear();
  StepFrames(3);
  EXPECT_FALSE(Active());
  animator_->InitColor();
  EXPECT_EQ(animator_->CurAlpha(), 0.0f);
  EXPECT_EQ(ShadowAlpha(), 0.0f);
}

// Per-frame shadows show the shadow sheet's frame of the body's orientation, kind and index.
// The simple shadow replaces them with one sprite at scale (1, 1, 1) and is left alone by the
// frame step; switching back restores the shadow's scale and the next step shows the per-frame
// shadow again. Switching on twice keeps the scale the shadow had first.
TEST_F(SheetUnitLooks, ShadowModesSwitchBetweenPerFrameShadowsAndTheSimpleShadow) {
  engine::Transform* shadowTransform = shadow_->GetTransform();
  shadowTransform->SetLocalScale(engine::Vector3(2.5f, 2.5f, 1.0f));
  ASSERT_GT(FramesUntilBodyChanges(), 0);
  EXPECT_EQ(ShadowShown(), (Frame{Body().orientation, Body().kind, Body().index, true}));

  engine::Sprite* simple =
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  animator_->SetSimpleShadow(engine::Ref<engine::Sprite>(simple));
  animator_->SwithShadowMode(true);
  animator_->SwithShadowMode(true);
  EXPECT_TRUE(animator_->IsSimpleShadow());
  EXPECT_EQ(shadow_->GetSprite().Get(), simple);
  EXPECT_EQ(shadowTransform->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
  ASSERT_GT(FramesUntilBodyChanges(), 0);
  EXPECT_EQ(shadow_->GetSprite().Get(), simple) << "the frame step leaves it alone";

  animator_->SwithShadowMode(false);
  EXPECT_EQ(shadowTransform->LocalScale(), engine::Vector3(2.5f, 2.5f, 1.0f));
  ASSERT_GT(FramesUntilBodyChanges(), 0);
  EXPECT_EQ(ShadowShown(), (Frame{Body().orientation, Body().kind, Body().index, true}));
}

// The number label is child 1's text mesh: SetNum writes the number and shows the label. A unit
// without a second child has no label and the call does nothing.
TEST_F(SheetUnitLooks, SetNumShowsTheNumberOnTheSecondChild) {
  for (const int num : {12, -3, 0}) {
    animator_->SetNum(num);
    EXPECT_EQ(label_->GetText(), std::to_string(num));
    EXPECT_TRUE(label_->GetSceneObject()->ActiveSelf());
  }
  auto* lone = engine::SceneObject::Create("Lone")->AddComponent<orvessa::TexSheetAnimBehaviour>();
  lone->SetNum(5);
  EXPECT_EQ(label_->GetText(), "0");
}

// Clear empties the animator: nothing animates, kind, direction, id and unit type are reset,
// and only new sprites and a new enable bring it back.
TEST_F(SheetUnitLooks, ClearStopsEverythingUntilNewSpritesAndAnEnable) {
  animator_->id = 8;
  animator_->unitType = orvessa::UnitType::Scout;
  animator_->UpdateOrientationByDireImmediate(120.0f);
  animator_->UpdateOrientationByDire(200.0f, nullptr, false);
  animator_->Clear();
  EXPECT_TRUE(animator_->IsEmpty());
  EXPECT_EQ(animator_->CurAnimType(), EnumTexSheetAnimType::TypeNum);
  EXPECT_EQ(animator_->CurDirection(), 0.0f);
  EXPECT_FALSE(animator_->IsTurning());
  EXPECT_EQ(animator_->id, 0);
  EXPECT_EQ(animator_->unitType, orvessa::UnitType::None);
  EXPECT_FLOAT_EQ(animator_->AnimationRate(), 0.1f);

  Install({{0, 4}});
  EXPECT_EQ(FramesUntilBodyChanges(30), -1) << "installed, but not enabled again";
  animator_->SetEnabled(false);
  animator_->SetEnabled(true);
  EXPECT_GT(FramesUntilBodyChanges(), 0);
}

// An enabled unit's shadow takes its texture's draw order in batching group 0: shadows of one
// texture share an order, another texture gets another one.
TEST_F(SheetUnitLooks, EnabledShadowsShareTheDrawOrderOfTheirTexture) {
  engine::Texture2D* first = engine::Texture2D::Create(8, 8);
  engine::Texture2D* second = engine::Texture2D::Create(8, 8);
  std::vector<engine::SpriteRenderer*> shadows;
  for (engine::Texture2D* texture : {first, second, first}) {
    engine::SceneObject* root = engine::SceneObject::Create("Batched");
    root->SetActive(false);
    engine::SceneObject* shadow = engine::SceneObject::Create("Shadow");
    shadow->GetTransform()->SetParent(root->GetTransform(), false);
    auto* renderer = shadow->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Ref<engine::Sprite>(
        engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f))));
    root->AddComponent<orvessa::TexSheetAnimBehaviour>();
    root->SetActive(true);
    shadows.push_back(renderer);
  }
  EXPECT_LT(shadows[0]->GetSortingOrder(), 0);
  EXPECT_LT(shadows[1]->GetSortingOrder(), 0);
  EXPECT_NE(shadows[0]->GetSortingOrder(), shadows[1]->GetSortingOrder());
  EXPECT_EQ(shadows[2]->GetSortingOrder(), shadows[0]->GetSortingOrder());
}

}  // namespace
