/*
 * Fades the canvas groups under a target and checks which take part and from which alpha they
 * start. The fixture keeps three groups, and the tests put their alphas back where an earlier pass
 * would matter. The fade's own default ends of 0 and 1 are used throughout, so half way normally
 * reads 0.5.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/components/Anim_NFadeCanvasGroup.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::SceneObject;
using engine::ui::CanvasGroup;
using orvessa::Anim_NFadeCanvasGroup;

// A group on the target, one on an active child and one on an inactive child.
class Anim_NFadeCanvasGroupTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_NFadeCanvasGroupTest() {
    own_ = target_->AddComponent<CanvasGroup>();
    child_ = Child("Child", true)->AddComponent<CanvasGroup>();
    hidden_ = Child("Hidden", false)->AddComponent<CanvasGroup>();
    // Neither end nor the middle of the fade, so an untouched group can be recognised.
    hidden_->SetAlpha(0.3f);
  }

  SceneObject* Child(const char* name, bool active) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(target_->GetTransform(), false);
    child->SetActive(active);
    return child;
  }

  Anim_NFadeCanvasGroup* MakeFade() {
    auto* fade = MakeKind<Anim_NFadeCanvasGroup>("GroupFade");
    fade->Duration = 0.4f;
    return fade;
  }

  CanvasGroup* own_ = nullptr;
  CanvasGroup* child_ = nullptr;
  CanvasGroup* hidden_ = nullptr;
};

TEST_F(Anim_NFadeCanvasGroupTest, EveryActiveGroupUnderTheTargetFadesAndInactiveOnesOnRequest) {
  for (bool includeInactive : {false, true}) {
    SCOPED_TRACE(includeInactive ? "IncludeInactive" : "ActiveOnly");
    // The pass that includes inactive groups leaves 1.0 here, so each pass sets its own starting
    // point.
    hidden_->SetAlpha(0.3f);
    Anim_NFadeCanvasGroup* fade = MakeFade();
    fade->includeInactived = includeInactive;
    fade->GetSceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(own_->GetAlpha(), 0.0f);
    StepFrames(10);
    EXPECT_NEAR(own_->GetAlpha(), 0.5f, 0.01f);
    EXPECT_NEAR(child_->GetAlpha(), 0.5f, 0.01f);
    StepFrames(11);
    EXPECT_FLOAT_EQ(child_->GetAlpha(), 1.0f);
    // Left out, the hidden group keeps 0.3; included, it ends at 1 like the others.
    EXPECT_FLOAT_EQ(hidden_->GetAlpha(), includeInactive ? 1.0f : 0.3f);
    engine::DestroyImmediate(fade->GetSceneObject());
  }
}

TEST_F(Anim_NFadeCanvasGroupTest, StartByCurrentAlphaPutsTheStartOnActiveGroupsWhenPlayIsAsked) {
  struct Case {
    const char* name;
    bool startByCurrent;
    float alphaWhileWaiting;
    float alphaWhenBuilt;
  };
  // The fade waits 0.2 s; the test moves the target's group to 0.6 during the wait.
  const Case cases[] = {{"StartByCurrentAlpha", true, 0.0f, 0.6f},
                        {"StartWhenBuilt", false, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    own_->SetAlpha(1.0f);
    child_->SetAlpha(1.0f);
    hidden_->SetAlpha(0.3f);
    Anim_NFadeCanvasGroup* fade = MakeFade();
    fade->StartByCurrentAlpha = c.startByCurrent;
    fade->includeInactived = true;
    fade->InvokeTime = 0.2f;
    fade->GetSceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(own_->GetAlpha(), c.alphaWhileWaiting);
    EXPECT_FLOAT_EQ(child_->GetAlpha(), c.alphaWhileWaiting);
    // Put at once on active groups only, even with includeInactived.
    EXPECT_FLOAT_EQ(hidden_->GetAlpha(), 0.3f);
    // Lies between the two ends: the first case fades on from 0.6, the second discards it and
    // starts from 0.
    own_->SetAlpha(0.6f);
    // The frame that builds the sequence also takes its first step.
    while (!fade->AnimSequence()) Step();
    // The tolerance makes room for that first step, which is 1/20 of the way: 0.02 from 0.6, or
    // 0.05 from 0.
    EXPECT_NEAR(own_->GetAlpha(), c.alphaWhenBuilt, 0.06f);
    StepFrames(9);
    // The middle between the built start and 1: 0.8 in the first case, 0.5 in the second.
    EXPECT_NEAR(own_->GetAlpha(), (c.alphaWhenBuilt + 1.0f) / 2.0f, 0.01f);
    StepFrames(11);
    EXPECT_FLOAT_EQ(own_->GetAlpha(), 1.0f);
    engine::DestroyImmediate(fade->GetSceneObject());
  }
}

}  // namespace
