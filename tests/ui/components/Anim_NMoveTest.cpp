/*
 * Moves interface elements and plain objects and checks where each play starts and ends. The
 * component captures the target's position once and keeps it in startPos, guarded by
 * startPosInited. With bUseStartPos and bMoveOffset set, StartPos and EndPos are offsets from that
 * captured position, so repeated plays do not drift. Tests start plays by calling PlayAnim
 * themselves, which puts the target at its start before the first frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Vector3;
using orvessa::Anim_NMove;

class Anim_NMoveTest : public orvessa_testing::TweenKindFixture {
 protected:
  // A move of an interface element standing at (100, 200, 0).
  Anim_NMove* MakeMove() {
    rect_ = target_->AddComponent<engine::ui::RectTransform>();
    rect_->SetAnchoredPosition3D(Vector3{100.0f, 200.0f, 0.0f});
    auto* move = MakeKind<Anim_NMove>("Move");
    // Stops activation from playing, so a test can set its positions and flags first and then call
    // PlayAnim.
    move->PlayOnStart = false;
    move->Duration = 0.4f;
    move->GetSceneObject()->SetActive(true);
    return move;
  }
  Vector3 Anchored() const { return rect_->GetAnchoredPosition3D(); }

  // Null until MakeMove or the test adds the component; Anchored must not be called before that.
  engine::ui::RectTransform* rect_ = nullptr;
};

TEST_F(Anim_NMoveTest, OffsetModeSlidesUpIntoTheCapturedPositionUntilTheFlagIsReset) {
  Anim_NMove* move = MakeMove();
  move->bUseStartPos = true;
  move->bMoveOffset = true;
  // The first offset gives a start at y 200 - 50 = 150, the second an end at 200 itself, so the
  // middle is 175.
  move->SetSEPosiion(Vector3{0.0f, -50.0f, 0.0f}, Vector3{0.0f, 0.0f, 0.0f});
  move->PlayAnim();
  EXPECT_NEAR(Anchored().y, 150.0f, 1e-3f);
  StepFrames(10);
  EXPECT_NEAR(Anchored().y, 175.0f, 0.1f);
  StepFrames(11);
  EXPECT_NEAR(Anchored().y, 200.0f, 1e-3f);

  // Moved elsewhere, the element still slides into the position it was captured at.
  rect_->SetAnchoredPosition3D(Vector3{10.0f, 20.0f, 0.0f});
  move->PlayAnim();
  // The captured x of 100 returns, though the element stood at 10 when the play was asked for.
  EXPECT_NEAR(Anchored().x, 100.0f, 1e-3f);
  EXPECT_NEAR(Anchored().y, 150.0f, 1e-3f);
  StepFrames(21);
  EXPECT_NEAR(Anchored().y, 200.0f, 1e-3f);

  // Once the flag is reset the next play captures the new position.
  rect_->SetAnchoredPosition3D(Vector3{10.0f, 20.0f, 0.0f});
  // Only clears the flag; the capture happens in the next play, which then starts at y 20 - 50 =
  // -30.
  move->ResetStartPosFlag();
  EXPECT_FALSE(move->startPosInited);
  move->PlayAnim();
  EXPECT_NEAR(Anchored().x, 10.0f, 1e-3f);
  EXPECT_NEAR(Anchored().y, -30.0f, 1e-3f);
  StepFrames(21);
  EXPECT_NEAR(Anchored().y, 20.0f, 1e-3f);
  EXPECT_TRUE(move->startPosInited);
}

// Without bMoveOffset both resets give the captured position and ignore StartPos and EndPos. With
// it, the matching offset is added: the end is (100 + 500, 200 + 500, 0).
TEST_F(Anim_NMoveTest, ResetValuePutsTheCapturedPositionOrItsOffsets) {
  struct Case {
    const char* name;
    bool offset;
    bool isEnd;
    Vector3 expected;
  };
  // Captured (100, 200, 0); StartPos (0, -50, 0); EndPos (500, 500, 0).
  const Case cases[] = {
      {"PlainEnd", false, true, {100.0f, 200.0f, 0.0f}},
      {"PlainStart", false, false, {100.0f, 200.0f, 0.0f}},
      {"OffsetEnd", true, true, {600.0f, 700.0f, 0.0f}},
      {"OffsetStart", true, false, {100.0f, 150.0f, 0.0f}},
  };
  Anim_NMove* move = MakeMove();
  move->StartPos = Vector3{0.0f, -50.0f, 0.0f};
  move->EndPos = Vector3{500.0f, 500.0f, 0.0f};
  // Captures the element's position now, before the loop moves it.
  move->ResetStartProp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Moved away before each case, so the expected position has to come from the capture.
    rect_->SetAnchoredPosition3D(Vector3{1.0f, 2.0f, 3.0f});
    move->bMoveOffset = c.offset;
    move->ResetValue(c.isEnd);
    EXPECT_NEAR(Anchored().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(Anchored().y, c.expected.y, 1e-3f);
    EXPECT_NEAR(Anchored().z, c.expected.z, 1e-3f);
  }
  move->SetTarget(nullptr);
  move->ResetValue(true);
  EXPECT_TRUE(log_.Contains("Missing Target in ResetValue."));
  // The x of the last case, OffsetStart; without a target nothing moves.
  EXPECT_NEAR(Anchored().x, 100.0f, 1e-3f);
  EXPECT_EQ(move->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Move);
}

// With bUseStartPos off, EndPos is the destination even though bMoveOffset is on: y ends at 300,
// not at 200 + 300.
TEST_F(Anim_NMoveTest, WithoutStartPosTheTargetMovesFromWhereItIsToTheEndItself) {
  Anim_NMove* move = MakeMove();
  move->bMoveOffset = true;
  move->EndPos = Vector3{0.0f, 300.0f, 0.0f};
  move->PlayAnim();
  EXPECT_NEAR(Anchored().y, 200.0f, 1e-3f);
  StepFrames(21);
  EXPECT_NEAR(Anchored().x, 0.0f, 1e-3f);
  EXPECT_NEAR(Anchored().y, 300.0f, 1e-3f);
}

TEST_F(Anim_NMoveTest, WorldAndLocalMovesOfAPlainObject) {
  auto* move = MakeKind<Anim_NMove>("Move");
  move->PlayOnStart = false;
  // Ten frames, so the eleven stepped below pass the end of a play.
  move->Duration = 0.2f;
  move->bUseStartPos = true;
  move->bMoveOffset = true;
  move->SetSEPosiion(Vector3{5.0f, 0.0f, 0.0f}, Vector3{0.0f, 10.0f, 0.0f});
  move->GetSceneObject()->SetActive(true);
  engine::Transform* transform = target_->GetTransform();

  // World offsets count from the current world position and the position the start gave.
  move->bUseWorldPos = true;
  transform->SetPosition(Vector3{1.0f, 2.0f, 3.0f});
  // Starts at (1 + 5, 2, 3) and ends 10 higher, at y 12. This first play also captures the local
  // position used further down.
  move->PlayAnim();
  EXPECT_NEAR(transform->Position().x, 6.0f, 1e-3f);
  StepFrames(11);
  EXPECT_NEAR(transform->Position().y, 12.0f, 1e-3f);

  // Local offsets count from the captured local position (1, 2, 3).
  move->bUseWorldPos = false;
  // Far from the captured position, so a start counted from here would give x 55 and not 6.
  transform->SetLocalPosition(Vector3{50.0f, 50.0f, 50.0f});
  move->PlayAnim();
  EXPECT_NEAR(transform->LocalPosition().x, 6.0f, 1e-3f);
  EXPECT_NEAR(transform->LocalPosition().y, 2.0f, 1e-3f);
  StepFrames(11);
  EXPECT_NEAR(transform->LocalPosition().y, 12.0f, 1e-3f);
  EXPECT_NEAR(move->startPos.z, 3.0f, 1e-3f);
}

// The capture waits for the first frame and does not happen on activation: a position set in
// between is the one that counts.
TEST_F(Anim_NMoveTest, AtStartTheFlagCapturesOnceOnTheFirstFrame) {
  rect_ = target_->AddComponent<engine::ui::RectTransform>();
  auto* move = MakeKind<Anim_NMove>("Move");
  move->PlayOnStart = false;
  move->initStartPosOnStart = true;
  move->GetSceneObject()->SetActive(true);
  rect_->SetAnchoredPosition3D(Vector3{7.0f, 8.0f, 0.0f});
  Step();
  EXPECT_TRUE(move->startPosInited);
  EXPECT_NEAR(move->startPos.y, 8.0f, 1e-3f);
  rect_->SetAnchoredPosition3D(Vector3{0.0f, 0.0f, 0.0f});
  // Switching the object off and on must not capture again, or startPos would now hold the zero
  // position.
  move->GetSceneObject()->SetActive(false);
  move->GetSceneObject()->SetActive(true);
  Step();
  EXPECT_NEAR(move->startPos.y, 8.0f, 1e-3f);
}

}  // namespace
