/*
 * Checks components that turn a slider's value into something visible, or that copy one
 * rectangle's place or size to another. The slider components divide the value by the maximum and
 * use the resulting rate to fill a material, choose a band or compute a line width. The band
 * components remember the current index, so a change within the same band swaps nothing. Tests
 * either move the slider and let its event arrive, or call OnSliderChanged directly; Step() runs
 * the start and per-frame work. The final test drives the toggle coupling and the selection from
 * scripts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/PlayerFixture.h"
#include "ui/components/UISliderHelper.h"
#include "ui/components/UISliderSwitch.h"
#include "ui/components/UISyncPostionComp.h"
#include "ui/components/UISyncSliderLine.h"
#include "ui/components/UIToggleBounder.h"

namespace {

using engine::SceneObject;
using engine::Sprite;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Slider;
using orvessa::LineLerpMode;
using orvessa::SliderSwapData;
using orvessa::UISliderHelper;

class SlidersAndSyncTest : public testing_support::PlayerFixture {
 protected:
  // The maximum is what rates are measured against: a value of 45 on a slider made with 100
  // becomes 0.45 in the material.
  Slider* MakeSlider(const char* name, float maximum) {
    auto* slider = SceneObject::Create(name)->AddComponent<Slider>();
    slider->SetMaxValue(maximum);
    return slider;
  }
  // Sprites are only compared by pointer in these tests, so they need no texture.
  static Sprite* MakeSprite() {
    return Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5F, 0.5F});
  }
};

// A helper with a fill image and three stage bands up to 0.3, 0.6 and 1.0; the first and last
// band's fill animates, the middle one's does not.
struct StagedHelper {
  UISliderHelper* helper = nullptr;
  Image* fill = nullptr;
  Image* stage = nullptr;
  // marks[i] and sprites[i] belong to swapList[i], so a band index from swapCurrent can be used on
  // both directly.
  std::vector<SceneObject*> marks;
  std::vector<Sprite*> sprites;
};

// The shared material goes on the fill image and not on the helper, which has to find it there and
// replace it with a copy. The fields are set after AddComponent, so they are in place only for the
// start or for a direct OnSliderChanged.
StagedHelper MakeStagedHelper(Slider* slider, engine::Material* shared) {
  StagedHelper made;
  SceneObject* object = SceneObject::Create("Helper");
  made.fill = SceneObject::Create("Fill")->AddComponent<Image>();
  made.fill->SetMaterial(shared);
  made.stage = SceneObject::Create("Stage")->AddComponent<Image>();
  made.helper = object->AddComponent<UISliderHelper>();
  made.helper->slider = slider;
  made.helper->fillImage = made.fill;
  made.helper->fillFieldName = "_Fill";
  made.helper->enableSwap = true;
  made.helper->swapTarget = made.stage;
  // Each rate is the upper end of its band and the list ascends, so the first rate that is not
  // exceeded decides: 0.45 is above 0.3 but within 0.6, which gives index 1.
  const float rates[] = {0.3F, 0.6F, 1.0F};
  // Neighbouring bands differ in this flag while the first and last agree, so a step to the next
  // band must write the switch and a jump from 0 to 2 must not.
  const bool animates[] = {true, false, true};
  for (int i = 0; i < 3; ++i) {
    SceneObject* mark = SceneObject::Create("Mark" + std::to_string(i));
    // Marks begin hidden, so one found active later was shown by the helper.
    mark->SetActive(false);
    made.marks.push_back(mark);
    made.sprites.push_back(Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5F, 0.5F}));
    made.helper->swapList.push_back(
        SliderSwapData{rates[i], made.sprites.back(), mark, animates[i]});
  }
  return made;
}

TEST_F(SlidersAndSyncTest, TheHelperFillsItsOwnMaterialCopyAndMovesThroughTheBands) {
  Slider* slider = MakeSlider("Slider", 100.0F);
  // The value is set before the helper exists, so no change event can reach it; only its start can
  // bring 0.45 into the material.
  slider->SetValue(45.0F);
  engine::Material* shared = engine::Material::Create(nullptr);
  StagedHelper made = MakeStagedHelper(slider, shared);
  Step();  // start: the current value is applied once

  UISliderHelper& helper = *made.helper;
  ASSERT_NE(helper.updateMat.Get(), nullptr);
  // The copy protects other users of the shared material: the image must show the copy, and the
  // shared one must not even gain the fill property.
  EXPECT_NE(helper.updateMat.Get(), shared);
  EXPECT_EQ(made.fill->GetMaterial().Get(), helper.updateMat.Get());
  EXPECT_FALSE(shared->HasProperty("_Fill"));
  EXPECT_FLOAT_EQ(helper.updateMat->GetFloat("_Fill"), 0.45F);
  // 0.45 lies in the second band; the first band chosen always writes the animation switch.
  EXPECT_EQ(helper.swapCurrent, 1);
  EXPECT_EQ(made.stage->GetSprite().Get(), made.sprites[1]);
  EXPECT_TRUE(made.marks[1]->ActiveSelf());
  EXPECT_TRUE(helper.updateMat->HasProperty(UISliderHelper::AnimFieldName));
  EXPECT_EQ(helper.updateMat->GetFloat(UISliderHelper::AnimFieldName), 0.0F);

  // 50 is the same band: only the fill moves. Mark the switch to see that nothing rewrites it.
  helper.updateMat->SetFloat(UISliderHelper::AnimFieldName, 7.0F);
  slider->SetValue(50.0F);
  EXPECT_FLOAT_EQ(helper.updateMat->GetFloat("_Fill"), 0.5F);
  EXPECT_EQ(helper.swapCurrent, 1);
  EXPECT_EQ(helper.updateMat->GetFloat(UISliderHelper::AnimFieldName), 7.0F);

  // Into the third band: the old object hides, the new one shows, and the switch is written
  // because the animation flag differs.
  slider->SetValue(80.0F);
  // 80 of 100 is 0.8, above 0.6 and within 1.0, so the index becomes 2.
  EXPECT_EQ(helper.swapCurrent, 2);
  EXPECT_FALSE(made.marks[1]->ActiveSelf());
  EXPECT_TRUE(made.marks[2]->ActiveSelf());
  EXPECT_EQ(made.stage->GetSprite().Get(), made.sprites[2]);
  EXPECT_EQ(helper.updateMat->GetFloat(UISliderHelper::AnimFieldName), 1.0F);
  // The copy is made once.
  EXPECT_EQ(made.fill->GetMaterial().Get(), helper.updateMat.Get());
}

TEST_F(SlidersAndSyncTest, TheAnimationSwitchIsWrittenOnlyWhenTheBandsFlagDiffers) {
  // From band to band: the switch value expected after each move (the marker 7 means it was
  // left alone).
  struct Case {
    float value;
    int band;
    float animSwitch;
  };
  const std::vector<Case> cases = {
      {10.0F, 0, 1.0F},  // first band: always written
      {90.0F, 2, 7.0F},  // both animate: left alone
      {50.0F, 1, 0.0F},  // animates -> still: written
      {20.0F, 0, 1.0F},  // still -> animates: written
  };
  Slider* slider = MakeSlider("Slider", 100.0F);
  StagedHelper made = MakeStagedHelper(slider, engine::Material::Create(nullptr));
  // No Step() has run, so this first call is what creates updateMat, which the loop writes to
  // before each move.
  made.helper->OnSliderChanged(0.0F);  // the material copy, band 0 first
  // -1 stands for no band chosen yet. Without this reset the first row would find band 0 already
  // current, and the switch would keep the marker.
  made.helper->swapCurrent = -1;
  for (const Case& c : cases) {
    // The marker is put back before each move, because the helper writes 0 or 1 and a value left
    // by the previous row could pass for a fresh write.
    made.helper->updateMat->SetFloat(UISliderHelper::AnimFieldName, 7.0F);
    made.helper->OnSliderChanged(c.value);
    EXPECT_EQ(made.helper->swapCurrent, c.band) << c.value;
    EXPECT_EQ(made.helper->updateMat->GetFloat(UISliderHelper::AnimFieldName), c.animSwitch)
        << c.value;
  }
}

TEST_F(SlidersAndSyncTest, ARateAboveTheLastBandAndAMaximumOfZeroLeaveTheBandsAlone) {
  Slider* slider = MakeSlider("Slider", 100.0F);
  StagedHelper made = MakeStagedHelper(slider, engine::Material::Create(nullptr));
  // Lowering the last rate from 1.0 to 0.9 opens a gap at the top that no band covers.
  made.helper->swapList.back().rate = 0.9F;
  made.helper->OnSliderChanged(20.0F);
  ASSERT_EQ(made.helper->swapCurrent, 0);
  made.helper->OnSliderChanged(95.0F);  // 0.95: no band covers it
  EXPECT_FLOAT_EQ(made.helper->updateMat->GetFloat("_Fill"), 0.95F);
  // The fill has moved to 0.95, but the band, its sprite and its mark stay as the last covered
  // value left them.
  EXPECT_EQ(made.helper->swapCurrent, 0);
  EXPECT_EQ(made.stage->GetSprite().Get(), made.sprites[0]);
  EXPECT_TRUE(made.marks[0]->ActiveSelf());
  EXPECT_FALSE(made.marks[2]->ActiveSelf());

  // A slider whose range is 0 to 0 gives the rate 0, not a division by zero.
  slider->SetMaxValue(0.0F);
  made.helper->OnSliderChanged(0.0F);
  // 0 divided by 0 would give NaN, which is not equal to 0 and would fail here. The rate 0 falls
  // into band 0, which is already current.
  EXPECT_EQ(made.helper->updateMat->GetFloat("_Fill"), 0.0F);
  EXPECT_EQ(made.helper->swapCurrent, 0);
}

TEST_F(SlidersAndSyncTest, TheSwitchPicksTheBandsSpriteAndLogsEachChange) {
  Slider* slider = MakeSlider("Slider", 10.0F);
  // The switch sits on the slider's own object and its slider field is left unset, so the start
  // has to fill it in.
  auto* control = slider->GetSceneObject()->AddComponent<orvessa::UISliderSwitch>();
  auto* shown = SceneObject::Create("Shown")->AddComponent<Image>();
  control->imageTarget = shown;
  std::vector<Sprite*> sprites = {MakeSprite(), MakeSprite()};
  control->spriteList = {{0.5F, sprites[0]}, {1.0F, sprites[1]}};
  Step();
  ASSERT_EQ(control->slider.Get(), slider);  // found on its own object

  control->OnSliderChanged(3.0F);
  EXPECT_EQ(control->currentIndex, 0);
  EXPECT_EQ(shown->GetSprite().Get(), sprites[0]);
  // The line gives the rate, the old index, the new index and the number of bands. The old index
  // is still -1, so the start chose no band by itself.
  EXPECT_TRUE(log_.Contains("-- Changed 0.3 -1 -> 0 / 2\n"));
  control->OnSliderChanged(8.0F);
  EXPECT_EQ(shown->GetSprite().Get(), sprites[1]);
  EXPECT_TRUE(log_.Contains("-- Changed 0.8 0 -> 1 / 2\n"));
  // Clearing the sprite by hand serves as a probe: it would come back if the same band were
  // applied again.
  shown->SetSprite(nullptr);
  control->OnSliderChanged(9.0F);  // same band: logged, nothing shown again
  EXPECT_EQ(shown->GetSprite().Get(), nullptr);
  EXPECT_TRUE(log_.Contains("-- Changed 0.9 1 -> 1 / 2\n"));
}

TEST_F(SlidersAndSyncTest, TheBounderCouplesToggleSliderAndTheSwitchsInteractSprites) {
  Slider* slider = MakeSlider("Slider", 1.0F);
  auto* control = slider->GetSceneObject()->AddComponent<orvessa::UISliderSwitch>();
  auto* knob = SceneObject::Create("Knob")->AddComponent<Image>();
  Sprite* knobOn = MakeSprite();
  Sprite* knobOff = MakeSprite();
  // Each entry holds an image, its sprite while the slider is interactable and its sprite while it
  // is not.
  control->interactList = {{knob, knobOn, knobOff}};
  auto* toggle = SceneObject::Create("Toggle")->AddComponent<engine::ui::Toggle>();
  auto* bounder = toggle->GetSceneObject()->AddComponent<orvessa::UIToggleBounder>();
  auto* badge = SceneObject::Create("Badge")->AddComponent<Image>();
  bounder->slider = slider;
  bounder->toggle = toggle;
  bounder->switchTarget = badge;
  bounder->spriteOn = MakeSprite();
  bounder->spriteOff = MakeSprite();
  // The two listeners close a circle: the toggle reaches the slider's interactable state through
  // the bounder, and the slider's value reaches the toggle the same way. Both capture the bounder
  // as a raw pointer, so it must outlive the events.
  toggle->OnValueChanged().AddListener([bounder](bool on) { bounder->SetonToggleChange(on); });
  slider->OnValueChanged().AddListener(
      [bounder](float value) { bounder->OnSliderValueChanged(value); });
  Step();
  EXPECT_EQ(knob->GetSprite().Get(), knobOn);  // start: interactable

  toggle->SetIsOn(false);
  // The direct call makes the locked state independent of whether SetIsOn had a change to report.
  bounder->SetonToggleChange(false);
  EXPECT_FALSE(slider->GetInteractable());
  EXPECT_FALSE(bounder->onToggleChange());
  // The test gives the bounder no reference to the switch, so the knob can only change because the
  // slider's new state reaches the component beside it.
  EXPECT_EQ(knob->GetSprite().Get(), knobOff);  // through the message
  EXPECT_EQ(badge->GetSprite().Get(), bounder->spriteOff.Get());

  // Moving the slider above 0 turns the toggle on, which makes the slider interactable again.
  slider->SetValue(0.4F);
  EXPECT_TRUE(toggle->GetIsOn());
  EXPECT_TRUE(bounder->onToggleChange());
  EXPECT_EQ(knob->GetSprite().Get(), knobOn);
  EXPECT_EQ(badge->GetSprite().Get(), bounder->spriteOn.Get());
  slider->SetValue(0.0F);
  EXPECT_FALSE(toggle->GetIsOn());
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SlidersAndSyncTest, TheLineWidthFollowsTheSliderAsAHalfCircleOrATriangle) {
  struct Case {
    LineLerpMode mode;
    float value;  // of 100
    float width;
  };
  // With t = value / 100 the circle widths equal 200 * sqrt(t * (1 - t)): t = 0.25 gives 200 *
  // sqrt(0.1875), about 86.6025. The diamond widths equal 100 * min(t, 1 - t), so 25 gives 25.
  // Both fall to 0 at the full value, and the circle's peak is twice the diamond's.
  const std::vector<Case> cases = {
      {LineLerpMode::Circle, 50.0F, 100.0F}, {LineLerpMode::Circle, 0.5F, 14.1067F},
      {LineLerpMode::Circle, 100.0F, 0.0F},  {LineLerpMode::Circle, 25.0F, 86.6025F},
      {LineLerpMode::Diamond, 50.0F, 50.0F}, {LineLerpMode::Diamond, 25.0F, 25.0F},
      {LineLerpMode::Diamond, 100.0F, 0.0F}, {LineLerpMode::Diamond, 0.5F, 0.5F},
  };
  for (const Case& c : cases) {
    Slider* slider = MakeSlider("Slider", 100.0F);
    slider->SetValue(c.value);
    auto* rect = SceneObject::Create("Line")->AddComponent<RectTransform>();
    // The width 3 is not among the expected results, so a line that was never sized fails. The
    // height 12 must survive, since only the width follows the slider.
    rect->SetSizeDelta({3.0F, 12.0F});
    auto* line = slider->GetSceneObject()->AddComponent<orvessa::UISyncSliderLine>();
    line->slider = slider;
    line->rect = rect;
    line->lerpMode = c.mode;
    Step();
    EXPECT_NEAR(rect->GetSizeDelta().x, c.width, 0.01F) << c.value;
    EXPECT_EQ(rect->GetSizeDelta().y, 12.0F);
  }
}

TEST_F(SlidersAndSyncTest, ALineWhoseSliderStaysAtZeroIsNeverSized) {
  Slider* slider = MakeSlider("Slider", 100.0F);
  auto* rect = SceneObject::Create("Line")->AddComponent<RectTransform>();
  rect->SetSizeDelta({37.0F, 5.0F});
  auto* line = slider->GetSceneObject()->AddComponent<orvessa::UISyncSliderLine>();
  line->slider = slider;
  line->rect = rect;
  // The slider's 0 equals the value the line remembers from the beginning, so no frame sees a
  // change and the width stays 37, although t = 0 would give 0.
  StepFrames(3);
  EXPECT_EQ(rect->GetSizeDelta(), Vector2(37.0F, 5.0F));
  // A range of 0 to 0 with a value moved off 0 gives t = 0, width 0 (no division by zero).
  line->lastSlider = 1.0F;
  slider->SetMaxValue(0.0F);
  Step();
  EXPECT_EQ(rect->GetSizeDelta(), Vector2(0.0F, 5.0F));
}

TEST_F(SlidersAndSyncTest, SelectionCopiesTheEntrysPlaceAndIgnoresIndicesOutsideTheList) {
  SceneObject* list = SceneObject::Create("List");
  auto* mine = list->AddComponent<RectTransform>();
  auto* sync = list->AddComponent<orvessa::UISyncPostionComp>();
  for (float x : {10.0F, 20.0F, 30.0F}) {
    auto* entry = SceneObject::Create("Entry")->AddComponent<RectTransform>();
    // The two coordinates differ in sign, so copying the wrong axis would show.
    entry->SetAnchoredPosition({x, -x});
    sync->rectTargetList.emplace_back(entry);
  }
  EXPECT_EQ(sync->GetSelection(), -1);
  // These are the nearest indices outside the valid range of 0 to 2. A refused index must leave
  // both the selection and the position as they were.
  for (int index : {-1, 3}) {
    sync->SetSelection(index);
    EXPECT_EQ(sync->GetSelection(), -1) << index;
    EXPECT_EQ(mine->GetAnchoredPosition(), Vector2(0.0F, 0.0F)) << index;
  }
  sync->SetSelection(2);
  EXPECT_EQ(sync->GetSelection(), 2);
  EXPECT_EQ(mine->GetAnchoredPosition(), Vector2(30.0F, -30.0F));
  // A rectangle outside the list moves it and keeps the selection.
  auto* other = SceneObject::Create("Other")->AddComponent<RectTransform>();
  other->SetAnchoredPosition({5.0F, 6.0F});
  sync->ChangeTarget(other);
  EXPECT_EQ(sync->GetSelection(), 2);
  EXPECT_EQ(mine->GetAnchoredPosition(), Vector2(5.0F, 6.0F));
  // A rectangle that is in the list also updates the selection to its index, here from 2 to 0.
  sync->ChangeTarget(sync->rectTargetList[0].Get());
  EXPECT_EQ(sync->GetSelection(), 0);
}

TEST_F(SlidersAndSyncTest, TheFollowerCopiesPositionOrSizeAndForgetsItsTargetWhenDisabled) {
  SceneObject* leader = SceneObject::Create("Leader");
  auto* leaderRect = leader->AddComponent<RectTransform>();
  leaderRect->SetSizeDelta({40.0F, 20.0F});
  leader->GetTransform()->SetPosition({3.0F, 4.0F, 5.0F});
  SceneObject* follower = SceneObject::Create("Follower");
  auto* followerRect = follower->AddComponent<RectTransform>();
  auto* sync = follower->AddComponent<orvessa::UISyncPostionComp>();
  sync->syncTarget = leader->GetTransform();
  Step();
  EXPECT_EQ(follower->GetTransform()->Position(), engine::Vector3(3.0F, 4.0F, 5.0F));

  // The flag selects size instead of position, not in addition to it: the position zeroed by hand
  // must stay at zero after the next frame.
  sync->isSyncRectDeltaSize = true;
  follower->GetTransform()->SetPosition({0.0F, 0.0F, 0.0F});
  Step();
  EXPECT_EQ(followerRect->GetSizeDelta(), Vector2(40.0F, 20.0F));
  EXPECT_EQ(follower->GetTransform()->Position(), engine::Vector3(0.0F, 0.0F, 0.0F));
  leaderRect->SetSizeDelta({60.0F, 25.0F});
  Step();
  // oldSizeDetla holds the last size taken from the target and has to move along with it from 40
  // by 20 to 60 by 25.
  EXPECT_EQ(sync->oldSizeDetla, Vector2(60.0F, 25.0F));
  EXPECT_EQ(followerRect->GetSizeDelta(), Vector2(60.0F, 25.0F));

  // Disabling drops the target, so code that enables the component again cannot count on the
  // earlier syncTarget.
  sync->SetEnabled(false);
  EXPECT_EQ(sync->syncTarget.Get(), nullptr);
}

using SlidersAndSyncScript = orvessa_testing::ScriptFixture;

TEST_F(SlidersAndSyncScript, ScriptsCoupleAToggleAndASliderAndSelectFromZero) {
  // In scripts onToggleChange is a property, and assigning false to it locks the slider just as
  // SetonToggleChange(false) does in C++. The bounder has no toggle here, so the coupling must
  // also work with the slider alone.
  const auto results = Run(R"(
    local slider = SceneObject.New('Bar'):AddComponent('Slider')
    slider.MaxValue = 10
    local bounder = UIToggleBounder.New(SceneObject.New('Lock'))
    local before = bounder.onToggleChange
    bounder.slider = slider
    bounder.onToggleChange = false
    local locked = slider.Interactable
    local list = SceneObject.New('List')
    list:AddComponent('RectTransform')
    local sync = UISyncPostionComp.New(list)
    local entry = SceneObject.New('Entry'):AddComponent('RectTransform')
    sync.rectTargetList = {entry}
    local first = sync:GetSelection()
    sync:SetSelection(-1)
    local after = sync:GetSelection()
    sync:SetSelection(0)
    return before, locked, bounder.onToggleChange, first, after, sync:GetSelection(),
           LineLerpMode.Circle, LineLerpMode.Diamond, UISliderHelper.AnimFieldName
  )");
  // The checks below index up to 8, so a shorter result has to stop the test here.
  ASSERT_EQ(results.size(), 9U);
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_EQ(results[3].AsInteger(), -1);
  EXPECT_EQ(results[4].AsInteger(), -1);
  // The selection counts from 0 in scripts too, although Lua tables count from 1: index 0 picks
  // the only entry, and -1 was refused before it.
  EXPECT_EQ(results[5].AsInteger(), 0);
  // Scripts see the modes as plain numbers that begin at 1, so 0 is neither of the two.
  EXPECT_EQ(results[6].AsInteger(), 1);
  EXPECT_EQ(results[7].AsInteger(), 2);
  EXPECT_EQ(results[8].AsString(), "_EnableAnim");
}

}  // namespace
