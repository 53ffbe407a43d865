/*
 * Tests how the sheet fixer sizes and places an image's rectangle from its sprite, its noted
 * starting box and an optional owner further up the hierarchy. The fixture builds a sheet object
 * under a chain of parents, and the tests then run the fixer directly, from Lua or through a frame
 * step. The starting box is noted once, by the first step or refresh, so a test has to set scale
 * and size before that point. Warnings are recorded through the script state and read back as a
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/UISheetFixer.h"
#include "ui/components/UISheetFixerOwner.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;
using orvessa::UISheetFixer;
using orvessa::UISheetFixerOwner;

class UISheetFixerTest : public orvessa_testing::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    testing_support::RecordComplaintChannels(state_);
  }

  // A sheet image `levels` objects below a root that carries an owner in `ownerState`
  // (no owner for levels 0), its box at (10, 20), 100 × 100, and a sprite of w × h pixels with
  // its pivot at a quarter of the width.
  UISheetFixer* MakeSheet(int levels, int ownerState, float w, float h) {
    SceneObject* parent = nullptr;
    // The owner sits on the topmost object, so the loop adds levels - 1 plain parents. With levels
    // 3 the chain is OwnerRoot, Level1, Level2, Sheet, which puts the owner three steps above the
    // sheet.
    if (levels > 0) {
      parent = Make("OwnerRoot");
      parent->AddComponent<UISheetFixerOwner>()->ChangeState(ownerState);
      for (int i = 1; i < levels; ++i) parent = Make("Level" + std::to_string(i), parent);
    }
    SceneObject* object = Make("Sheet", parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(Vector2(100, 100));
    rect->SetAnchoredPosition(Vector2(10, 20));
    auto* image = object->AddComponent<engine::ui::Image>();
    engine::Texture2D* texture = engine::Texture2D::Create(256, 256);
    image->SetSprite(
        engine::Sprite::Create(texture, engine::Rect(0, 0, w, h), Vector2(0.25f, 0.5f)));
    // The fixer goes on last, when the rectangle and image it works with are already there. It
    // notes no box yet, so callers can still change the scale, the custom box or the sprite.
    return object->AddComponent<UISheetFixer>();
  }
  static RectTransform* RectOf(UISheetFixer* fixer) { return fixer->GetComponent<RectTransform>(); }
};

TEST_F(UISheetFixerTest, TheSpriteIsFittedIntoTheStartBoxOrTheOwnersCustomBox) {
  struct Case {
    const char* what;
    int levels;
    int ownerState;
    engine::Vector4 custom;
    float w, h;
    Vector2 size;
    Vector2 position;
    float holdScale;
  };
  // Read as x, y for the position and z, w for the size. The custom box is taken as it is: no
  // aspect fit and no pivot shift, so holdScale stays at 1.
  const engine::Vector4 kCustom(5, 6, 70, 80);
  // The fitted box: start (10, 20) + (new width × (0.5 − 0.25), 0).
  const Case cases[] = {
      {"a wide sheet fits the width", 0, 0, kCustom, 200, 50, {100, 25}, {35, 20}, 0.5f},
      {"a tall sheet fits the height", 0, 0, kCustom, 50, 400, {12.5f, 100}, {13.125f, 20}, 0.25f},
      {"the owner on the parent in state 1: the custom box",
       1,
       1,
       kCustom,
       200,
       50,
       {70, 80},
       {5, 6},
       1.0f},
      {"the owner three levels up still counts", 3, 1, kCustom, 200, 50, {70, 80}, {5, 6}, 1.0f},
      {"four levels up is too far", 4, 1, kCustom, 200, 50, {100, 25}, {35, 20}, 0.5f},
      {"an owner in another state", 1, 2, kCustom, 200, 50, {100, 25}, {35, 20}, 0.5f},
      {"no custom box set", 1, 1, engine::Vector4(), 200, 50, {100, 25}, {35, 20}, 0.5f},
  };
  // The fit takes the smaller of the two ratios. For 200 x 50 in 100 x 100 that is min(0.5, 2) =
  // 0.5, giving 100 x 25 and x = 10 + 100 × 0.25 = 35. For 50 x 400 it is 0.25, giving 12.5 x 100
  // and x = 10 + 3.125.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UISheetFixer* fixer = MakeSheet(c.levels, c.ownerState, c.w, c.h);
    fixer->custom = c.custom;
    state_.SetGlobal("fixer", lua::Value(fixer));
    Run("fixer:Refresh()");
    EXPECT_EQ(RectOf(fixer)->GetSizeDelta(), c.size);
    EXPECT_EQ(RectOf(fixer)->GetAnchoredPosition(), c.position);
    EXPECT_FLOAT_EQ(fixer->holdScale, c.holdScale);
    // The starting box is kept even when the custom box was applied.
    EXPECT_EQ(fixer->startSize, Vector2(100, 100));
    // At level 0 the sheet is its own root. Destroying the root removes the whole chain, so the
    // fixer pointer must not be used after this.
    SceneObject* root = fixer->GetTransform()->Root()->GetSceneObject();
    engine::DestroyImmediate(root);
  }
  // Every sheet here has scale one, so no scale warning may have been raised.
  EXPECT_TRUE(testing_support::TakeComplaints(state_).empty());
}

// A scaled object folds its scale into the starting box once, is set back to scale one with a
// warning, and the box stays until a reset notes the current one.
TEST_F(UISheetFixerTest, AScaledStartBoxIsFoldedInOnceUntilReset) {
  UISheetFixer* fixer = MakeSheet(0, 0, 200, 50);
  fixer->GetTransform()->SetLocalScale(engine::Vector3(2, 0.5f, 1));
  Step();  // start notes the box
  // 100 × 2 by 100 × 0.5.
  EXPECT_EQ(fixer->startSize, Vector2(200, 50));
  EXPECT_EQ(fixer->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(testing_support::TakeComplaints(state_),
            (std::vector<std::string>{"warning:UISheetFixer Need local Scale is one. Sheet\n"}));
  fixer->Refresh();
  EXPECT_FLOAT_EQ(fixer->holdScale, 1.0f);
  EXPECT_EQ(RectOf(fixer)->GetSizeDelta(), Vector2(200, 50)) << "exactly the sprite's size";

  RectOf(fixer)->SetSizeDelta(Vector2(40, 40));
  // The box is already noted, so this call must not pick up the 40 x 40 just set.
  fixer->InitStart();
  EXPECT_EQ(fixer->startSize, Vector2(200, 50)) << "noted once";
  // The size is read before RefreshPivot, so it shows what ResetStart alone noted.
  const auto results = Run(R"(
    local fixer = Sheet:GetComponent('UISheetFixer')
    fixer:ResetStart()
    local size = fixer.startSize
    fixer:RefreshPivot()
    return size.x, size.y, fixer.inited
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsNumber(), 40.0);
  EXPECT_EQ(results[1].AsNumber(), 40.0);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(RectOf(fixer)->GetPivot(), Vector2(0.5f, 0));
  EXPECT_EQ(RectOf(fixer)->GetAnchoredPosition(), Vector2(0, 0));
}

// Without an image nothing happens; without a sprite only the start box is noted.
TEST_F(UISheetFixerTest, RefreshNeedsAnImageAndASprite) {
  SceneObject* bare = Make("Bare");
  bare->AddComponent<RectTransform>()->SetSizeDelta(Vector2(30, 30));
  auto* lone = bare->AddComponent<UISheetFixer>();
  lone->Refresh();
  // Without an image the refresh stops before noting the box, which leaves the flag unset.
  EXPECT_FALSE(lone->inited);

  UISheetFixer* fixer = MakeSheet(0, 0, 200, 50);
  fixer->GetComponent<engine::ui::Image>()->SetSprite(nullptr);
  fixer->Refresh();
  EXPECT_TRUE(fixer->inited);
  // No fit took place, so the scale is still 1 and the position has no pivot shift.
  EXPECT_FLOAT_EQ(fixer->holdScale, 1.0f);
  EXPECT_EQ(RectOf(fixer)->GetAnchoredPosition(), Vector2(10, 20));
}

}  // namespace
