#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AddSoundFixture.h"
#include "device/sound/AddSoundUIAndEffect.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A panel child "Effect" carrying the component with `fields`, inactive in the template so that
// the cases open it themselves.
std::string Effect(const std::string& fields) {
  return R"({"name": "Effect", "active": false, "components": [
      {"type": "AddSoundUIAndEffect", "fields": {)" +
         fields + "}}]}";
}

engine::SceneObject& EffectOf(engine::SceneObject& panel) {
  return *panel.GetTransform()->Find("Effect")->GetSceneObject();
}

const char* const kLoopingOpen =
    R"("isOpenPlay": true, "openSoundID": 5, "volume": 0.5, "delay": 0.25, "isLoopSound": true,
       "isChangVolume": false)";
const char* const kClosing = R"("isOpenPlay": true, "openSoundID": 5, "isClosePlay": true,
                                "closeSoundID": 9)";

struct OpenCloseCase {
  const char* name;
  std::string fields;
  std::function<void(engine::SceneObject& effect)> act;
  std::vector<std::string> heard;
};

class AddSoundUIAndEffectOpenClose : public AddSoundFixture,
                                     public ::testing::WithParamInterface<OpenCloseCase> {};

TEST_P(AddSoundUIAndEffectOpenClose, HooksHearTheOpenAndCloseSounds) {
  engine::SceneObject* panel = Panel(Effect(GetParam().fields));
  ASSERT_NE(panel, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  GetParam().act(EffectOf(*panel));
  EXPECT_THAT(Heard(), ElementsAreArray(GetParam().heard));
}

void Open(engine::SceneObject& effect) {
  effect.SetActive(true);
}
void OpenAndClose(engine::SceneObject& effect) {
  effect.SetActive(true);
  effect.SetActive(false);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddSoundUIAndEffectOpenClose,
    ::testing::Values(
        // The open sound carries its five values in the hook's order.
        OpenCloseCase{"OpenSoundWithItsValues", kLoopingOpen, Open, {"play 5 false 0.5 0.25 true"}},
        OpenCloseCase{"DefaultsOfTheOpenSound",
                      R"("isOpenPlay": true, "openSoundID": 5)",
                      Open,
                      {"play 5 true 1.0 0.0 false"}},
        OpenCloseCase{"NoOpenSoundWithoutTheFlag", R"("openSoundID": 5)", Open, {}},
        OpenCloseCase{"NoOpenSoundForIdZero",
                      R"("isOpenPlay": true, "isClosePlay": true)",
                      OpenAndClose,
                      {"stop 0"}},
        // Closing stops the open sound, then plays the close sound (with no extra values).
        OpenCloseCase{"CloseStopsThenPlays",
                      kClosing,
                      OpenAndClose,
                      {"play 5 true 1.0 0.0 false", "stop 5", "play 9"}},
        // A looping open sound without the close flag goes on playing when the panel closes.
        OpenCloseCase{
            "LoopOutlivesTheClose", kLoopingOpen, OpenAndClose, {"play 5 false 0.5 0.25 true"}},
        // The component switched off on its own closes as its object does.
        OpenCloseCase{"ComponentDisabled",
                      kClosing,
                      [](engine::SceneObject& effect) {
                        effect.SetActive(true);
                        effect.GetComponent<orvessa::AddSoundUIAndEffect>()->SetEnabled(false);
                      },
                      {"play 5 true 1.0 0.0 false", "stop 5", "play 9"}},
        OpenCloseCase{"DestroyClosesToo",
                      kClosing,
                      [](engine::SceneObject& effect) {
                        effect.SetActive(true);
                        engine::DestroyImmediate(&effect);
                      },
                      {"play 5 true 1.0 0.0 false", "stop 5", "play 9"}},
        // While the application quits a close does nothing at all.
        OpenCloseCase{"QuittingClosesSilently",
                      kClosing,
                      [](engine::SceneObject& effect) {
                        effect.SetActive(true);
                        orvessa::KResourceModule::ApplicationIsQuitting = true;
                        effect.SetActive(false);
                      },
                      {"play 5 true 1.0 0.0 false"}},
        // Each opening plays again.
        OpenCloseCase{
            "ReopenPlaysAgain",
            kClosing,
            [](engine::SceneObject& effect) {
              OpenAndClose(effect);
              effect.SetActive(true);
            },
            {"play 5 true 1.0 0.0 false", "stop 5", "play 9", "play 5 true 1.0 0.0 false"}}),
    [](const ::testing::TestParamInfo<OpenCloseCase>& row) { return std::string(row.param.name); });

// The looping open sound left playing by a close is stopped by StopSfx, from the scripts.
TEST_F(AddSoundFixture, StopSfxStopsTheLoopThatTheCloseLeftPlaying) {
  engine::SceneObject* panel = Panel(Effect(kLoopingOpen));
  ASSERT_NE(panel, nullptr);
  OpenAndClose(EffectOf(*panel));
  auto* effect = EffectOf(*panel).GetComponent<orvessa::AddSoundUIAndEffect>();
  state_.SetGlobal("effect", lua::Value(effect));
  Run("effect:StopSfx()");
  EXPECT_THAT(Heard(), ElementsAre("play 5 false 0.5 0.25 true", "stop 5"));
}

// Above debug level 1: the plays' warnings and the stops' script log lines with the path.
TEST_F(AddSoundFixture, TheEffectsLinesAboveDebugLevelOne) {
  Run("logged = {}; printd = function(text) logged[#logged + 1] = text end");
  engine::SceneObject* panel = Panel(Effect(kClosing));
  ASSERT_NE(panel, nullptr);
  orvessa::SoundManager::DebugLog = 2;
  OpenAndClose(EffectOf(*panel));
  EffectOf(*panel).GetComponent<orvessa::AddSoundUIAndEffect>()->StopSfx();
  EXPECT_EQ(log_.CountContaining("-- PlaySound 5 \n"), 1);
  EXPECT_EQ(log_.CountContaining("-- PlaySound 9 \n"), 1);
  const auto logged = Run("return table.unpack(logged)");
  ASSERT_EQ(logged.size(), 2u);
  // The script log shows a backslash as "_"; the live panel is the template's copy.
  EXPECT_EQ(logged[0].AsString(), "$$ Disable Sound 5, Panel(Clone)_Effect ");
  EXPECT_EQ(logged[1].AsString(), "$$ StopSfx Sound 5, Panel(Clone)_Effect ");
}

TEST_F(AddSoundFixture, ScriptsReadAndWriteTheEffectsFields) {
  const auto results = Run(R"(
    local sound = AddSoundUIAndEffect.New(SceneObject.New('Popup'))
    local defaults = {sound.isOpenPlay, sound.openSoundID, sound.volume, sound.delay,
                      sound.isLoopSound, sound.isClosePlay, sound.closeSoundID, sound.isChangVolume}
    sound.openSoundID = 3
    sound.closeSoundID = 4
    sound.isClosePlay = true
    sound.volume = 0.75
    sound.delay = 2
    sound.isLoopSound = true
    sound.isChangVolume = false
    sound.isOpenPlay = true
    sound.Enabled = false
    sound.Enabled = true
    for i = 1, #defaults do defaults[i] = tostring(defaults[i]) end
    return table.concat(defaults, ' ')
  )");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].AsString(), "false 0 1.0 0.0 false false 0 true");
  EXPECT_THAT(Heard(), ElementsAre("stop 3", "play 4", "play 3 false 0.75 2.0 true"));
}

}  // namespace
}  // namespace orvessa_testing
