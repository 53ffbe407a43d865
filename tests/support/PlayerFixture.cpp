#include "support/PlayerFixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/engine/app/Application.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/Time.h"

namespace testing_support {

PlayerFixture::PlayerFixture() : clock_(std::make_shared<engine::ManualClockSource>()) {
  engine::ApplicationSettings settings;
  settings.dataPath = (folder_.Path() / "data").string();
  settings.streamingAssetsPath = (folder_.Path() / "streaming").string();
  settings.persistentDataPath = (folder_.Path() / "persistent").string();
  settings.temporaryCachePath = (folder_.Path() / "cache").string();
  engine::Application::Configure(settings);
  player_ = std::make_unique<engine::Player>(engine::PlayerOptions{clock_, kFrameDelta});
  // Wall-clock readings (dates, UTC ticks) come from the same manual clock.
  engine::Clock::SetSource(clock_);
}

PlayerFixture::~PlayerFixture() {
  player_.reset();
  engine::Clock::SetSource(nullptr);
  engine::Application::Reset();
}

void PlayerFixture::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->AdvanceMonotonic(kFrameDelta);
    player_->Step();
  }
}

int PlayerFixture::LoadInput(const std::vector<std::pair<int, std::string>>& lines) {
  const int base = engine::Time::FrameCount() + 1;
  std::string text;
  int last = 0;
  for (const auto& [frame, event] : lines) {
    text += std::to_string(base + frame) + " " + event + "\n";
    last = std::max(last, frame);
  }
  const std::string path =
      (Folder() / ("input" + std::to_string(++inputScripts_) + ".txt")).string();
  std::ofstream(path) << text;
  EXPECT_TRUE(player_->Inputs().LoadScript(path)) << path;
  return last;
}

void PlayerFixture::PlayInput(const std::vector<std::pair<int, std::string>>& lines) {
  StepFrames(LoadInput(lines) + 3);
}

bool PlayerFixture::StepUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "gave up waiting";
      return false;
    }
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
