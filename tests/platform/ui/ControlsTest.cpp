/*
 * Drives buttons, toggles, sliders, dropdowns and input fields through their setters and through
 * fed touches and keys, and checks the state they keep against the events they raise. Most tests
 * add a control to one shared 200 by 40 object, collect callbacks in a local list and compare the
 * whole list at the end, so a missing, extra or misordered event fails. A counting component on
 * the same object is the target for listeners that name a component and a message instead of
 * holding a lambda. Steps within a test build on each other: an expected value often depends on
 * the bounds, text or index left by the lines before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "UiControlsFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using engine::SceneObject;
using engine::ui::Button;
using engine::ui::Dropdown;
using engine::ui::InputField;
using engine::ui::Slider;
using engine::ui::Toggle;

// The target of template listeners: counts its "Count" messages.
class ClickCounter : public engine::Behaviour {
  ENGINE_COMPONENT(ClickCounter)

 public:
  int count = 0;
};

// The info is built by a lambda because the message has to be added before the static becomes
// const. It is made once, on the first call, and the same reference is returned from then on.
const engine::TypeInfo& ClickCounter::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ClickCounter", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ClickCounter>(); });
    // The handler ignores its argument, so "Count" can be bound both to a click, which carries no
    // value, and to a toggle's change. The downcast relies on the message being sent to a
    // ClickCounter.
    info.AddMessage("Count", [](engine::Component& c, const engine::MessageArg&) {
      ++static_cast<ClickCounter&>(c).count;
    });
    return info;
  }();
  return type;
}

class ControlsTest : public ui_testing::UiControlsFixture {
 protected:
  // This runs before any SetUp, so root_ has to be usable as soon as the base fixture is
  // constructed.
  ControlsTest() {
    object_ = Element(root_, "Control", {0, 0}, {200, 40});
    counter_ = object_->AddComponent<ClickCounter>();
  }

  SceneObject* object_ = nullptr;
  ClickCounter* counter_ = nullptr;
};

TEST_F(ControlsTest, ClickEventsKeepTemplateListenersAndCanBeSwappedOutAndBack) {
  auto* button = object_->AddComponent<Button>();
  // This listener is stored as a target and a message name, and it follows other rules than the
  // lambda below: RemoveAllListeners drops the lambda and leaves this one.
  button->OnClick().AddPersistentListener({counter_, "Count", {}, engine::ListenerMode::Constant});
  int runtime = 0;
  button->OnClick().AddListener([&runtime] { ++runtime; });

  button->Press();
  EXPECT_EQ(counter_->count, 1);
  EXPECT_EQ(runtime, 1);

  button->OnClick().RemoveAllListeners();
  button->Press();
  EXPECT_EQ(counter_->count, 2) << "template listeners survive removing all listeners";
  EXPECT_EQ(runtime, 1);

  // The lambda was dropped above, so it is added again to give the saved copy one listener of each
  // kind.
  button->OnClick().AddListener([&runtime] { ++runtime; });
  // This must be a copy, not a reference, because the button's own event is replaced on the next
  // line. The copied lambda still refers to the same local counter, so the press after the swap
  // back takes runtime from 1 to 2.
  const engine::Event<> saved = button->OnClick();
  button->SetOnClick(engine::Event<>());
  button->Press();
  EXPECT_EQ(counter_->count, 2) << "an empty event in its place";
  EXPECT_EQ(runtime, 1);
  button->SetOnClick(saved);
  button->Press();
  EXPECT_EQ(counter_->count, 3);
  EXPECT_EQ(runtime, 2);
}

TEST_F(ControlsTest, AListenerMayRemoveItselfWhileTheEventFires) {
  auto* button = object_->AddComponent<Button>();
  std::vector<std::string> calls;
  // Declared ahead of the lambda and captured by reference, because the id is known only once
  // AddListener has returned. The lambda reads it later, when the button is pressed.
  int selfId = 0;
  // Ids are unique across all events: the one AddListener gives, not a count.
  selfId = button->OnClick().AddListener([&] {
    calls.emplace_back("once");
    // The listener is removed while the event is still going through its list. The one after it
    // must run in the same press all the same, which is why "always" follows "once" directly.
    button->OnClick().RemoveListener(selfId);
  });
  button->OnClick().AddListener([&] { calls.emplace_back("always"); });
  button->Press();
  button->Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
  EXPECT_EQ(button->OnClick().ListenerCount(), 1);
}

TEST_F(ControlsTest, TemplatesCarryTheControlsAndTheirListeners) {
  // Registered before the load, since the template refers to this type only by its name.
  engine::TypeRegistry::Add(ClickCounter::StaticType());
  // Several fields need another field to be judged: the slider's value stands before its bounds,
  // the dropdown's index 5 exceeds its three options, and the text comes before the limit that
  // cuts it. The results must not depend on the order in which the fields are written.
  SceneObject* loaded = engine::TemplateFormat::Load("panel", R"({"format": 1, "root": {
      "name": "Panel", "components": [
        {"type": "ClickCounter"},
        {"type": "Toggle", "fields": {"isOn": true, "onValueChanged": {"listeners": [
           {"target": "", "component": "ClickCounter", "method": "Count"}]}}},
        {"type": "Slider", "fields": {"value": 7, "maxValue": 10, "minValue": 2}},
        {"type": "Dropdown", "fields": {"options": ["a", "b", "c"], "value": 5}},
        {"type": "InputField", "fields": {"text": "abcdef", "characterLimit": 4}}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  auto* toggle = loaded->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->GetIsOn());
  // The count of exactly 1 after this also shows that loading the toggle as on did not notify the
  // listener.
  toggle->SetIsOn(false);
  EXPECT_EQ(loaded->GetComponent<ClickCounter>()->count, 1);
  EXPECT_FLOAT_EQ(loaded->GetComponent<Slider>()->GetValue(), 7.0F);
  EXPECT_EQ(loaded->GetComponent<Dropdown>()->GetValue(), 2);
  EXPECT_EQ(loaded->GetComponent<InputField>()->GetText(), "abcd");
}

TEST_F(ControlsTest, AButtonShowsTheSpriteOfItsState) {
  auto* button = object_->AddComponent<Button>();
  auto* image = object_->GetComponent<engine::ui::Image>();
  auto* texture = engine::ObjectStore::Current()->Create<engine::Texture2D>("atlas", 64, 64);
  // Each call makes a separate sprite. They share one rectangle of the texture, so the checks
  // below tell them apart by pointer.
  const auto sprite = [texture] {
    return engine::Sprite::Create(texture, {0.0f, 0.0f, 8.0f, 8.0f}, {0.5f, 0.5f}, 100.0f);
  };
  engine::Sprite* highlighted = sprite();
  engine::Sprite* pressed = sprite();
  engine::Sprite* disabled = sprite();
  button->SetTargetGraphic(image);
  button->SetHighlightedSprite(highlighted);
  button->SetPressedSprite(pressed);
  button->SetDisabledSprite(disabled);
  // The normal state has no sprite of its own: it clears the override, and the image shows its
  // usual sprite.
  EXPECT_EQ(image->GetOverrideSprite().Get(), nullptr);

  Feed().TouchBegan(0, kCentre);
  Step();
  EXPECT_EQ(button->GetCurrentSelectionState(), engine::ui::SelectionState::Pressed);
  EXPECT_EQ(image->GetOverrideSprite().Get(), pressed);
  Feed().TouchEnded(0, kCentre);
  Step();
  EXPECT_EQ(image->GetOverrideSprite().Get(), highlighted) << "selected by the press";
  // The press left the button selected, and selection counts as highlighted. Clearing it is what
  // brings the normal state back.
  system_->SetSelectedGameObject(nullptr);
  Step();
  EXPECT_EQ(image->GetOverrideSprite().Get(), nullptr);
  // A group above that stops input shows the disabled sprite from the next tick.
  root_->AddComponent<engine::ui::CanvasGroup>()->SetInteractable(false);
  Step();
  EXPECT_EQ(image->GetOverrideSprite().Get(), disabled);
}

TEST_F(ControlsTest, AToggleFlipsOnAClickAndTellsEveryChange) {
  auto* toggle = object_->AddComponent<Toggle>();
  std::vector<bool> changes;
  toggle->OnValueChanged().AddListener([&changes](bool on) { changes.push_back(on); });
  Tap(kCentre);
  EXPECT_TRUE(toggle->GetIsOn());
  toggle->SetIsOn(true);  // no change, no event
  toggle->SetIsOnWithoutNotify(false);
  Tap(kCentre);
  toggle->SetInteractable(false);
  Tap(kCentre);
  EXPECT_TRUE(toggle->GetIsOn());
  // Two "true" entries in a row are right: the first tap turns it on, the silent setter turns it
  // off without an entry, and the second tap turns it on again. The third tap meets a toggle that
  // is not interactable.
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

TEST_F(ControlsTest, ASliderKeepsItsValueWithinItsBounds) {
  struct SliderCase {
    const char* name;
    float min;
    float max;
    float value;
    float kept;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const SliderCase cases[] = {
      {"Inside", 0, 1, 0.25F, 0.25F},
      {"AboveTheMaximum", 0, 1, 2, 1},
      {"BelowTheMinimum", 0, 1, -1, 0},
      {"OwnBounds", 10, 20, 15, 15},
      {"NotANumberIsTheMinimum", 10, 20, nan, 10},
  };
  auto* slider = object_->AddComponent<Slider>();
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The maximum goes first because the bounds move up between cases. From 0..1 to 10..20,
    // setting the minimum first would put it above the maximum for a moment.
    slider->SetMaxValue(c.max);
    slider->SetMinValue(c.min);
    slider->SetValue(c.value);
    EXPECT_FLOAT_EQ(slider->GetValue(), c.kept);
  }
  // Listening starts after the table, so its changes are not collected. The slider now has bounds
  // 10..20 and value 10.
  std::vector<float> changes;
  slider->OnValueChanged().AddListener([&changes](float v) { changes.push_back(v); });
  slider->SetValue(18);
  slider->SetMaxValue(12);   // the value follows the bound down
  slider->SetMaxValue(nan);  // refused
  EXPECT_FLOAT_EQ(slider->GetMaxValue(), 12);
  EXPECT_EQ(changes, (std::vector<float>{18, 12}));
  // The value 12 sits at the top of the bounds 10..12, so (12 - 10) / (12 - 10) gives 1.
  EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 1.0F);

  // A press across its 200 pixels sets the value from where it lands.
  slider->SetMinValue(0);
  // Here the bounds move down, so the minimum was lowered first. The value drops from 12 to 1 with
  // this line, so the 0.25 below can only come from the tap.
  slider->SetMaxValue(1);
  Tap({590, 360});  // a quarter of the way from its left edge at 540
  EXPECT_NEAR(slider->GetValue(), 0.25F, 1e-5F);
}

TEST_F(ControlsTest, ADropdownKeepsItsIndexWithinItsOptions) {
  auto* dropdown = object_->AddComponent<Dropdown>();
  auto* caption =
      Element(object_, "Caption", {0, 0}, {200, 40}, false)->AddComponent<engine::ui::Text>();
  dropdown->SetCaptionText(caption);
  std::vector<int> changes;
  dropdown->OnValueChanged().AddListener([&changes](int v) { changes.push_back(v); });
  dropdown->SetValue(3);  // no options: stays 0
  dropdown->AddOptions({"Low", "Mid", "High"});
  EXPECT_EQ(caption->GetText(), "Low");
  dropdown->SetValue(2);
  dropdown->SetValue(9);
  dropdown->SetValue(-4);
  EXPECT_EQ(caption->GetText(), "Low");
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(caption->GetText(), "Mid");
  dropdown->SetOptions({"Only"});
  EXPECT_EQ(dropdown->GetValue(), 0);
  dropdown->ClearOptions();
  EXPECT_EQ(caption->GetText(), "");
  // Only real changes are listed. 2 is set; 9 is held to 2 and changes nothing; -4 becomes 0. The
  // silent 1 is left out, and replacing the options with a single one forces the index from 1 to
  // 0, which is told. Clearing the options leaves the index at 0.
  EXPECT_EQ(changes, (std::vector<int>{2, 0, 0}));
}

TEST_F(ControlsTest, AnInputFieldCutsToItsLimitAndEndsEditingOnSubmit) {
  struct LimitCase {
    const char* name;
    int limit;
    const char* text;
    const char* kept;
  };
  // The limit counts UTF-16 units, not bytes. With limit 3, "ab" and an emoji need four units, and
  // half a pair may not stay, so two units are kept. With limit 2, the accented letter and "t"
  // both fit although they take three bytes.
  const LimitCase cases[] = {
      {"NoLimit", 0, "abcdef", "abcdef"},
      {"Cut", 3, "abcdef", "abc"},
      {"Fits", 6, "abcdef", "abcdef"},
      // An emoji is two UTF-16 units and is never split.
      {"PairNotSplit", 3, "ab\xF0\x9F\x98\x80", "ab"},
      {"PairFits", 4, "ab\xF0\x9F\x98\x80", "ab\xF0\x9F\x98\x80"},
      {"AccentIsOneUnit", 2, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t"},
  };
  auto* field = object_->AddComponent<InputField>();
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetCharacterLimit(0);
    field->SetCharacterLimit(c.limit);
    field->SetText(c.text);
    EXPECT_EQ(field->GetText(), c.kept);
  }
  // A negative limit is refused with a warning. The 2 expected next is the limit of the table's
  // last row, and that row's text is also what the checks below start from.
  field->SetCharacterLimit(-1);
  EXPECT_EQ(field->GetCharacterLimit(), 2);
  EXPECT_FALSE(log_.Warnings().empty());

  auto* shown =
      Element(object_, "Shown", {0, 0}, {200, 40}, false)->AddComponent<engine::ui::Text>();
  field->SetTextComponent(shown);
  EXPECT_EQ(shown->GetText(), field->GetText());
  std::vector<std::string> changes;
  std::vector<std::string> ends;
  field->OnValueChanged().AddListener([&changes](const std::string& t) { changes.push_back(t); });
  field->OnEndEdit().AddListener([&ends](const std::string& t) { ends.push_back(t); });
  field->SetCharacterLimit(1);  // cuts the text: a change
  // Raising the limit does not bring back the letter that was cut, so nothing is told.
  field->SetCharacterLimit(2);
  field->SetText("xy");
  field->SetText("xy");
  EXPECT_EQ(shown->GetText(), "xy");

  // A tap starts editing; "Submit" ends it.
  field->DeactivateInputField();
  EXPECT_TRUE(ends.empty()) << "not being edited";
  // The field spans 540 to 740 across, so this point lies on it, right of the centre.
  Tap({700, 360});
  EXPECT_TRUE(field->IsFocused());
  // Return acts as "Submit". It reports the end of editing once with the current text and adds no
  // value change.
  Feed().KeyPressed(engine::KeyCode::Return);
  Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(changes, (std::vector<std::string>{"\xC3\xA9", "xy"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"xy"}));
}

}  // namespace
