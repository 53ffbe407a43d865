// The headless client: plays a game folder without a screen and logs to stdout.
//
//   orvessa <game-folder> [--frames N] [--frame-delta SECONDS] [--persistent FOLDER]
//           [--deployment FILE] [--input FILE]

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "DeploymentSettings.h"
#include "GameSettings.h"
#include "HeadlessClient.h"

namespace {

int Usage() {
  std::cerr << "usage: orvessa <game-folder> [--frames N] [--frame-delta SECONDS] "
               "[--persistent FOLDER] [--deployment FILE] [--input FILE]\n";
  return 2;
}

// A number from 0 to `most` written in full; with `whole`, one without a fraction.
bool ParseNumber(const std::string& text, double most, bool whole, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  const bool inRange = out >= 0.0 && out <= most && (!whole || out == std::trunc(out));
  return !text.empty() && end && *end == '\0' && inRange;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string error;
  auto settings = orvessa::app::LoadGameSettings(argv[1], error);
  if (!settings) {
    std::cerr << "orvessa: " << error << "\n";
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    double number = 0.0;
    using orvessa::app::GameSettings;
    if (option == "--frames" && ParseNumber(value, GameSettings::MostFrames, true, number)) {
      settings->frames = static_cast<int>(number);
    } else if (option == "--frame-delta" &&
               ParseNumber(value, GameSettings::MostFrameDeltaSeconds, false, number)) {
      settings->frameDelta = number;
    } else if (option == "--persistent") {
      settings->application.persistentDataPath = value;
    } else if (option == "--deployment") {
      settings->deploymentFile = value;
    } else if (option == "--input") {
      settings->inputScript = value;
    } else {
      return Usage();
    }
  }
  if (!settings->deploymentFile.empty() &&
      !orvessa::app::ApplyDeploymentSettings(settings->deploymentFile, error)) {
    std::cerr << "orvessa: " << error << "\n";
    return 2;
  }
  return orvessa::app::HeadlessClient(std::move(*settings)).Run();
}
