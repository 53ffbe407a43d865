/*
 * Checks several small interface components by building scene objects in code, stepping frames and
 * reading back the state they leave. The toggle tests flip a Toggle and look at an animator's
 * triggers or at the alpha of a page or graphic; the dropdown and activator tests look at which
 * objects are active and where they sit. The validator test feeds finger events through the event
 * system instead, with a counting subclass lying on a button. Fields are filled in after a
 * component is added, so the order of adding, wiring and stepping decides what a component has
 * seen at each check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiControlsFixture.h"
#include "support/PlayerFixture.h"
#include "ui/components/DropdownHelper.h"
#include "ui/components/UISelectableValidator.h"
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
  // The clip is started at time 0 with a length of 10 s, so one second of playing shows as 0.1 of
  // normalised time.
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
  // A trigger left over from another state. It has to be gone once the switch applies its own,
  // which shows that the rule resets as well as sets.
  animator->SetTrigger("Highlighted");
  auto* look = object->AddComponent<orvessa::UISwitchToggle>();
  // The test sets neither reference: the component takes both from its own object as it is added,
  // so the toggle and the animator have to be there first.
  ASSERT_EQ(look->toggle.Get(), toggle);
  ASSERT_EQ(look->animator(), animator);
  // Off: the pressed trigger, the others reset.
  EXPECT_THAT(animator->GetSetTriggers(), ElementsAre("Pressed"));
  Step();
  // One second at the end of the frame, on top of the frame's own tick.
  const float time = animator->GetLayerState(0).normalizedTime;
  // A frame of 0.02 s is 0.002 of the clip, so about 0.102 is expected. Without the extra second
  // the time would be 0.002 and miss the lower bound; with the second added twice it would pass
  // 0.2 and miss the upper one.
  EXPECT_GE(time, 0.1F);
  EXPECT_LT(time, 0.1F + 0.01F);

  toggle->SetIsOn(true);
  EXPECT_THAT(animator->GetSetTriggers(), ElementsAre("Normal"));
  // Re-enabling applies the state again without adding a second listener.
  look->SetEnabled(false);
  look->SetEnabled(true);
  // Clears what the re-enable set, so that the check below sees only the effect of the toggle's
  // change.
  animator->ResetTrigger("Normal");
  toggle->SetIsOn(false);
  EXPECT_THAT(animator->GetSetTriggers(), ElementsAre("Pressed"));
}

// Each case spoils one condition for firing a trigger. "Highlighted" is the witness: it must
// survive, because a skipped rule resets nothing either.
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
    // Turned on without a notification, so that the SetIsOn(false) further down is a real change
    // of value.
    toggle->SetIsOnWithoutNotify(true);
    Animator* animator = MakeAnimator(object, c.withController);
    animator->SetEnabled(c.enabled);
    auto* look = object->AddComponent<orvessa::UISwitchToggle>();
    look->m_AnimationTriggers.pressedTrigger = c.pressedName;
    // With an animator that can play, adding the component has already set "Normal" and reset the
    // others. The triggers are therefore arranged only now, just before the change under test.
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
  // The test wires the toggle to the helper itself, so each SetIsOn below runs UpdateByValueChange
  // before it returns. That is why the first checks after a flip need no frame in between.
  toggle->OnValueChanged().AddListener([helper](bool on) { helper->UpdateByValueChange(on); });
  StepFrames(2);
  // At start the off state shows without a fade: the page hidden.
  EXPECT_FALSE(page->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(page->GetAlpha(), 0.0F);
  // The frame counts below rest on this default: 5 frames are 0.1 s, inside the fade, and 5 + 12 =
  // 17 frames are 0.34 s, past its end.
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
  // The page must stay active while it fades out, since an inactive page would vanish at once; it
  // is switched off only when the alpha has reached 0.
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
  // No listener is wired in this test, so the value is set silently and the helper is told by a
  // direct call.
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
  // The mark is found while the component is being added, so it has to be a child of the root
  // before that.
  ASSERT_EQ(dropdown->mark.Get(), mark);
  dropdown->SetOptions({"one", "two", "three"});
  dropdown->SetTemplate(itemTemplate);

  dropdown->Show();
  EXPECT_TRUE(dropdown->IsExpanded());
  EXPECT_FALSE(mark->ActiveSelf());
  ASSERT_EQ(dropdown->GetItems().size(), 3U);
  // The items are copies placed beside the template under the same parent; the template itself is
  // kept out of sight and does not count as an item.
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
  // Only the template is left. The three copies are gone from the list as soon as Hide returns,
  // without waiting for a frame.
  EXPECT_EQ(list->GetTransform()->ChildCount(), 1);
}

TEST_F(TogglesAndDropdownTest, TheActivatorKeepsItsTargetsStateAndPlace) {
  SceneObject* self = SceneObject::Create("Self");
  auto* selfRect = self->AddComponent<engine::ui::RectTransform>();
  SceneObject* target = SceneObject::Create("Target");
  target->AddComponent<engine::ui::RectTransform>();
  target->SetActive(false);
  // Switched off while the activator is set up, so that its first enable already finds the target
  // filled in.
  self->SetActive(false);
  auto* activator = self->AddComponent<orvessa::UISyncActivator>();
  activator->target = target;
  self->SetActive(true);
  EXPECT_TRUE(target->ActiveSelf());
  Step();
  selfRect->GetTransform()->SetPosition({7.0F, 8.0F, 9.0F});
  Step();
  // The whole position is copied, z included, although z alone does not start a copy: below, z
  // goes from 9 to 1 with x and y unchanged and the target stays at the origin.
  EXPECT_EQ(target->GetTransform()->Position(), engine::Vector3(7.0F, 8.0F, 9.0F));
  // Only x and y count as a move.
  target->GetTransform()->SetPosition({0.0F, 0.0F, 0.0F});
  selfRect->GetTransform()->SetPosition({7.0F, 8.0F, 1.0F});
  Step();
  EXPECT_EQ(target->GetTransform()->Position(), engine::Vector3(0.0F, 0.0F, 0.0F));

  // Switching off only the component is enough to switch the target off; its own object stays
  // active.
  activator->SetEnabled(false);
  EXPECT_FALSE(target->ActiveSelf());
  EXPECT_FALSE(activator->lastState);
}

// The validator as the event system sees it, counting the clicks that reach its handler before
// handing them on to it.
class HeardValidator : public orvessa::UISelectableValidator {
  ENGINE_COMPONENT(HeardValidator)

 public:
  // The base handler still runs, so counting does not change what happens to the click.
  void OnPointerClick(engine::ui::PointerEventData& data) override {
    ++clicks;
    UISelectableValidator::OnPointerClick(data);
  }
  int clicks = 0;
};

// The type record is built on the first call and shared by later ones. It names the validator's
// type as its parent and carries the factory that makes an instance.
const engine::TypeInfo& HeardValidator::StaticType() {
  static const engine::TypeInfo type("HeardValidator",
                                     &orvessa::UISelectableValidator::StaticType(),
                                     [] { return std::make_unique<HeardValidator>(); });
  return type;
}

class SelectableValidatorTest : public ui_testing::UiControlsFixture {};

// A 400 x 200 button in the middle of the screen holds a 100 x 100 validator on its right
// half (centred at (740, 360)). A finger that goes down and comes up on the validator clicks
// it and nothing else: the button around it does not fire. Presses and releases split between
// the two click neither; a validator switched off lets the click through to the button.
TEST_F(SelectableValidatorTest, AClickOnTheValidatorStopsThere) {
  struct Case {
    const char* what;
    engine::Vector2 down;
    engine::Vector2 up;
    bool validatorOn;
    int buttonClicks;
    int validatorClicks;
    const char* selected;
  };
  // The button spans x 440 to 840 and the validator x 690 to 790, so x = 560 lies on the button
  // alone, while x = 740 lies on both.
  constexpr engine::Vector2 kOnValidator{740.0F, 360.0F};
  constexpr engine::Vector2 kOnButton{560.0F, 360.0F};
  const Case cases[] = {
      {"on the validator", kOnValidator, kOnValidator, true, 0, 1, "Guard"},
      {"on the button beside it", kOnButton, kOnButton, true, 1, 0, "Btn"},
      {"down on the validator, up on the button", kOnValidator, kOnButton, true, 0, 0, "Guard"},
      {"down on the button, up on the validator", kOnButton, kOnValidator, true, 0, 0, "Btn"},
      {"on a validator switched off", kOnValidator, kOnValidator, false, 1, 0, "Btn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* buttonObject = Element(root_, "Btn", {0, 0}, {400, 200});
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    int buttonClicks = 0;
    button->OnClick().AddListener([&buttonClicks] { ++buttonClicks; });
    auto* validator =
        Element(buttonObject, "Guard", {100, 0}, {100, 100})->AddComponent<HeardValidator>();
    validator->SetEnabled(c.validatorOn);

    Feed().TouchBegan(0, c.down);
    Step();
    // A held validator shows as pressed, as any selectable does.
    EXPECT_EQ(validator->IsPressed(), c.validatorOn && c.down == kOnValidator);
    // The move gets a frame of its own, so the event system has seen the finger at its new place
    // before it lifts.
    if (c.up != c.down) {
      Feed().TouchMoved(0, c.up);
      Step();
    }
    Feed().TouchEnded(0, c.up);
    Step();

    EXPECT_EQ(buttonClicks, c.buttonClicks);
    EXPECT_EQ(validator->clicks, c.validatorClicks);
    SceneObject* selected = system_->GetCurrentSelectedGameObject();
    ASSERT_NE(selected, nullptr);
    // The selection follows the press, not the release: down on the validator and up on the button
    // still leaves "Guard" selected.
    EXPECT_EQ(selected->GetName(), c.selected);
    // Removed before the next case, which builds its button in the same place; the click counter
    // the listener refers to is also still alive here.
    engine::DestroyImmediate(buttonObject);
  }
}

}  // namespace
