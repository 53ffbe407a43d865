/*
 * Checks that TweenHelper names sequences by transform and kind, and that finding and killing go
 * by that name. MoveX builds a one-second sequence under such an id, StepFrames lets it advance,
 * and the tests then read the transform's x, the completion count and the sequence's own state.
 * The class under test is reached through the alias Helper, because the fixture bears the same
 * name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/TweenHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "support/PlayerFixture.h"

namespace {

using Helper = orvessa::TweenHelper;
using Kind = orvessa::TweenHelper::ETweenType;
using engine::tween::Sequence;
using engine::tween::Tween;
using engine::tween::Tweens;

// Scene objects whose local x position the tests move through sequences named by TweenHelper.
class TweenHelper : public testing_support::PlayerFixture {
 protected:
  engine::Transform* NewTransform(const std::string& name) {
    return engine::SceneObject::Create(name)->GetTransform();
  }

  // A sequence of `kind` on the transform moving its local x to `x` over one second; counts
  // its completions.
  std::shared_ptr<Sequence> MoveX(engine::Transform* transform, Kind kind, float x) {
    // The kind serves as a label in the id here: whichever is passed, the sequence moves x.
    auto sequence = Helper::GetSequence(transform, kind);
    sequence->Append(Tweens::To([transform] { return transform->LocalPosition().x; },
                                [transform](float value) {
                                  // Reads the whole position and writes it back so that y and z
                                  // keep their values.
                                  engine::Vector3 position = transform->LocalPosition();
                                  position.x = value;
                                  transform->SetLocalPosition(position);
                                },
                                x, 1.0f));
    // Counts in the fixture, so a test that runs several cases has to reset the counter itself.
    sequence->OnComplete([this] { ++completions_; });
    return sequence;
  }

  int completions_ = 0;
};

TEST_F(TweenHelper, GenIdIsTheHashCodeAndTheKindName) {
  struct Case {
    Kind kind;
    const char* name;
  };
  const Case cases[] = {
      {Kind::ETT_None, "ETT_None"},
      {Kind::ETT_Color, "ETT_Color"},
      {Kind::ETT_Move, "ETT_Move"},
      {Kind::ETT_Scale, "ETT_Scale"},
      {Kind::ETT_Rotate, "ETT_Rotate"},
      {Kind::ETT_Text, "ETT_Text"},
      {Kind::ETT_FillAmount, "ETT_FillAmount"},
      {Kind::ETT_CustomProp1, "ETT_CustomProp1"},
      {Kind::ETT_Updown, "ETT_Updown"},
      {static_cast<Kind>(9), "9"},
  };
  engine::Transform* transform = NewTransform("Mover");
  // Object identities are negative, so the id starts with the hash's minus sign.
  ASSERT_LT(transform->GetHashCode(), 0);
  // A hash of -12 with ETT_Move would give "-12-ETT_Move". The kind 9 has no name, so its number
  // stands in the id instead.
  const std::string hash = std::to_string(transform->GetHashCode());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Helper::GenId(transform, c.kind), hash + "-" + c.name);
  }
  EXPECT_NE(Helper::GenId(NewTransform("Other"), Kind::ETT_Move),
            Helper::GenId(transform, Kind::ETT_Move));
}

TEST_F(TweenHelper, GetSequenceIsFoundByTransformAndKindWhileItRuns) {
  engine::Transform* transform = NewTransform("Mover");
  auto sequence = MoveX(transform, Kind::ETT_Move, 5.0f);
  EXPECT_EQ(sequence->GetId(), Helper::GenId(transform, Kind::ETT_Move));
  EXPECT_EQ(Helper::FindTween(transform, Kind::ETT_Move),
            (std::vector<std::shared_ptr<Tween>>{sequence}));
  // 50 frames have to cover the full second of the move, while the kill test below relies on 10
  // frames falling short of it.
  StepFrames(50);
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(Helper::FindTween(transform, Kind::ETT_Move).empty());
}

TEST_F(TweenHelper, KillTweenerStopsTheKindAndRenamesWhatItKilled) {
  struct Case {
    bool complete;
    int completions;
  };
  // Killing with complete set jumps to the end value and fires the completion once; without it, x
  // stays where it was and nothing fires.
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.complete);
    completions_ = 0;
    engine::Transform* transform = NewTransform("Mover");
    auto sequence = MoveX(transform, Kind::ETT_Move, 5.0f);
    StepFrames(10);
    // Taken from the transform rather than worked out, so the check does not depend on easing or
    // frame length.
    const float reached = transform->LocalPosition().x;
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 5.0f);

    Helper::KillTweener(transform, Kind::ETT_Move, c.complete);
    EXPECT_FLOAT_EQ(transform->LocalPosition().x, c.complete ? 5.0f : reached);
    EXPECT_EQ(completions_, c.completions);
    EXPECT_FALSE(sequence->IsActive());
    // The new id keeps the dead sequence from matching a later search for this transform and kind.
    EXPECT_EQ(sequence->GetId(), "_BeKilled ");
    EXPECT_TRUE(Helper::FindTween(transform, Kind::ETT_Move).empty());

    // With the 10 frames before, this goes well past the end of the move, so a sequence still
    // alive would show up in x or in the count.
    StepFrames(60);
    EXPECT_FLOAT_EQ(transform->LocalPosition().x, c.complete ? 5.0f : reached);
    EXPECT_EQ(completions_, c.completions);
  }
}

TEST_F(TweenHelper, KillTweenerLeavesOtherKindsAndOtherObjects) {
  engine::Transform* transform = NewTransform("Mover");
  engine::Transform* other = NewTransform("Other");
  auto move = MoveX(transform, Kind::ETT_Move, 5.0f);
  auto scale = MoveX(transform, Kind::ETT_Scale, 5.0f);
  auto otherMove = MoveX(other, Kind::ETT_Move, 5.0f);

  // Each bystander shares one half of the id with the victim: scale has the same transform,
  // otherMove the same kind.
  Helper::KillTweener(transform, Kind::ETT_Move, true);
  EXPECT_FALSE(move->IsActive());
  EXPECT_TRUE(scale->IsActive());
  EXPECT_TRUE(otherMove->IsActive());
  EXPECT_EQ(Helper::FindTween(transform, Kind::ETT_Scale).size(), 1u);
  EXPECT_EQ(Helper::FindTween(other, Kind::ETT_Move).size(), 1u);
}

TEST_F(TweenHelper, KillTweenerAlsoKillsWhatACompletionStartsUnderTheSameId) {
  engine::Transform* transform = NewTransform("Mover");
  std::shared_ptr<Sequence> restarted;
  // The completion runs inside KillTweener and starts a sequence under the id being killed, so a
  // single pass over the tweens found at the start would miss it.
  MoveX(transform, Kind::ETT_Move, 5.0f)->OnComplete([&] {
    restarted = MoveX(transform, Kind::ETT_Move, -5.0f);
  });
  Helper::KillTweener(transform, Kind::ETT_Move, true);
  ASSERT_TRUE(restarted);
  EXPECT_FALSE(restarted->IsActive());
  EXPECT_TRUE(Helper::FindTween(transform, Kind::ETT_Move).empty());
  StepFrames(10);
  // 5 comes from completing the first move. Had the restarted one been completed too, or left
  // running, x would have gone towards -5.
  EXPECT_FLOAT_EQ(transform->LocalPosition().x, 5.0f);
}

TEST_F(TweenHelper, NoTransformNamesNoTween) {
  // A running sequence that was given no id, to show that a kill without a transform does not fall
  // on it.
  auto unnamed = Tweens::Sequence();
  EXPECT_EQ(Helper::GenId(nullptr, Kind::ETT_Move), "");
  EXPECT_TRUE(Helper::FindTween(nullptr, Kind::ETT_Move).empty());
  Helper::KillTweener(nullptr, Kind::ETT_Move, true);
  EXPECT_TRUE(unnamed->IsActive());
  EXPECT_TRUE(Helper::GetSequence(nullptr, Kind::ETT_Move)->GetId().empty());
  // One line each from GenId, FindTween, KillTweener and GetSequence, so each of them asks for the
  // id once.
  EXPECT_EQ(log_.CountContaining("TweenHelper.GenId: no transform"), 4);
}

}  // namespace
