#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AddSoundFixture.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace orvessa_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using Act = std::function<void(engine::SceneObject&)>;

// The control's event wired in the template to PlaySound (id 7) of the sound component beside it.
std::string WiredControl(const std::string& control, const std::string& controlFields,
                         const std::string& event, const std::string& sound) {
  return R"({"name": "Control", "components": [{"type": ")" + control + R"(", "fields": {)" +
         controlFields + (controlFields.empty() ? "" : ", ") + R"(")" + event +
         R"(": {"listeners": [{"target": "Control", "component": ")" + sound +
         R"(", "method": "PlaySound", "arg": 7}]}}}, {"type": ")" + sound + R"("}]})";
}

template <class T>
T& ControlOf(engine::SceneObject& panel) {
  return *panel.GetTransform()->Find("Control")->GetSceneObject()->GetComponent<T>();
}

struct ControlCase {
  const char* name;
  std::string children;
  Act act;
  std::vector<std::string> heard;
};

class AddSoundControls : public AddSoundFixture,
                         public ::testing::WithParamInterface<ControlCase> {};

TEST_P(AddSoundControls, PlayTheWiredIdOnlyWhenTheControlAllowsIt) {
  const ControlCase& row = GetParam();
  engine::SceneObject* panel = Panel(row.children);
  ASSERT_NE(panel, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  row.act(*panel);
  EXPECT_THAT(Heard(), ElementsAreArray(row.heard));
}

const std::vector<std::string> kTwice = {"play 7", "play 7"};

INSTANTIATE_TEST_SUITE_P(
    Table, AddSoundControls,
    ::testing::Values(
        ControlCase{"ButtonEveryClick", WiredControl("Button", "", "onClick", "AddSoundButton"),
                    [](engine::SceneObject& p) {
                      ControlOf<engine::ui::Button>(p).Press();
                      ControlOf<engine::ui::Button>(p).Press();
                    },
                    kTwice},
        // Off, on, off, on: only the two turns on are heard.
        ControlCase{"ToggleOnlyWhenTurnedOn",
                    WiredControl("Toggle", R"("isOn": true)", "onValueChanged", "AddSoundToggle"),
                    [](engine::SceneObject& p) {
                      auto& toggle = ControlOf<engine::ui::Toggle>(p);
                      toggle.SetIsOn(false);
                      toggle.SetIsOn(true);
                      toggle.SetIsOn(false);
                      toggle.SetIsOn(true);
                    },
                    kTwice},
        ControlCase{"DropdownWhileInteractable",
                    WiredControl("Dropdown", R"("options": ["a", "b", "c"])", "onValueChanged",
                                 "AddSoundDropdown"),
                    [](engine::SceneObject& p) {
                      auto& dropdown = ControlOf<engine::ui::Dropdown>(p);
                      dropdown.SetValue(1);
                      dropdown.SetValue(0);
                    },
                    kTwice},
        // A locked drop-down changed by code still fires its event, silently.
        ControlCase{"DropdownLockedChangedByCode",
                    WiredControl("Dropdown", R"("options": ["a", "b"], "interactable": false)",
                                 "onValueChanged", "AddSoundDropdown"),
                    [](engine::SceneObject& p) { ControlOf<engine::ui::Dropdown>(p).SetValue(1); },
                    {}},
        ControlCase{"InputFieldWhileInteractable",
                    WiredControl("InputField", "", "onValueChanged", "AddSoundInputField"),
                    [](engine::SceneObject& p) {
                      auto& field = ControlOf<engine::ui::InputField>(p);
                      field.SetText("h");
                      field.SetText("hi");
                    },
                    kTwice},
        // Locked by code after the template was made.
        ControlCase{"InputFieldLocked",
                    WiredControl("InputField", "", "onValueChanged", "AddSoundInputField"),
                    [](engine::SceneObject& p) {
                      auto& field = ControlOf<engine::ui::InputField>(p);
                      field.SetInteractable(false);
                      field.SetText("h");
                    },
                    {}},
        // A toggle's sound component wired to a button: without a toggle of its own it is silent.
        ControlCase{"ToggleKindWithoutAToggle",
                    WiredControl("Button", "", "onClick", "AddSoundToggle"),
                    [](engine::SceneObject& p) { ControlOf<engine::ui::Button>(p).Press(); },
                    {}}),
    [](const ::testing::TestParamInfo<ControlCase>& row) { return std::string(row.param.name); });

// Above debug level 1 every play writes its warning line, whichever kind of control plays.
TEST_F(AddSoundFixture, PlaysWriteTheirLineAboveDebugLevelOne) {
  engine::SceneObject* panel =
      Panel(WiredControl("Button", "", "onClick", "AddSoundButton") + "," +
            R"({"name": "Switch", "components": [{"type": "Toggle", "fields": {"onValueChanged":
                 {"listeners": [{"target": "Switch", "component": "AddSoundToggle",
                                 "method": "PlaySound", "arg": 12}]}}},
                 {"type": "AddSoundToggle"}]})");
  ASSERT_NE(panel, nullptr);
  auto& button = ControlOf<engine::ui::Button>(*panel);
  auto& toggle =
      *panel->GetTransform()->Find("Switch")->GetSceneObject()->GetComponent<engine::ui::Toggle>();
  orvessa::SoundManager::DebugLog = 1;
  button.Press();
  EXPECT_EQ(log_.CountContaining("-- PlaySound"), 0);
  orvessa::SoundManager::DebugLog = 2;
  button.Press();
  toggle.SetIsOn(true);
  EXPECT_EQ(log_.CountContaining("-- PlaySound 7 \n"), 1);
  EXPECT_EQ(log_.CountContaining("-- PlaySound 12 \n"), 1);
  EXPECT_THAT(Heard(), ElementsAre("play 7", "play 7", "play 12"));
}

// The scripts reach every kind by its table; PlaySound goes through the same checks.
TEST_F(AddSoundFixture, ScriptsMakeTheKindsAndPlayThroughThem) {
  Run(R"(
    local object = SceneObject.New('Controls')
    AddSoundButton.New(object):PlaySound(1)
    AddSoundToggle.New(object):PlaySound(2)
    AddSoundDropdown.New(object):PlaySound(3)
    AddSoundInputField.New(object):PlaySound(4)
  )");
  EXPECT_THAT(Heard(), ElementsAre("play 1"));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

}  // namespace
}  // namespace orvessa_testing
