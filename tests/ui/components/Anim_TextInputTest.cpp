/*
 * Checks how Anim_TextInput types its content into the target's Text label, character by
 * character. The interval acts as characters per second, so the time is the character count
 * divided by it, or Duration when the interval is zero. When a play finishes, the hidden text
 * holds what was typed and contentText is empty; without a label or a hidden text the content
 * stays untyped. The tests set the options and the label's old text before activation, as the play
 * takes them up when it starts.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_TextInput.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::SceneObject;
using engine::ui::Text;
using orvessa::Anim_TextInput;

// Fifty characters whose first ten appear nowhere else in them.
const std::string kContent = "0123456789" + std::string(40, 'x');

class Anim_TextInputTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_TextInputTest() {
    label_ = target_->AddComponent<Text>();
    // The hidden text sits on a child of the target, so the target has Text components both on
    // itself and below. The component has to pick the one on the target itself as its label.
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->GetTransform()->SetParent(target_->GetTransform(), false);
    hidden_ = hidden->AddComponent<Text>();
  }

  Anim_TextInput* MakeInput() {
    auto* input = MakeKind<Anim_TextInput>("Input");
    input->hiddenText = hidden_;
    input->SetContentText(kContent);
    return input;
  }

  Text* label_ = nullptr;
  Text* hidden_ = nullptr;
};

TEST_F(Anim_TextInputTest, FiftyCharactersAtAHundredASecondTypeInHalfASecond) {
  Anim_TextInput* input = MakeInput();
  label_->SetText("old");
  input->GetSceneObject()->SetActive(true);
  ASSERT_NE(input->AnimSequence(), nullptr);
  EXPECT_FLOAT_EQ(input->AnimSequence()->Duration(), 0.5f);
  EXPECT_EQ(input->label.Get(), label_);
  // Ten frames are 0.2 s, and at 100 characters a second that is 20 characters. The ten digits at
  // the front make any leftover or shifted text show.
  StepFrames(10);
  EXPECT_EQ(label_->GetText(), kContent.substr(0, 20)) << "the old text is not kept";
  StepFrames(16);
  EXPECT_EQ(label_->GetText(), kContent);
  EXPECT_EQ(hidden_->GetText(), kContent);
  EXPECT_EQ(input->contentText, "") << "typed content is emptied";
  EXPECT_EQ(input->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Text);
}

TEST_F(Anim_TextInputTest, CatchLastAddTypesOnlyTheRestOverTheWholeTime) {
  Anim_TextInput* input = MakeInput();
  input->catchLastAdd = true;
  // The label already shows the first ten characters of the content. They are cut from
  // contentText, which leaves the 40 x's, but the time is still that of all 50.
  label_->SetText(kContent.substr(0, 10));
  input->GetSceneObject()->SetActive(true);
  ASSERT_NE(input->AnimSequence(), nullptr);
  EXPECT_FLOAT_EQ(input->AnimSequence()->Duration(), 0.5f);
  EXPECT_EQ(input->contentText, std::string(40, 'x'));
  StepFrames(1);
  EXPECT_EQ(label_->GetText().substr(0, 10), kContent.substr(0, 10));
  // 40 characters over 25 frames: 16 after 10.
  StepFrames(9);
  EXPECT_EQ(label_->GetText(), kContent.substr(0, 10 + 16));
  StepFrames(16);
  EXPECT_EQ(label_->GetText(), kContent);
  // The hidden text gets only the part that was typed, without the ten characters the label
  // already had.
  EXPECT_EQ(hidden_->GetText(), std::string(40, 'x'));
}

TEST_F(Anim_TextInputTest, ClearTextEmptiesTheLabelAndAnIntervalOfZeroTakesTheDuration) {
  Anim_TextInput* input = MakeInput();
  input->clearText = true;
  // The 50 characters would take 0.5 s at the interval of the other tests; with zero there is no
  // rate to divide by, and the 0.2 s of Duration apply.
  input->interval = 0.0f;
  input->Duration = 0.2f;
  input->PlayOnStart = false;
  label_->SetText("shown");
  input->GetSceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(input->GetDuration(), 0.2f);
  input->PlayAnim();
  ASSERT_NE(input->AnimSequence(), nullptr);
  EXPECT_FLOAT_EQ(input->AnimSequence()->Duration(), 0.2f);
  EXPECT_EQ(label_->GetText(), "");
  StepFrames(11);
  EXPECT_EQ(label_->GetText(), kContent);
}

TEST_F(Anim_TextInputTest, GetDurationCountsCharactersAsTheScriptsDo) {
  struct Case {
    const char* name;
    std::string content;
    float interval;
    float seconds;
  };
  // Wide has 2 + 2 = 4 characters, at 10 a second 0.4 s. Its literal is split in two because a hex
  // escape takes every hex digit after it, and "ab" would become part of the last byte. Tagged has
  // 8 characters with its tags, at 8 a second 1 s.
  const Case cases[] = {
      {"Empty", "", 100.0f, 0.0f},
      {"Fifty", kContent, 100.0f, 0.5f},
      // Outside the basic plane a character counts two; tags count as they stand.
      {"Wide",
       "\xF0\x9F\x98\x80"
       "ab",
       10.0f, 0.4f},
      {"Tagged", "<b>a</b>", 8.0f, 1.0f},
  };
  Anim_TextInput* input = MakeInput();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input->interval = c.interval;
    input->SetContentText(c.content);
    EXPECT_FLOAT_EQ(input->GetDuration(), c.seconds);
  }
}

TEST_F(Anim_TextInputTest, WithoutALabelOrAHiddenTextNothingIsTyped) {
  struct Case {
    const char* name;
    bool withLabel;
    bool withHidden;
  };
  const Case cases[] = {{"NoLabel", false, true}, {"NoHidden", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The target is an object of the test's own, since the fixture's target already has a label.
    SceneObject* plain = SceneObject::Create("Plain");
    if (c.withLabel) plain->AddComponent<Text>()->SetText("kept");
    Anim_TextInput* input = MakeInput();
    if (!c.withHidden) input->hiddenText = nullptr;
    input->SetTarget(plain->GetTransform());
    input->GetSceneObject()->SetActive(true);
    // 30 frames are more than the 25 a full typing would take, so text that is still unchanged was
    // not merely late.
    StepFrames(30);
    EXPECT_EQ(input->contentText, kContent);
    EXPECT_EQ(hidden_->GetText(), "");
    if (c.withLabel) {
      EXPECT_EQ(plain->GetComponent<Text>()->GetText(), "kept");
    }
    engine::DestroyImmediate(input->GetSceneObject());
    engine::DestroyImmediate(plain);
  }
}

using Anim_TextInputScript = orvessa_testing::ScriptFixture;

TEST_F(Anim_TextInputScript, ScriptsSetTheContentAndReadTheDuration) {
  // The content has 20 characters, at 40 a second 0.5 s. The holder is never activated, so the
  // label has not been looked up and reads as nil.
  const auto results = Run(R"(
    local holder = SceneObject.New('Holder')
    holder:SetActive(false)
    local input = Anim_TextInput.New(holder)
    input:SetContentText('twenty characters!!!')
    input.interval = 40
    local seconds = input:GetDuration()
    input.clearText = true
    input.catchLastAdd = true
    local hidden = SceneObject.New('Hidden'):AddComponent('Text')
    input.hiddenText = hidden
    local values = {seconds, input.contentText, input.clearText, input.catchLastAdd,
                    input.hiddenText == hidden, input.label}
    Object.DestroyImmediate(holder)
    Object.DestroyImmediate(hidden.SceneObject)
    return values[1], values[2], values[3], values[4], values[5], values[6]
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 0.5);
  EXPECT_EQ(results[1].AsString(), "twenty characters!!!");
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].IsNil());
}

}  // namespace
