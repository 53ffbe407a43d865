// The sheet animator as the scripts reach it: operations called with ':', the frame time and
// the public fields read and written as values, script functions as callbacks.
#include <gtest/gtest.h>

#include <memory>

#include "core/lua/ScriptFixture.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetSpriteTable.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"

namespace {

using orvessa::TexSheetAnimBehaviour;

// Builds one unit whose animator is held both as the script global `animator` and as `animator_`,
// so a test can write from one side and check on the other.
class TexSheetAnimScript : public orvessa_testing::ScriptFixture {
 protected:
  TexSheetAnimScript() {
    // These settings are static and outlive a test, so they are reset before the one this fixture
    // needs is set. With the random delay closed, an animation change does not wait for a drawn
    // delay before its first frame step.
    orvessa::TroopsMgr::ResetStatics();
    orvessa::TroopsMgr::BCloseRandomUpdate = true;
    unit_ = Make("unit");
    // The order of the children matters: the label has to be child 1, because SetNum writes there.
    engine::SceneObject* shadow = Make("shadow", unit_);
    shadow->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* label = Make("label", unit_);
    label->AddComponent<engine::TextMesh>();
    animator_ = unit_->AddComponent<TexSheetAnimBehaviour>();
    // Idle and Dead, four frames each, in the five sheet orientations.
    auto table = std::make_shared<orvessa::TexSheetSpriteTable>();
    for (const int orientation : {0, 45, 90, 135, 180}) {
      auto kinds = std::make_shared<orvessa::TexSheetKindMap>();
      // Kind 3 must have frames, or Dead would run its callback at once instead of after the death
      // frames.
      for (const int kind : {0, 3}) {
        for (int i = 0; i < 4; ++i) {
          (*kinds)[kind].emplace_back(engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8),
                                                             engine::Vector2(0.5f, 0.5f)));
        }
      }
      (*table)[orientation] = kinds;
    }
    animator_->InitSprites(table, nullptr, orvessa::EnumTexSheetAnimType::Idle, nullptr);
    Run("animator = unit:GetComponent('TexSheetAnimBehaviour')");
  }
  // Puts the shared settings back so that later tests do not inherit the closed delay.
  ~TexSheetAnimScript() override { orvessa::TroopsMgr::ResetStatics(); }

  engine::SceneObject* unit_ = nullptr;
  TexSheetAnimBehaviour* animator_ = nullptr;
};

TEST_F(TexSheetAnimScript, FieldsAndTheFrameTimeReadAndWriteAsValues) {
  // `rate` is read before the assignment, so the first two results hold the frame time from the
  // sheets and then the written one.
  const auto values = Run(R"(
    local rate = animator.AnimationRate
    animator.AnimationRate = 0.5
    animator.id = 12
    animator.unitType = 3
    return rate, animator.AnimationRate, animator.id, animator.unitType,
           animator.m_sr == unit:GetComponent('SpriteRenderer'),
           animator.m_sr_shadow == shadow:GetComponent('SpriteRenderer'))");
  ASSERT_EQ(values.size(), 6u);
  EXPECT_FLOAT_EQ(static_cast<float>(values[0].AsNumber()), 0.25f) << "1 s over 4 frames";
  EXPECT_FLOAT_EQ(static_cast<float>(values[1].AsNumber()), 0.5f);
  EXPECT_EQ(values[2].AsInteger(), 12);
  EXPECT_EQ(values[3].AsInteger(), 3);
  EXPECT_TRUE(values[4].AsBool());
  EXPECT_TRUE(values[5].AsBool());
  EXPECT_EQ(animator_->id, 12);
  EXPECT_EQ(animator_->unitType, orvessa::UnitType::Scout);
}

// A turn's end callback gets the final direction; DoTurnTo takes a direction or none; Dead and
// UpdateToward take script functions; a script's nil is no callback.
TEST_F(TexSheetAnimScript, ScriptCallbacksRunWithTheAnimatorsValues) {
  // `ended` and `clockwise` are globals so that C++ can read them after the chunk returns. 40 lies
  // between the sheet orientations 0 and 45, so getting 40 back shows that the callback receives
  // the direction itself.
  Run(R"(
    ended = nil
    clockwise = animator:UpdateOrientationByDire(40, function(dire) ended = dire end, false))");
  StepFrames(25);
  EXPECT_TRUE(Global("clockwise").AsBool());
  EXPECT_FLOAT_EQ(static_cast<float>(Global("ended").AsNumber()), 40.0f);

  // No frame is stepped before the check, so these calls alone must complete the turn, and the
  // DoTurnTo without a direction must not lose the 90.
  Run(R"(
    animator:UpdateOrientationByDireImmediate(0)
    animator:DoTurnTo(90)
    animator:DoTurnTo()
    animator:DoTurnToImm())");
  EXPECT_EQ(animator_->CurDirection(), 90.0f);

  // `died` is a counter, not a flag, so a callback that ran twice would show as 2.
  Run(R"(
    died = 0
    animator:UpdateOrientationByDire(10, nil, false)
    animator:Interrupt()
    animator:Dead(function() died = died + 1 end)
    animator:SetNum(7))");
  StepFrames(60);
  EXPECT_EQ(Global("died").AsInteger(), 1);
  EXPECT_TRUE(Run("return animator:IsEmpty()")[0].AsBool());
  // The label still reads 7 although the death has emptied the animator by now.
  EXPECT_EQ(unit_->GetTransform()
                ->GetChild(1)
                ->GetSceneObject()
                ->GetComponent<engine::TextMesh>()
                ->GetText(),
            "7");
  EXPECT_FALSE(Run("return animator:InitByDefine(nil, 0)")[0].AsBool()) << "no definition";
}

}  // namespace
