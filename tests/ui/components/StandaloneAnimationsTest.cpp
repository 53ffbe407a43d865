#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/engine/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_NSwapImage.h"
#include "ui/components/Anim_Path.h"
#include "ui/components/Anim_ScalePro.h"
#include "ui/components/Anim_TextInteger.h"
#include "ui/components/Anim_TextNumber.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::tween::Tweens;
using engine::ui::Text;
using orvessa::Anim_NScale;
using orvessa::Anim_NSwapImage;
using orvessa::Anim_Path;
using orvessa::Anim_ScalePro;
using orvessa::Anim_TextInteger;
using orvessa::Anim_TextNumber;
using orvessa::TweenHelper;

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  return (a - b).Magnitude() <= tolerance;
}

class StandaloneAnimationsTest : public orvessa_testing::ScriptFixture {
 protected:
  // An object known to the scripts by its name, with a label showing `shown`.
  Text* MakeLabel(const std::string& name, const std::string& shown) {
    Text* label = Make(name)->AddComponent<Text>();
    label->SetText(shown);
    return label;
  }

  // Steps frames, noting the label's text each time it changes.
  std::vector<std::string> StepNotingTexts(const Text* label, int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      Step();
      if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    return shown;
  }
};

// ---------------------------------------------------------------------------------------------
// The number run

// From 0 to 90 over one second: steps of 2 every 1/45 s. A frame here is 1/50 s, so every
// step takes two frames and the run lasts 1.8 s; it ends at the first step past 90, which shows
// 90 again and stops.
TEST_F(StandaloneAnimationsTest, NumberRunsInEvenStepsAndEndsOnTheNewNumber) {
  Text* label = MakeLabel("Gold", "0");
  auto* number = label->GetSceneObject()->AddComponent<Anim_TextNumber>();
  number->text = label;
  number->PlayNumberAnim(90.0f);
  EXPECT_FLOAT_EQ(number->intervalNumber, 2.0f);
  EXPECT_TRUE(number->bPlay);

  std::vector<std::string> expected;
  for (int value = 2; value <= 90; value += 2) expected.push_back(std::to_string(value));
  std::vector<std::string> shown;
  for (int frame = 1; frame <= 91; ++frame) {
    Step();
    if (frame % 2 == 1) {
      EXPECT_EQ(label->GetText(), frame == 1 ? "0" : shown.back()) << "frame " << frame;
    } else {
      shown.push_back(label->GetText());
    }
  }
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(number->bPlay) << "90 itself does not pass 90";
  Step();
  EXPECT_EQ(label->GetText(), "90");
  EXPECT_FALSE(number->bPlay);
  EXPECT_DOUBLE_EQ(number->curNumber, 90.0);
  StepFrames(10);
  EXPECT_EQ(label->GetText(), "90");
}

// What the label shows is read and written in the one fixed culture: "," groups thousands and
// "." marks decimals, whatever the device's language. A run downwards stops at the first step
// below the new number; decimals are fixed to DecimalsCount.
TEST_F(StandaloneAnimationsTest, NumberReadsAndWritesTheFixedCulture) {
  const struct {
    const char* shown;
    float to;
    float duration;
    int decimals;
    const char* firstStep;
    const char* last;
  } cases[] = {
      {"10", 4.5f, 0.5f, 2, "9.76", "4.50"},
      {"2,000.5", 2001.5f, 1.0f, 1, "2000.5", "2001.5"},  // steps of 0.022: the first rounds down
      {" 1.25 ", 3.25f, 1.0f, 3, "1.294", "3.250"},
      {"-3", -1.0f, 1.0f, 0, "-3", "-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Text* label = MakeLabel("Amount", c.shown);
    auto* number = label->GetSceneObject()->AddComponent<Anim_TextNumber>();
    number->text = label;
    number->Duration = c.duration;
    number->DecimalsCount = c.decimals;
    number->PlayNumberAnim(c.to);
    StepFrames(2);
    EXPECT_EQ(label->GetText(), c.firstStep);
    StepFrames(250);
    EXPECT_EQ(label->GetText(), c.last);
    EXPECT_FALSE(number->bPlay);
  }
}

// Towards the number already shown the step is 0: the run never stops by itself and keeps
// writing the same number (kept as the component has always behaved).
TEST_F(StandaloneAnimationsTest, NumberTowardsTheShownNumberNeverStops) {
  Text* label = MakeLabel("Same", "12.5");
  auto* number = label->GetSceneObject()->AddComponent<Anim_TextNumber>();
  number->text = label;
  number->DecimalsCount = 1;
  number->PlayNumberAnim(12.5f);
  EXPECT_EQ(number->intervalNumber, 0.0f);
  EXPECT_EQ(StepNotingTexts(label, 500), std::vector<std::string>{"12.5"});
  EXPECT_TRUE(number->bPlay);
}

// A label that shows no number is a format error to the caller, a Lua error for the scripts,
// and no run starts: the label and the component's state stay as they were.
TEST_F(StandaloneAnimationsTest, NumberOnALabelWithoutANumberFailsAndDoesNotRun) {
  for (const char* shown : {"", "abc", "12abc", "1.2.3", "1 000"}) {
    SCOPED_TRACE(std::string("'") + shown + "'");
    Text* label = MakeLabel("Word", shown);
    auto* number = label->GetSceneObject()->AddComponent<Anim_TextNumber>();
    number->text = label;
    Run("number = Word:GetComponent('Anim_TextNumber')");
    const std::string error = ErrorOf("number:PlayNumberAnim(5)");
    EXPECT_NE(error.find("is not a number"), std::string::npos) << error;
    EXPECT_FALSE(number->bPlay);
    EXPECT_EQ(number->newNumber, 0.0f);
    StepFrames(5);
    EXPECT_EQ(label->GetText(), shown);
    engine::DestroyImmediate(label->GetSceneObject());
  }
  // Without a label there is nothing to read: an error line and no run.
  auto* bare = Make("Bare")->AddComponent<Anim_TextNumber>();
  bare->PlayNumberAnim(5.0f);
  EXPECT_FALSE(bare->bPlay);
  EXPECT_FALSE(log_.Errors().empty());
}

// ---------------------------------------------------------------------------------------------
// The integer counter

// Started by a script at 10 with the defaults: 10 at once, then one less about every second
// (never earlier), and after 10 s it stops without showing a further value.
TEST_F(StandaloneAnimationsTest, IntegerCountsTenDownOverTenSeconds) {
  Text* label = MakeLabel("Timer", "");
  Run("counter = Anim_TextInteger.New(Timer)");
  Step();  // the start takes the label on the object
  Run("counter:PlayAnim(10)");
  auto* counter = label->GetSceneObject()->GetComponent<Anim_TextInteger>();
  EXPECT_EQ(counter->label.Get(), label);
  EXPECT_EQ(label->GetText(), "10");
  const double started = engine::Time::TimeAsDouble();

  std::vector<std::string> shown{"10"};
  std::vector<double> changedAt{started};
  double stoppedAt = 0.0;
  for (int frame = 0; frame < 600 && stoppedAt == 0.0; ++frame) {
    Step();
    if (label->GetText() != shown.back()) {
      shown.push_back(label->GetText());
      changedAt.push_back(engine::Time::TimeAsDouble());
    }
    if (!counter->isPlaying) stoppedAt = engine::Time::TimeAsDouble();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  for (size_t i = 1; i < changedAt.size(); ++i) {
    const double wait = changedAt[i] - changedAt[i - 1];
    EXPECT_GE(wait, 1.0 - 1e-4) << "step " << i;
    EXPECT_LT(wait, 1.0 + 2 * kFrameDelta + 1e-4) << "step " << i;
  }
  EXPECT_NEAR(stoppedAt - started, 10.0, kFrameDelta + 1e-4);
  EXPECT_EQ(counter->endTime, 0.0f);
  EXPECT_EQ(counter->updateTime, 0.0f);
  StepFrames(100);
  EXPECT_EQ(label->GetText(), "1");
}

// A late step adds its lateness to the next wait instead of catching up (kept as the counter
// has always done it). Frames of 0.2 s after a first one of 0.1 s: due at 1 s, the step comes at
// 1.1 s; the next is due at 1.1 + 1 + 0.1 = 2.2 s and comes at 2.3 s; the next is due at 3.4 s
// and comes at 3.5 s. A schedule without drift would step at 2.1 s and 3.1 s.
TEST_F(StandaloneAnimationsTest, IntegerAddsTheLatenessOfAStepToTheNextWait) {
  Text* label = MakeLabel("Late", "");
  auto* counter = label->GetSceneObject()->AddComponent<Anim_TextInteger>();
  counter->duration = 100.0f;
  Step();
  counter->PlayAnim(10);
  engine::Time::SetFixedFrameDelta(0.1f);
  Step();
  engine::Time::SetFixedFrameDelta(0.2f);
  const struct {
    int frame;  // frame n ends at 0.1 + 0.2 (n - 1) s after the play
    const char* shown;
  } cases[] = {{1, "10"}, {5, "10"}, {6, "9"}, {11, "9"}, {12, "8"}, {17, "8"}, {18, "7"}};
  int frame = 1;
  for (const auto& c : cases) {
    while (frame < c.frame) {
      Step();
      ++frame;
    }
    EXPECT_EQ(label->GetText(), c.shown) << "frame " << c.frame;
  }
  engine::Time::SetFixedFrameDelta(static_cast<float>(kFrameDelta));
}

// A stop keeps what is shown; a new play starts over from its own value. The first step of
// each play is due 0.09 s after it and comes with the fifth frame.
TEST_F(StandaloneAnimationsTest, IntegerStopsWhereItIsAndPlaysAgainFromANewValue) {
  Text* label = MakeLabel("Score", "");
  auto* counter = label->GetSceneObject()->AddComponent<Anim_TextInteger>();
  counter->offset = 5;
  counter->interval = 0.09f;
  Step();
  counter->PlayAnim(0);
  StepFrames(5);
  EXPECT_EQ(label->GetText(), "5");
  counter->StopAnim();
  EXPECT_FALSE(counter->isPlaying);
  StepFrames(20);
  EXPECT_EQ(label->GetText(), "5");
  counter->PlayAnim(100);
  EXPECT_EQ(label->GetText(), "100");
  StepFrames(4);
  EXPECT_EQ(label->GetText(), "100");
  Step();
  EXPECT_EQ(label->GetText(), "105");
}

// Without a label on its object the counter still counts and writes nothing; its value wraps at
// the ends of the 32-bit range as the scripts' integers of that width do.
TEST_F(StandaloneAnimationsTest, IntegerWithoutALabelCountsAndWrapsAtTheEnds) {
  auto* counter = Make("Unlabelled")->AddComponent<Anim_TextInteger>();
  counter->interval = 0.09f;
  Step();
  EXPECT_EQ(counter->label.Get(), nullptr);
  counter->PlayAnim(std::numeric_limits<int32_t>::min());
  StepFrames(5);
  EXPECT_EQ(counter->currentValue, std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(counter->isPlaying);
}

// ---------------------------------------------------------------------------------------------
// The scale pop

// Started by itself with InvokeTime 0.3: the pop begins 0.3 s after the first frame. A scale
// tween component playing on the same target at that moment shares its tween id, so it is
// completed (its end scale and its completion) and killed; then the pop runs its two stages
// and raises OnAnimComplete once.
TEST_F(StandaloneAnimationsTest, ScalePopOnStartCompletesARunningScaleTweenOfItsTarget) {
  SceneObject* target = Make("Popped");
  target->SetActive(false);
  auto* pop = target->AddComponent<Anim_ScalePro>();
  pop->PlayOnStart = true;
  pop->InvokeTime = 0.3f;
  pop->StartScale = Vector3(0.5f, 0.5f, 0.5f);
  pop->InterScale = Vector3(2.0f, 2.0f, 2.0f);
  pop->EndScale = Vector3(1.0f, 1.0f, 1.0f);
  pop->Duration2Inter = 0.2f;
  pop->Duration2End = 0.2f;
  int pops = 0;
  pop->OnAnimComplete.AddListener([&pops] { ++pops; });
  SceneObject* tweener = Make("Tweener");
  tweener->SetActive(false);
  auto* tween = tweener->AddComponent<Anim_NScale>();
  tween->PlayOnStart = false;
  tween->SetTarget(target->GetTransform());
  tweener->SetActive(true);
  tween->StartScale = Vector3(0.0f, 0.0f, 0.0f);
  tween->EndScale = Vector3(3.0f, 3.0f, 3.0f);
  tween->Duration = 5.0f;
  int tweenEnds = 0;
  tween->OnAnimComplete().AddListener([&tweenEnds] { ++tweenEnds; });
  tween->PlayAnim();

  target->SetActive(true);
  Step();  // the pop's start: the delayed call is asked for
  StepFrames(14);
  EXPECT_EQ(tweenEnds, 0);
  EXPECT_NE(tween->AnimSequence(), nullptr);
  EXPECT_LT(target->GetTransform()->LocalScale().x, 3.0f);
  StepFrames(2);
  EXPECT_EQ(tweenEnds, 1);
  EXPECT_EQ(tween->AnimSequence(), nullptr);
  // The pop's own sequence now carries the id.
  EXPECT_EQ(
      TweenHelper::FindTween(target->GetTransform(), TweenHelper::ETweenType::ETT_Scale).size(),
      1u);
  EXPECT_LT(target->GetTransform()->LocalScale().x, 2.0f);
  EXPECT_EQ(pops, 0);
  StepFrames(20);
  EXPECT_EQ(pops, 1);
  EXPECT_TRUE(Near(target->GetTransform()->LocalScale(), pop->EndScale));
  StepFrames(50);
  EXPECT_EQ(pops, 1) << "InvokeTime delays the start once; nothing repeats";
  EXPECT_EQ(tweenEnds, 1);
}

// Forward and reverse mirror each other: each sets its first scale at once, holds it through
// Delay, reaches InterScale after Duration2Inter, its last scale after Duration2End, and raises
// its own event only. Scripts wire the events and call the pops.
TEST_F(StandaloneAnimationsTest, ScalePopAndItsReverseRaiseTheirOwnEvents) {
  SceneObject* object = Make("Badge");
  Run(R"(
    pop = Anim_ScalePro.New(Badge)
    pop.StartScale = Vector3.New(0.5, 0.5, 0.5)
    pop.InterScaleFloat = 2
    pop.EndScaleFloat = 1.5
    pop.Delay = 0.1
    pop.Duration2Inter = 0.2
    pop.Duration2End = 0.4
    ends = {}
    pop.OnAnimComplete:AddListener(function() ends[#ends + 1] = 'forward' end)
    pop.OnAnimComplete_Reverse:AddListener(function() ends[#ends + 1] = 'reverse' end)
  )");
  const struct {
    const char* call;
    Vector3 first;
    Vector3 last;
    const char* event;
  } cases[] = {
      {"pop:DoAnim()", Vector3(0.5f, 0.5f, 0.5f), Vector3(1.5f, 1.5f, 1.5f), "forward"},
      {"pop:RevertAnim()", Vector3(1.5f, 1.5f, 1.5f), Vector3(0.5f, 0.5f, 0.5f), "reverse"},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    ++round;
    Run(c.call);
    engine::Transform* transform = object->GetTransform();
    EXPECT_TRUE(Near(transform->LocalScale(), c.first));
    StepFrames(4);  // 0.08 s: still in the delay
    EXPECT_TRUE(Near(transform->LocalScale(), c.first)) << transform->LocalScale().ToString();
    StepFrames(11);  // 0.3 s: the end of the first stage
    EXPECT_TRUE(Near(transform->LocalScale(), Vector3(2.0f, 2.0f, 2.0f), 0.05f))
        << transform->LocalScale().ToString();
    StepFrames(22);  // 0.74 s: past the end
    EXPECT_TRUE(Near(transform->LocalScale(), c.last)) << transform->LocalScale().ToString();
    const auto ends = Run("return #ends, ends[#ends]");
    EXPECT_EQ(ends.at(0).AsInteger(), round);
    EXPECT_EQ(ends.at(1).AsString(), c.event);
  }
  const auto floats = Run(R"(
    pop.InterScale = Vector3.New(3, 1, 1)
    return pop.InterScaleFloat, pop.EndScaleFloat, pop.EndScale.z
  )");
  EXPECT_FLOAT_EQ(static_cast<float>(floats.at(0).AsNumber()), 3.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(floats.at(1).AsNumber()), 1.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(floats.at(2).AsNumber()), 1.5f);
  engine::DestroyImmediate(object);
}

// A second pop before the first has ended completes the first (its event fires) and starts
// over from its own first scale.
TEST_F(StandaloneAnimationsTest, ScalePopAgainCompletesTheRunningOne) {
  auto* pop = Make("Again")->AddComponent<Anim_ScalePro>();
  std::vector<std::string> ends;
  pop->OnAnimComplete.AddListener([&ends] { ends.emplace_back("forward"); });
  pop->OnAnimComplete_Reverse.AddListener([&ends] { ends.emplace_back("reverse"); });
  pop->DoAnim();
  StepFrames(10);
  pop->RevertAnim();
  EXPECT_EQ(ends, std::vector<std::string>{"forward"});
  StepFrames(101);
  EXPECT_EQ(ends, (std::vector<std::string>{"forward", "reverse"}));
  EXPECT_TRUE(Near(pop->GetTransform()->LocalScale(), pop->StartScale));
}

// A pop whose target is gone does nothing but an error line: no sequence is made.
TEST_F(StandaloneAnimationsTest, ScalePopWithoutATargetDoesNothing) {
  SceneObject* gone = Make("Gone");
  auto* pop = Make("Orphan")->AddComponent<Anim_ScalePro>();
  pop->TargetTransform = gone->GetTransform();
  engine::DestroyImmediate(gone);
  const size_t running = Tweens::ActiveCount();
  pop->DoAnim();
  pop->RevertAnim();
  EXPECT_EQ(Tweens::ActiveCount(), running);
  EXPECT_EQ(log_.Errors().size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// The path

// A looping path starts on its first point, runs the path again and again (restart loops repeat
// the same positions a run later) and never calls the completion.
TEST_F(StandaloneAnimationsTest, LoopingPathRepeatsForEverWithoutCompleting) {
  SceneObject* object = Make("Walker");
  object->SetActive(false);
  auto* path = object->AddComponent<Anim_Path>();
  path->Paths = {Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 2.0f, 0.0f), Vector3(3.0f, 2.0f, 0.0f)};
  path->LoopThisAnim = true;
  Run(R"(
    calls = 0
    Walker:GetComponent('Anim_Path'):SetOnComplete(function() calls = calls + 1 end)
  )");
  object->SetActive(true);
  engine::Transform* transform = object->GetTransform();
  Step();  // the start plays
  EXPECT_TRUE(Near(transform->LocalPosition(), Vector3(1.0f, 0.0f, 0.0f), 0.3f));
  StepFrames(24);  // half a run
  const Vector3 halfway = transform->LocalPosition();
  EXPECT_FALSE(Near(halfway, path->Paths.back(), 0.1f));
  for (int run = 1; run <= 4; ++run) {
    StepFrames(50);
    EXPECT_TRUE(Near(transform->LocalPosition(), halfway, 0.01f))
        << "run " << run << ": " << transform->LocalPosition().ToString();
  }
  EXPECT_EQ(Run("return calls").at(0).AsInteger(), 0);
  EXPECT_TRUE(Tweens::IsTweening(transform));
  // The tween of a destroyed object dies at its next step, and lets go of the completion.
  engine::DestroyImmediate(object);
  Step();
}

// A run without loops: every tween of the transform is stopped first without its completion,
// the position goes to the first point, the run ends on the last point (or back on the first
// when closed), in world or local positions, and calls the completion once. The completion a
// run calls is the one set when it started.
TEST_F(StandaloneAnimationsTest, PathRunEndsOnItsLastPointAndCallsTheCompletionOnce) {
  const struct {
    bool closed;
    bool world;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "closed " << c.closed << ", world " << c.world);
    SceneObject* parent = Make("Parent");
    parent->GetTransform()->SetLocalPosition(Vector3(10.0f, 0.0f, 0.0f));
    SceneObject* object = Make("Mover", parent);
    object->SetActive(false);
    auto* path = object->AddComponent<Anim_Path>();
    path->PlayOnStart = false;
    path->ClosePath = c.closed;
    path->UseWorldPos = c.world;
    path->Pathtype = engine::tween::PathType::Linear;
    path->Duration = 0.5f;
    path->Paths = {Vector3(0.0f, 1.0f, 0.0f), Vector3(4.0f, 1.0f, 0.0f), Vector3(4.0f, 5.0f, 0.0f)};
    object->SetActive(true);
    engine::Transform* transform = object->GetTransform();
    int otherEnds = 0;
    Tweens::ToVector3([transform] { return transform->LocalPosition(); },
                      [transform](Vector3 p) { transform->SetLocalPosition(p); },
                      Vector3(-50.0f, 0.0f, 0.0f), 10.0f)
        ->SetTarget(transform)
        .OnComplete([&otherEnds] { ++otherEnds; });
    int first = 0;
    int second = 0;
    path->SetOnComplete([&first] { ++first; });
    path->Play();
    path->SetOnComplete([&second] { ++second; });
    const Vector3 offset = c.world ? Vector3(0.0f, 0.0f, 0.0f) : Vector3(10.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Near(transform->Position(), path->Paths.front() + offset));
    StepFrames(30);
    const Vector3 end = c.closed ? path->Paths.front() : path->Paths.back();
    EXPECT_TRUE(Near(transform->Position(), end + offset)) << transform->Position().ToString();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(otherEnds, 0);
    EXPECT_FALSE(Tweens::IsTweening(transform));
    path->Play();
    StepFrames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    engine::DestroyImmediate(parent);
  }
}

// Without points a play does nothing but warn: the transform stays where it is and its other
// tweens go on.
TEST_F(StandaloneAnimationsTest, PathWithoutPointsWarnsAndLeavesTheTransform) {
  SceneObject* object = Make("Still");
  object->SetActive(false);
  object->AddComponent<Anim_Path>();
  engine::Transform* transform = object->GetTransform();
  transform->SetLocalPosition(Vector3(7.0f, 7.0f, 7.0f));
  auto other = Tweens::ToVector3([transform] { return transform->LocalScale(); },
                                 [transform](Vector3 s) { transform->SetLocalScale(s); },
                                 Vector3(2.0f, 2.0f, 2.0f), 1.0f);
  other->SetTarget(transform);
  object->SetActive(true);
  Step();  // the start plays
  EXPECT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings().at(0).find("no points"), std::string::npos) << log_.Warnings().at(0);
  EXPECT_TRUE(Near(transform->LocalPosition(), Vector3(7.0f, 7.0f, 7.0f)));
  EXPECT_TRUE(other->IsPlaying());
  EXPECT_EQ(ErrorOf("Still:GetComponent('Anim_Path'):Play()"), "");
  EXPECT_EQ(log_.Warnings().size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// The sprite swap

// Each swap comes its own delay after it is asked for, and a later ask cancels none: asked for
// the pressed look in 0.3 s and the normal one in 0.1 s, the image shows the normal sprite
// first, then the pressed one.
TEST_F(StandaloneAnimationsTest, SpriteSwapsComeEachAfterItsOwnDelay) {
  SceneObject* object = Make("Button");
  auto* image = object->AddComponent<engine::ui::Image>();
  engine::Sprite* up = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
  engine::Sprite* down = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
  auto* swap = object->AddComponent<Anim_NSwapImage>();
  swap->NormalSprite = up;
  swap->PressSprite = down;
  swap->PressDelay = 0.3f;
  swap->NoramlDelay = 0.1f;
  EXPECT_EQ(swap->TargetTransform.Get(), object->GetTransform());
  Run("Button:GetComponent('Anim_NSwapImage'):DoAnim()");
  swap->RevertAnim();
  EXPECT_EQ(image->GetSprite().Get(), nullptr) << "never inside the call";
  const struct {
    int frames;  // since the asks
    engine::Sprite* shown;
  } cases[] = {{4, nullptr}, {6, up}, {14, up}, {16, down}, {40, down}};
  int frame = 0;
  for (const auto& c : cases) {
    StepFrames(c.frames - frame);
    frame = c.frames;
    EXPECT_EQ(image->GetSprite().Get(), c.shown) << "frame " << c.frames;
  }
  engine::DestroyImmediate(up);
  engine::DestroyImmediate(down);
}

// A target without an image keeps what it has; a target set on the template is kept at wake.
TEST_F(StandaloneAnimationsTest, SpriteSwapWithoutAnImageChangesNothing) {
  SceneObject* loaded = engine::TemplateFormat::Load("swap", R"({"format": 1, "root": {
      "name": "Root", "components": [
        {"type": "Anim_NSwapImage", "fields": {"PressDelay": 0.05, "NoramlDelay": 0.05,
                                               "TargetTransform": {"ref": "Icon"}}}],
      "children": [{"name": "Icon", "components": [{"type": "Text"}]}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  SceneObject* copy = engine::Instantiate(loaded);
  engine::DestroyImmediate(loaded);
  auto* swap = copy->GetComponent<Anim_NSwapImage>();
  EXPECT_EQ(swap->TargetTransform.Get(), copy->GetTransform()->Find("Icon"));
  swap->DoAnim();
  swap->RevertAnim();
  StepFrames(10);
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
  EXPECT_EQ(copy->GetTransform()->Find("Icon")->GetComponent<engine::ui::Image>(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Templates

// Every component takes its settings from a template; enumerations outside their values are
// refused with a line and keep the default, and a pop's completion reaches a listener wired on
// the template.
TEST_F(StandaloneAnimationsTest, TemplatesCarryTheSettings) {
  SceneObject* loaded = engine::TemplateFormat::Load("anims", R"({"format": 1, "root": {
      "name": "Panel", "active": false, "components": [
        {"type": "Anim_ScalePro", "fields": {"InterScale": [2, 2, 2], "EndScale": [3, 3, 3],
          "Duration2Inter": 0.1, "Duration2End": 0.1, "PlayOnStart": true,
          "OnAnimComplete": {"listeners": [
            {"target": "Path", "component": "Anim_Path", "method": "Play"}]}}},
        {"type": "Text", "fields": {"text": "5"}},
        {"type": "Anim_TextInteger", "fields": {"offset": 2, "duration": 3, "interval": 0.5}},
        {"type": "Anim_TextNumber", "fields": {"text": {"ref": "", "component": "Text"},
          "DecimalsCount": 2, "Duration": 0.5}}],
      "children": [{"name": "Path", "components": [
        {"type": "Anim_Path", "fields": {"PlayOnStart": false, "LoopThisAnim": true,
          "AnimLoopType": 1, "UseWorldPos": true, "Duration": 2, "Pathtype": 7,
          "ClosePath": true, "Paths": [[1, 2, 3], [4, 5, 6]]}}]}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  ASSERT_EQ(log_.Errors().size() + log_.Warnings().size(), 1u);
  SceneObject* copy = engine::Instantiate(loaded);
  engine::DestroyImmediate(loaded);
  auto* path = copy->GetTransform()->Find("Path")->GetComponent<Anim_Path>();
  EXPECT_EQ(path->Pathtype, engine::tween::PathType::CatmullRom);
  EXPECT_EQ(path->AnimLoopType, engine::tween::LoopType::Yoyo);
  EXPECT_TRUE(path->UseWorldPos && path->ClosePath && path->LoopThisAnim);
  EXPECT_EQ(path->Paths.size(), 2u);
  auto* counter = copy->GetComponent<Anim_TextInteger>();
  EXPECT_EQ(counter->offset, 2);
  EXPECT_FLOAT_EQ(counter->interval, 0.5f);
  auto* number = copy->GetComponent<Anim_TextNumber>();
  EXPECT_EQ(number->DecimalsCount, 2);
  ASSERT_NE(number->text.Get(), nullptr);

  copy->SetActive(true);
  StepFrames(15);  // the pop has ended and started the path
  EXPECT_TRUE(Near(copy->GetTransform()->LocalScale(), Vector3(3.0f, 3.0f, 3.0f)));
  EXPECT_TRUE(Tweens::IsTweening(path->GetTransform()));
  EXPECT_EQ(counter->label.Get(), number->text.Get());
  number->PlayNumberAnim(6.0f);
  StepFrames(60);
  EXPECT_EQ(number->text->GetText(), "6.00");
}

}  // namespace
