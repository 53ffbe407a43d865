#include "support/PlayerFixture.h"

#include "engine/app/Application.h"

namespace testing_support {

LogCapture::LogCapture() {
  engine::Debug::SetSink([this](engine::LogType type, const std::string& text) {
    lines_.push_back({type, text});
  });
}

LogCapture::~LogCapture() { engine::Debug::SetSink(nullptr); }

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> errors;
  for (const Line& line : lines_) {
    if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception ||
        line.type == engine::LogType::Assert)
      errors.push_back(line.text);
  }
  return errors;
}

bool LogCapture::Contains(const std::string& fragment) const {
  for (const Line& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

PlayerFixture::PlayerFixture() : clock_(std::make_shared<engine::ManualClockSource>()) {
  engine::ApplicationSettings settings;
  settings.dataPath = (folder_.Path() / "data").string();
  settings.streamingAssetsPath = (folder_.Path() / "streaming").string();
  settings.persistentDataPath = (folder_.Path() / "persistent").string();
  settings.temporaryCachePath = (folder_.Path() / "cache").string();
  engine::Application::Configure(settings);
  player_ = std::make_unique<engine::Player>(engine::PlayerOptions{clock_, kFrameDelta});
}

PlayerFixture::~PlayerFixture() {
  player_.reset();
  engine::Application::Reset();
}

void PlayerFixture::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->AdvanceMonotonic(kFrameDelta);
    player_->Step();
  }
}

}  // namespace testing_support
