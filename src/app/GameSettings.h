#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/app/SystemInfo.h"

namespace orvessa::app {

// What a game folder's "player.json" says about how the headless client runs it.
struct GameSettings {
  // The largest frame budget and game seconds per frame that player.json and the command line
  // take.
  static constexpr int MostFrames = std::numeric_limits<int>::max();
  static constexpr double MostFrameDeltaSeconds = 3600.0;

  std::filesystem::path folder;
  engine::ApplicationSettings application;
  engine::ScreenSettings screen;
  engine::DeviceSettings device;
  std::string resourcesFolder;             // absolute; empty when the game has none
  std::string deploymentFile;              // absolute; empty when the game names none
  std::string inputScript;                 // absolute; empty when the game plays no input script
  std::vector<std::string> scenes;         // scene files, absolute, in build order
  std::string firstScene;                  // a name or path among `scenes`; the first when empty
  std::map<int, std::string> layerNames;   // the game's own layer names by number
  std::vector<std::string> qualityLevels;  // the engine's quality presets; empty: the default list
  int frames = 0;                          // 0: run until the game quits
  double frameDelta = 0.0;                 // 0: frames follow the real clock
};

// Reads "<folder>/player.json". Relative paths in it are taken from the game folder. On any
// problem the reason (naming the file) goes to `error` and nothing comes back.
std::optional<GameSettings> LoadGameSettings(const std::filesystem::path& folder,
                                             std::string& error);

}  // namespace orvessa::app
