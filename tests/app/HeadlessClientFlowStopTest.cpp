/*
 * Plays a generated one-object game through the headless client, once with no component and once
 * with one whose guarded flow throws, and checks the exit code and the logged line. The exception
 * travels from the routine body through GuardedFlow and must end the run with code 3. Recorded
 * flow stops are global, so they are cleared around the runs.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "app/HeadlessClient.h"
#include "flow/GameFlowSteps.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/routine/Yield.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Starts a guarded flow whose second step fails, as a script error inside a flow step does.
class FailingFlow : public engine::Behaviour {
  ENGINE_COMPONENT(FailingFlow)

 protected:
  void OnStart() override {
    // The run's name and its step both return in the expected log line, "Game flow Probe stopped
    // at second step".
    auto run = orvessa::GameFlowRun::Named("Probe");
    run->step = "second step";
    StartRoutine(orvessa::GuardedFlow(run, Body()));
  }

 private:
  static engine::Routine Body() {
    // Waiting a frame first makes the throw happen when the routine is resumed, after StartRoutine
    // has returned, and still within the 4 frames that the run lasts.
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
    throw std::runtime_error("the step's script failed");
  }
};

// The scene file names the component by the string "FailingFlow", so this has to run before a
// scene is loaded. The static initializer adds the type once, however often the function is
// called.
const engine::TypeInfo& FailingFlow::StaticType() {
  static engine::TypeInfo type("FailingFlow", &engine::Behaviour::StaticType(),
                               [] { return std::make_unique<FailingFlow>(); });
  static const bool registered = (engine::TypeRegistry::Add(type), true);
  (void)registered;
  return type;
}

class HeadlessClientFlowStop : public ::testing::Test {
 protected:
  HeadlessClientFlowStop() {
    FailingFlow::StaticType();
    orvessa::ClearGameFlowStops();
  }
  ~HeadlessClientFlowStop() override {
    orvessa::ClearGameFlowStops();
    engine::Application::Reset();
  }

  // Returns the client's exit code, or -1 when the settings do not load. `components` is pasted
  // into a JSON array, so an empty string gives an object without components. Each stream is a
  // temporary that closes at the end of its statement, so both files are complete before they are
  // read.
  int Play(const std::string& components) {
    std::ofstream(game_.Path() / "Start.scene.json", std::ios::binary | std::ios::trunc)
        << R"({"format": 1, "roots": [{"name": "Probe", "components": [)" << components << "]}]}";
    std::ofstream(game_.Path() / "player.json", std::ios::binary | std::ios::trunc)
        << R"({"scenes": ["Start.scene.json"], "frameDelta": 0.02, "frames": 4,
               "paths": {"persistentData": "Persistent"}})";
    std::string error;
    auto settings = orvessa::app::LoadGameSettings(game_.Path(), error);
    EXPECT_TRUE(settings) << error;
    if (!settings) return -1;
    return orvessa::app::HeadlessClient(std::move(*settings)).Run();
  }

  testing_support::TempDir game_;
  testing_support::LogCapture log_;
};

TEST_F(HeadlessClientFlowStop, AStoppedFlowEndsTheRunWithItsLine) {
  struct Case {
    const char* components;
    int exitCode;
  };
  const Case cases[] = {{"", 0}, {R"({"type": "FailingFlow"})", 3}};
  for (const Case& c : cases) {
    // Both cases share one fixture, so stops and log lines left by one would count against the
    // next.
    orvessa::ClearGameFlowStops();
    log_.Clear();
    EXPECT_EQ(Play(c.components), c.exitCode) << c.components;
    const int lines = log_.CountContaining(
        "orvessa: Game flow Probe stopped at second step: the step's "
        "script failed");
    // An exact count: a failed flow is logged once, not once per frame.
    EXPECT_EQ(lines, c.exitCode == 0 ? 0 : 1) << c.components;
  }
}

}  // namespace
