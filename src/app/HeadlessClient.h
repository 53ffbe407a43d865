#pragma once

#include "GameSettings.h"

namespace orvessa::app {

// Plays a game folder without a screen: configures the engine from the game's settings,
// loads the first scene and steps frames until the frame budget is spent or the game quits.
class HeadlessClient {
 public:
  explicit HeadlessClient(GameSettings settings) : settings_(std::move(settings)) {}

  // Returns the process exit code.
  int Run();

 private:
  GameSettings settings_;
};

}  // namespace orvessa::app
