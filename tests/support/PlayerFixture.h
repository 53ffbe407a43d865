#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Player.h"
#include "platform/engine/time/ClockSource.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace testing_support {

// A fresh player on a manual clock: every frame moves game time and real time by the frame
// delta (real time can also be moved on its own through Clock()). Temp folders serve as the
// application's folders.
class PlayerFixture : public ::testing::Test {
 protected:
  static constexpr double kFrameDelta = 1.0 / 50.0;

  PlayerFixture();
  ~PlayerFixture() override;

  void StepFrames(int frames);
  void Step() { StepFrames(1); }
  // Steps frames, with a short real pause between them, until `done` holds: for work that
  // moves on other threads (sockets, HTTP transfers). False, and a test failure, when it still
  // does not after a generous bound, so a fault shows as a failure rather than a hang.
  bool StepUntil(const std::function<bool()>& done);

  // Input-script lines (frame offset, event), each the given number of frames after the next
  // frame: written to a new file in the fixture's folder and loaded. Answers the largest offset.
  int LoadInput(const std::vector<std::pair<int, std::string>>& lines);
  // LoadInput, then steps until two frames past the last line.
  void PlayInput(const std::vector<std::pair<int, std::string>>& lines);

  engine::Player& Player() { return *player_; }
  engine::ManualClockSource& Clock() { return *clock_; }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  LogCapture log_;

 private:
  TempDir folder_;
  int inputScripts_ = 0;
  std::shared_ptr<engine::ManualClockSource> clock_;
  std::unique_ptr<engine::Player> player_;
};

}  // namespace testing_support
