/*
 * Turns a game folder's player.json into a GameSettings. The top-level members and the optional
 * "paths", "screen" and "device" sections are read first, each section through its own
 * SettingsReader whose outcome is adopted by the top one. One check then covers these reads, after
 * which layer numbers, the platform name and the scene list are validated. Paths are kept as
 * written until the end, when they are resolved against the absolute game folder.
 */
#include "GameSettings.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SettingsReader.h"

namespace orvessa::app {

namespace {

using nlohmann::json;

// Screen sides and safe-area numbers are pixels of a real screen at most.
constexpr int kMostPixels = 16384;
constexpr double kMostDpi = 10000.0;

// An empty path stays empty instead of becoming the folder itself, so callers can still tell that
// nothing was named. With the folder "/games/a", "../b/./c" becomes "/games/b/c". The normalising
// is purely textual: the target need not exist and symbolic links are not followed.
std::string Absolute(const std::filesystem::path& folder, const std::string& path) {
  if (path.empty()) return {};
  std::filesystem::path p(path);
  return (p.is_absolute() ? p : folder / p).lexically_normal().string();
}

}  // namespace

std::optional<GameSettings> LoadGameSettings(const std::filesystem::path& folder,
                                             std::string& error) {
  const std::filesystem::path file = folder / "player.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  json root;
  try {
    root = json::parse(text.str());
  } catch (const json::exception& e) {
    // A syntax error, or a number too large for any type (1e400).
    error = file.string() + ": not valid JSON (" + e.what() + ")";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = file.string() + ": the top level must be an object";
    return std::nullopt;
  }

  GameSettings settings;
  // Made absolute first, since it is the base of the other paths: they then keep their meaning if
  // the working directory changes later.
  settings.folder = std::filesystem::absolute(folder).lexically_normal();
  SettingsReader top(root, file.string() + ": ");
  // Read as text and converted further down, once the reads are known to have succeeded. This
  // default applies when the member is missing.
  std::string platform = "WindowsPlayer";
  top.Get("platform", platform);
  top.Get("isEditor", settings.application.isEditor);
  top.Get("editorBuildTarget", settings.application.editorBuildTarget);
  top.Get("developmentBuild", settings.application.isDebugBuild);
  top.Get("productName", settings.application.productName);
  top.Get("version", settings.application.version);
  top.Get("systemLanguage", settings.application.systemLanguage);
  top.Get("regionCode", settings.application.regionCode);
  top.Whole("internetReachability", settings.application.internetReachability,
            engine::Application::NotReachable, engine::Application::ReachableViaLocalAreaNetwork);
  top.Whole("frames", settings.frames, 0, GameSettings::MostFrames);
  top.Number("frameDelta", settings.frameDelta, 0.0, GameSettings::MostFrameDeltaSeconds);
  top.Get("scenes", settings.scenes);
  top.Get("firstScene", settings.firstScene);
  top.Get("qualityLevels", settings.qualityLevels);
  std::string resources;
  top.Get("resources", resources);
  std::string deployment;
  top.Get("deployment", deployment);
  std::string input;
  top.Get("input", input);

  // These defaults go through Absolute like configured values: "." gives the game folder, and
  // "StreamingAssets" a folder inside it. The persistent and cache paths have no default and stay
  // empty unless named.
  std::string dataPath = ".", streaming = "StreamingAssets", persistent, cache;
  if (const json* paths = top.Object("paths")) {
    SettingsReader reader(*paths, file.string() + ": paths.");
    reader.Get("data", dataPath);
    reader.Get("streamingAssets", streaming);
    reader.Get("persistentData", persistent);
    reader.Get("temporaryCache", cache);
    // Hands the section's outcome to `top`, whose Problem() is the one asked below. A new section
    // needs this call too, or its problems would go unnoticed.
    top.Adopt(reader);
  }
  if (const json* screen = top.Object("screen")) {
    SettingsReader reader(*screen, file.string() + ": screen.");
    reader.Whole("width", settings.screen.width, 1, kMostPixels);
    reader.Whole("height", settings.screen.height, 1, kMostPixels);
    reader.Number("dpi", settings.screen.dpi, 1.0, kMostDpi);
    std::vector<double> safeArea;
    reader.Numbers("safeArea", safeArea, 0.0, kMostPixels);
    // The four numbers are x, y, width and height, so [0, 40, 1080, 1880] starts at y = 40. A
    // missing or empty list leaves the screen's own safeArea, and another count, such as three, is
    // reported.
    if (safeArea.size() == 4) {
      settings.screen.safeArea =
          engine::Rect(static_cast<float>(safeArea[0]), static_cast<float>(safeArea[1]),
                       static_cast<float>(safeArea[2]), static_cast<float>(safeArea[3]));
    } else if (!safeArea.empty()) {
      reader.Fail("safeArea needs four numbers (x, y, width, height)");
    }
    top.Adopt(reader);
  }
  if (const json* device = top.Object("device")) {
    SettingsReader reader(*device, file.string() + ": device.");
    reader.Get("model", settings.device.deviceModel);
    reader.Get("name", settings.device.deviceName);
    reader.Get("uniqueIdentifier", settings.device.deviceUniqueIdentifier);
    reader.Get("graphicsDevice", settings.device.graphicsDeviceName);
    reader.Get("operatingSystem", settings.device.operatingSystem);
    reader.Whole("systemMemory", settings.device.systemMemorySize, 1, INT_MAX);
    top.Adopt(reader);
  }
  std::map<std::string, std::string> layers;
  top.Get("layers", layers);
  // Must follow the last read and Adopt, and come before the values are used.
  if (!top.Problem().empty()) {
    error = top.Problem();
    return std::nullopt;
  }
  // JSON member names are text, so the layer numbers arrive as strings and are parsed here.
  for (const auto& [number, name] : layers) {
    char* end = nullptr;
    const long layer = std::strtol(number.c_str(), &end, 10);
    // strtol stops at the first character it cannot use: "8" ends at the terminator and passes,
    // "8a" ends at 'a' and is refused. The empty text needs its own test, because it parses as 0
    // with `end` at the terminator and would name layer 0. A number too large for long is clamped
    // to the type's limit and so falls outside the range.
    if (number.empty() || *end != '\0' || layer < 0 || layer > 31) {
      error = file.string() + ": layers: '" + number + "' is not a layer number from 0 to 31";
      return std::nullopt;
    }
    settings.layerNames[static_cast<int>(layer)] = name;
  }

  if (!engine::ParsePlatformKind(platform, settings.application.platform)) {
    error = file.string() + ": unknown platform '" + platform + "'";
    return std::nullopt;
  }
  // HeadlessClient::Run takes scenes.front() when no first scene is named, which relies on the
  // list holding at least one entry.
  if (settings.scenes.empty()) {
    error = file.string() + ": 'scenes' must list at least one scene file";
    return std::nullopt;
  }
  const std::filesystem::path& base = settings.folder;
  settings.application.dataPath = Absolute(base, dataPath);
  settings.application.streamingAssetsPath = Absolute(base, streaming);
  settings.application.persistentDataPath = Absolute(base, persistent);
  settings.application.temporaryCachePath = Absolute(base, cache);
  settings.resourcesFolder = Absolute(base, resources);
  settings.deploymentFile = Absolute(base, deployment);
  settings.inputScript = Absolute(base, input);
  // Rewrites the list in place and keeps its order. firstScene is not resolved and stays as
  // written, since it may be a scene's name rather than a path.
  for (std::string& scene : settings.scenes) scene = Absolute(base, scene);
  return settings;
}

}  // namespace orvessa::app
