#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AddSoundFixture.h"
#include "device/sound/AddSoundByType.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace orvessa_testing {
namespace {

using engine::ui::Button;
using engine::ui::Dropdown;
using engine::ui::InputField;
using engine::ui::Toggle;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One object with the four controls, each event wired in the template to its handler of the
// AddSoundByType beside them (the value events pass their value). `audioCommon` is the
// component's common kind; ClickButton (0) is mapped to the id 101.
std::string Controls(int audioCommon) {
  auto wire = [](const char* event, const char* method, bool dynamic) {
    return std::string(R"(")") + event +
           R"(": {"listeners": [{"target": "Controls", "component": "AddSoundByType", "method": ")" +
           method + R"(")" + (dynamic ? R"(, "mode": "dynamic")" : "") + "}]}";
  };
  return R"({"name": "Controls", "components": [
      {"type": "Button", "fields": {)" +
         wire("onClick", "OnButtonClick", false) + R"(}},
      {"type": "Toggle", "fields": {)" +
         wire("onValueChanged", "OnToggleValueChanged", true) + R"(}},
      {"type": "InputField", "fields": {)" +
         wire("onValueChanged", "OnInputFieldValueChanged", true) + ", " +
         wire("onEndEdit", "OnInputFieldEndEdit", true) + R"(}},
      {"type": "Dropdown", "fields": {"options": ["a", "b"], )" +
         wire("onValueChanged", "OnDropdownValueChanged", true) + R"(}},
      {"type": "AddSoundByType", "fields": {"UIAudioComponentType": 0, "audioCommon": )" +
         std::to_string(audioCommon) + R"(, "button": {"ref": "Controls", "component": "Button"},
         "toggle": {"ref": "Controls", "component": "Toggle"},
         "inputField": {"ref": "Controls", "component": "InputField"},
         "dropdown": {"ref": "Controls", "component": "Dropdown"}}}]})";
}

template <class T>
T& On(engine::SceneObject& panel) {
  return *panel.GetTransform()->Find("Controls")->GetSceneObject()->GetComponent<T>();
}

struct UseCase {
  const char* name;
  std::function<void(engine::SceneObject&)> use;
  int plays;
};

class AddSoundByTypeUse : public AddSoundFixture, public ::testing::WithParamInterface<UseCase> {
 protected:
  AddSoundByTypeUse() { Run("SoundManager.InitCommonAudioType({{enumId = 0, audioCfgId = 101}})"); }
};

TEST_P(AddSoundByTypeUse, PlaysTheMappedCommonSound) {
  engine::SceneObject* panel = Panel(Controls(0));
  ASSERT_NE(panel, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  GetParam().use(*panel);
  EXPECT_THAT(Heard(), ElementsAreArray(std::vector<std::string>(GetParam().plays, "play 101")));
}

// The same uses with the kind left at None: nothing, whatever the control does.
TEST_P(AddSoundByTypeUse, IsSilentWithoutACommonKind) {
  engine::SceneObject* panel = Panel(Controls(-1));
  ASSERT_NE(panel, nullptr);
  GetParam().use(*panel);
  EXPECT_THAT(Heard(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddSoundByTypeUse,
    ::testing::Values(UseCase{"EveryClick",
                              [](engine::SceneObject& p) {
                                On<Button>(p).Press();
                                On<Button>(p).Press();
                              },
                              2},
                      UseCase{"ToggleTurnedOnNotOff",
                              [](engine::SceneObject& p) {
                                On<Toggle>(p).SetIsOn(true);
                                On<Toggle>(p).SetIsOn(false);
                              },
                              1},
                      // Every change while the text is not empty; clearing is silent.
                      UseCase{"TypingThenClearing",
                              [](engine::SceneObject& p) {
                                On<InputField>(p).SetText("o");
                                On<InputField>(p).SetText("ok");
                                On<InputField>(p).SetText("");
                              },
                              2},
                      // The end of an edit plays for a text, not for an empty field.
                      UseCase{"EndOfEdit",
                              [](engine::SceneObject& p) {
                                auto& field = On<InputField>(p);
                                field.SetTextWithoutNotify("done");
                                field.ActivateInputField();
                                field.DeactivateInputField();
                                field.SetTextWithoutNotify("");
                                field.ActivateInputField();
                                field.DeactivateInputField();
                              },
                              1},
                      // Index 0 plays as any other.
                      UseCase{"DropdownAnyValue",
                              [](engine::SceneObject& p) {
                                On<Dropdown>(p).SetValue(1);
                                On<Dropdown>(p).SetValue(0);
                              },
                              2}),
    [](const ::testing::TestParamInfo<UseCase>& row) { return std::string(row.param.name); });

// The listeners added by code go, on every served control; the template's wiring stays, and a
// control the component does not reference keeps its own.
TEST_F(AddSoundFixture, ChechRemoveListenerRemovesOnlyRunTimeListeners) {
  Run("SoundManager.InitCommonAudioType({{enumId = 0, audioCfgId = 101}})");
  engine::SceneObject* panel = Panel(Controls(0) + R"(, {"name": "Other", "components": [
      {"type": "Button"}]})");
  ASSERT_NE(panel, nullptr);
  auto& sound = On<orvessa::AddSoundByType>(*panel);
  auto& other = *panel->GetTransform()->Find("Other")->GetSceneObject()->GetComponent<Button>();
  std::vector<std::string> calls;
  On<Button>(*panel).OnClick().AddListener([&] { calls.push_back("click"); });
  On<Toggle>(*panel).OnValueChanged().AddListener([&](bool) { calls.push_back("toggle"); });
  On<InputField>(*panel).OnValueChanged().AddListener(
      [&](const std::string&) { calls.push_back("value"); });
  On<InputField>(*panel).OnEndEdit().AddListener(
      [&](const std::string&) { calls.push_back("end"); });
  On<Dropdown>(*panel).OnValueChanged().AddListener([&](int) { calls.push_back("dropdown"); });
  other.OnClick().AddListener([&] { calls.push_back("other"); });

  sound.ChechRemoveListener();
  On<Button>(*panel).Press();
  On<Toggle>(*panel).SetIsOn(true);
  On<InputField>(*panel).ActivateInputField();
  On<InputField>(*panel).SetText("x");
  On<InputField>(*panel).DeactivateInputField();
  On<Dropdown>(*panel).SetValue(1);
  other.Press();

  EXPECT_THAT(calls, ElementsAre("other"));
  EXPECT_EQ(Heard().size(), 5u) << "the template wiring of all five events stays";
}

// With no control referenced it has nothing to clear; the scripts reach every member.
TEST_F(AddSoundFixture, ScriptsSetTheKindAndTheControls) {
  const auto results = Run(R"(
    SoundManager.InitCommonAudioType({{enumId = 0, audioCfgId = 101}})
    local object = SceneObject.New('Tab')
    local sound = AddSoundByType.New(object)
    sound:ChechRemoveListener()
    local before = sound.audioCommon
    sound:OnButtonClick()
    sound.audioCommon = 0
    sound.UIAudioComponentType = EnumUIAudioComponentType.Toggle
    sound:OnToggleValueChanged(false)
    sound:OnToggleValueChanged(true)
    sound:OnInputFieldValueChanged('')
    sound:OnInputFieldEndEdit('text')
    sound:OnDropdownValueChanged(0)
    return before, sound.UIAudioComponentType, sound.button, EnumUIAudioComponentType.Number,
           EnumUIAudioComponentType.None
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), -1);
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_TRUE(results[2].IsNil());
  EXPECT_EQ(results[3].AsInteger(), 4);
  EXPECT_EQ(results[4].AsInteger(), -1);
  EXPECT_THAT(Heard(), ElementsAre("play 101", "play 101", "play 101"));
}

}  // namespace
}  // namespace orvessa_testing
