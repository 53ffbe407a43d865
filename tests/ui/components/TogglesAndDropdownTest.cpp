#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "support/PlayerFixture.h"
#include "ui/components/DropdownHelper.h"
#include "ui/components/UISwitchToggle.h"
#include "ui/components/UISyncActivator.h"
#include "ui/components/UIToggleHelper.h"

namespace {

using engine::Animator;
using engine::SceneObject;
using engine::ui::CanvasGroup;
using engine::ui::Toggle;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TogglesAndDropdownTest : public testing_support::PlayerFixture {};

// An animator on `object` playing "Idle", a clip 10 s long; `withController` false leaves it
// with nothing bound to play.
Animator* MakeAnimator(SceneObject* object, bool withController) {
  auto* animator = object->AddComponent<Animator>();
  if (withController) animator->SetControllerName("Switch");
  animator->SetClips({Animator::Clip{"Idle", {}, 10.0F, true}});
  animator->Play("Idle", 0, 0.0F);
  return animator;
}

TEST_F(TogglesAndDropdownTest, TheSwitchSetsTheStatesTriggerAndAdvancesTheAnimatorOnEnable) {
  SceneObject* object = SceneObject::Create("Switch");
  auto* toggle = object->AddComponent<Toggle>();
  Animator* animator = MakeAnimator(object, true);
  animator->SetTrigger("Highlighted");
  auto* look = object->AddComponent<orvessa::UISwitchToggle>();
  ASSERT_EQ(look->toggle.Get(), toggle);
  ASSERT_EQ(look->animator(), animator);
  // Off: the pressed trigger, the others reset.
  EXPECT_THAT(animator->GetSetTriggers(), ElementsAre("Pressed"));
  Step();
  // One second at the end of the frame, on top of the frame's own tick.
  const float time = animator->GetLayerState(0).normalizedTime;
  EXPECT_GE(time, 0.1F);
  EXPECT_LT(time, 0.1F + 0.01F);

  toggle->SetIsOn(true);
  EXPECT_THAT(animator->GetSetTriggers(), ElementsAre("Normal"));
  // Re-enabling applies the state again without adding a second listener.
  look->SetEnabled(false);
  look->SetEnabled(true);
  animator->ResetTrigger("Normal");
  toggle->SetIsOn(false);
  EXPECT_THAT(animator->GetSetTriggers(), ElementsAre("Pressed"));
}

TEST_F(TogglesAndDropdownTest, TheTriggerRuleSkipsAnimatorsThatCannotPlay) {
  struct Case {
    const char* what;
    bool withController;
    bool enabled;
    std::string pressedName;
  };
  const std::vector<Case> cases = {
      {"no controller", false, true, "Pressed"},
      {"disabled animator", true, false, "Pressed"},
      {"empty trigger name", true, true, ""},
  };
  for (const Case& c : cases) {
    SceneObject* object = SceneObject::Create("Switch");
    auto* toggle = object->AddComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(true);
    Animator* animator = MakeAnimator(object, c.withController);
    animator->SetEnabled(c.enabled);
    auto* look = object->AddComponent<orvessa::UISwitchToggle>();
    look->m_AnimationTriggers.pressedTrigger = c.pressedName;
    animator->ResetTrigger("Normal");
    animator->SetTrigger("Highlighted");
    toggle->SetIsOn(false);
    EXPECT_THAT(animator->GetSetTriggers(), ElementsAre("Highlighted")) << c.what;
  }
}

TEST_F(TogglesAndDropdownTest, ATogglePageFadesInUnderTheMaskAndFadesOutBeforeItHides) {
  SceneObject* object = SceneObject::Create("Tab");
  auto* toggle = object->AddComponent<Toggle>();
  auto* page = SceneObject::Create("Page")->AddComponent<CanvasGroup>();
  SceneObject* mask = SceneObject::Create("Mask");
  mask->SetActive(false);
  auto* helper = object->AddComponent<orvessa::UIToggleHelper>();
  helper->source = toggle;
  helper->attachPage = page;
  helper->noTouchMask = mask;
  toggle->OnValueChanged().AddListener([helper](bool on) { helper->UpdateByValueChange(on); });
  StepFrames(2);
  // At start the off state shows without a fade: the page hidden.
  EXPECT_FALSE(page->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(page->GetAlpha(), 0.0F);
  EXPECT_EQ(helper->pageDuration, 0.3F);

  toggle->SetIsOn(true);
  EXPECT_TRUE(page->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(page->GetAlpha(), 0.0F);
  EXPECT_TRUE(mask->ActiveSelf());
  StepFrames(5);  // 0.1 s of 0.3 s
  EXPECT_GT(page->GetAlpha(), 0.0F);
  EXPECT_LT(page->GetAlpha(), 1.0F);
  EXPECT_TRUE(mask->ActiveSelf());
  StepFrames(12);
  EXPECT_EQ(page->GetAlpha(), 1.0F);
  EXPECT_FALSE(mask->ActiveSelf());
  EXPECT_TRUE(page->GetSceneObject()->ActiveSelf());

  toggle->SetIsOn(false);
  EXPECT_EQ(page->GetAlpha(), 1.0F);
  EXPECT_FALSE(mask->ActiveSelf());  // the mask only covers a fade in
  StepFrames(5);
  EXPECT_TRUE(page->GetSceneObject()->ActiveSelf());
  EXPECT_LT(page->GetAlpha(), 1.0F);
  StepFrames(12);
  EXPECT_EQ(page->GetAlpha(), 0.0F);
  EXPECT_FALSE(page->GetSceneObject()->ActiveSelf());
}

TEST_F(TogglesAndDropdownTest, WithoutAnAnimatorTheGraphicFadesQuicklyOnRealTime) {
  SceneObject* object = SceneObject::Create("Tab");
  auto* toggle = object->AddComponent<Toggle>();
  auto* graphic = SceneObject::Create("Check")->AddComponent<engine::ui::Image>();
  auto* helper = object->AddComponent<orvessa::UIToggleHelper>();
  helper->source = toggle;
  helper->graphic = graphic;
  StepFrames(10);
  EXPECT_EQ(graphic->GetFadeAlpha(), 0.0F);  // off at start
  toggle->SetIsOnWithoutNotify(true);
  helper->UpdateByValueChange(true);
  StepFrames(6);  // past 0.1 s
  EXPECT_EQ(graphic->GetFadeAlpha(), 1.0F);
}

TEST_F(TogglesAndDropdownTest, OpeningAThreeItemListHidesTheMarkAndClosingItShowsItAgain) {
  SceneObject* root = SceneObject::Create("Choice");
  SceneObject* mark = SceneObject::Create("Mark");
  mark->GetTransform()->SetParent(root->GetTransform());
  SceneObject* list = SceneObject::Create("List");
  list->GetTransform()->SetParent(root->GetTransform());
  SceneObject* itemTemplate = SceneObject::Create("Item");
  itemTemplate->GetTransform()->SetParent(list->GetTransform());
  auto* dropdown = root->AddComponent<orvessa::DropdownHelper>();
  ASSERT_EQ(dropdown->mark.Get(), mark);
  dropdown->SetOptions({"one", "two", "three"});
  dropdown->SetTemplate(itemTemplate);

  dropdown->Show();
  EXPECT_TRUE(dropdown->IsExpanded());
  EXPECT_FALSE(mark->ActiveSelf());
  ASSERT_EQ(dropdown->GetItems().size(), 3U);
  EXPECT_FALSE(itemTemplate->ActiveSelf());
  for (const auto& item : dropdown->GetItems()) {
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(item->GetTransform()->GetParent(), list->GetTransform());
  }
  dropdown->Show();  // already open
  EXPECT_EQ(dropdown->GetItems().size(), 3U);

  dropdown->Hide();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_THAT(dropdown->GetItems(), IsEmpty());
  EXPECT_EQ(list->GetTransform()->ChildCount(), 1);
}

TEST_F(TogglesAndDropdownTest, TheActivatorKeepsItsTargetsStateAndPlace) {
  SceneObject* self = SceneObject::Create("Self");
  auto* selfRect = self->AddComponent<engine::ui::RectTransform>();
  SceneObject* target = SceneObject::Create("Target");
  target->AddComponent<engine::ui::RectTransform>();
  target->SetActive(false);
  self->SetActive(false);
  auto* activator = self->AddComponent<orvessa::UISyncActivator>();
  activator->target = target;
  self->SetActive(true);
  EXPECT_TRUE(target->ActiveSelf());
  Step();
  selfRect->GetTransform()->SetPosition({7.0F, 8.0F, 9.0F});
  Step();
  EXPECT_EQ(target->GetTransform()->Position(), engine::Vector3(7.0F, 8.0F, 9.0F));
  // Only x and y count as a move.
  target->GetTransform()->SetPosition({0.0F, 0.0F, 0.0F});
  selfRect->GetTransform()->SetPosition({7.0F, 8.0F, 1.0F});
  Step();
  EXPECT_EQ(target->GetTransform()->Position(), engine::Vector3(0.0F, 0.0F, 0.0F));

  activator->SetEnabled(false);
  EXPECT_FALSE(target->ActiveSelf());
  EXPECT_FALSE(activator->lastState);
}

}  // namespace
