/*
 * Runs the headless client on a generated game folder and checks, frame by frame, what a component
 * sees of scripted input. The fixture registers the probe and writes the scene, Play adds the
 * settings and runs the client, and the probe fills a static journal that the test reads
 * afterwards.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "app/HeadlessClient.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Input;
using ::testing::HasSubstr;

// Writes what each tick of the game sees of the input: "<frame>:" then the only touch's phase
// and tap count, and the keys and buttons that went down or up.
class InputProbe : public engine::Behaviour {
  ENGINE_COMPONENT(InputProbe)

 public:
  // Static, so that the entries can be read after the run without reaching the probe object inside
  // the scene.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  static bool& TouchScreen() {
    static bool touch = false;
    return touch;
  }

 protected:
  // Adds an entry on every tick, even without input, so the journal also shows which frames ran. A
  // second tap ending in frame 4 together with a mouse press gives "4:endedx2 click".
  void OnTick() override {
    std::string seen = std::to_string(engine::Time::FrameCount()) + ":";
    if (Input::TouchCount() == 1) {
      const engine::Touch touch = *Input::GetTouch(0);
      // Indexed by the numeric value of the phase, so the order must follow that of the enum.
      constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
      seen += std::string(kPhases[static_cast<int>(touch.phase)]) + "x" +
              std::to_string(touch.tapCount);
    }
    if (Input::GetMouseButtonDown(0)) seen += " click";
    if (Input::GetKeyDown(engine::KeyCode::Escape)) seen += " escape";
    Journal().push_back(seen);
    // Overwritten on each tick, so after the run it holds the last tick's answer.
    TouchScreen() = Input::TouchSupported() && !Input::MousePresent();
  }
};

const engine::TypeInfo& InputProbe::StaticType() {
  static engine::TypeInfo type("InputProbe", &engine::Behaviour::StaticType(),
                               [] { return std::make_unique<InputProbe>(); });
  static const bool registered = (engine::TypeRegistry::Add(type), true);
  (void)registered;
  return type;
}

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A game folder of one scene whose only object carries the probe, played for `frames` frames.
class HeadlessClientInput : public ::testing::Test {
 protected:
  HeadlessClientInput() {
    // Registered before Play loads the scene, which refers to the probe by name. The journal
    // outlives each test and so has to be emptied here.
    InputProbe::StaticType();
    InputProbe::Journal().clear();
    WriteText(
        game_.Path() / "Start.scene.json",
        R"({"format": 1, "roots": [{"name": "Probe", "components": [{"type": "InputProbe"}]}]})");
  }
  ~HeadlessClientInput() override { engine::Application::Reset(); }

  // `members` follows a trailing comma inside the JSON object, so it must hold at least one member
  // and must not end with a comma. Returns -1 when the settings do not load, otherwise the
  // client's exit code.
  int Play(const std::string& members) {
    WriteText(game_.Path() / "player.json",
              R"({"scenes": ["Start.scene.json"], "frameDelta": 0.02,
                  "paths": {"persistentData": "Persistent"}, )" +
                  members + "}");
    std::string error;
    auto settings = orvessa::app::LoadGameSettings(game_.Path(), error);
    EXPECT_TRUE(settings) << error;
    if (!settings) return -1;
    return orvessa::app::HeadlessClient(std::move(*settings)).Run();
  }

  testing_support::TempDir game_;
  testing_support::LogCapture log_;
};

TEST_F(HeadlessClientInput, TheGameFeelsTheInputScriptPlayerJsonNames) {
  // The first number on a line is the frame. Began and ended both stand at frame 1, yet a touch
  // shows one phase per frame, so the end is seen in frame 2. The second tap begins in frame 3
  // close to the first, and its tap count is 2.
  WriteText(game_.Path() / "play.input",
            "# a double tap, a click and the back key\n"
            "1 touch-began 0 200 300\n"
            "1 touch-ended 0 200 300\n"
            "3 touch-began 0 205 300\n"
            "4 touch-ended 0 205 300\n"
            "4 mouse-down left\n"
            "5 mouse-up left\n"
            "5 key-down Escape\n"
            "5 jump\n");
  ASSERT_EQ(Play(R"("frames": 7, "input": "play.input", "platform": "Android")"), 0);
  EXPECT_THAT(InputProbe::Journal(),
              ::testing::ElementsAre("0:", "1:beganx1", "2:endedx1", "3:beganx2", "4:endedx2 click",
                                     "5: escape", "6:"));
  EXPECT_TRUE(InputProbe::TouchScreen()) << "a phone has a touch screen and no mouse";
  // The unknown event is on the ninth line, counting the comment line at the top.
  EXPECT_TRUE(log_.Contains((game_.Path() / "play.input").string() +
                            ":9: unknown event 'jump'; the line is skipped"));
}

TEST_F(HeadlessClientInput, AnInputScriptThatCannotBeReadStopsTheClient) {
  // A 2 instead of Play's own -1 shows that the settings loaded and that the client itself gave
  // up.
  EXPECT_EQ(Play(R"("frames": 3, "input": "none.input")"), 2);
  EXPECT_TRUE(InputProbe::Journal().empty()) << "no frame ran";
  // An assertion that ends the test, because front() below needs at least one error.
  ASSERT_FALSE(log_.Errors().empty());
  EXPECT_THAT(log_.Errors().front(), HasSubstr("none.input' cannot be read"));
}

TEST_F(HeadlessClientInput, ADesktopHasAMouseAndNoTouchScreen) {
  // One frame is enough, and needed: the probe's tick replaces whatever an earlier test left in
  // the flag.
  ASSERT_EQ(Play(R"("frames": 1)"), 0);
  EXPECT_FALSE(InputProbe::TouchScreen());
}

}  // namespace
