#include "GameSettings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace orvessa::app {

namespace {

using nlohmann::json;

// Reads optional members with their kinds checked; the first problem is kept.
class Reader {
 public:
  Reader(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

  template <class T>
  void Get(const char* key, T& out) {
    if (!object_.contains(key) || !problem_.empty()) return;
    try {
      out = object_.at(key).get<T>();
    } catch (const json::exception&) {
      problem_ = where_ + "'" + key + "' has the wrong kind of value";
    }
  }
  const json* Object(const char* key) {
    if (!object_.contains(key)) return nullptr;
    if (!object_.at(key).is_object()) {
      if (problem_.empty()) problem_ = where_ + "'" + key + "' must be an object";
      return nullptr;
    }
    return &object_.at(key);
  }
  std::string& Problem() { return problem_; }

 private:
  const json& object_;
  std::string where_;
  std::string problem_;
};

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
  } catch (const json::parse_error& e) {
    error = file.string() + ": not valid JSON (" + e.what() + ")";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = file.string() + ": the top level must be an object";
    return std::nullopt;
  }

  GameSettings settings;
  settings.folder = std::filesystem::absolute(folder).lexically_normal();
  Reader top(root, file.string() + ": ");
  std::string platform = "WindowsPlayer";
  top.Get("platform", platform);
  top.Get("isEditor", settings.application.isEditor);
  top.Get("developmentBuild", settings.application.isDebugBuild);
  top.Get("productName", settings.application.productName);
  top.Get("version", settings.application.version);
  top.Get("systemLanguage", settings.application.systemLanguage);
  top.Get("internetReachability", settings.application.internetReachability);
  top.Get("frames", settings.frames);
  top.Get("frameDelta", settings.frameDelta);
  top.Get("scenes", settings.scenes);
  top.Get("firstScene", settings.firstScene);
  std::string resources;
  top.Get("resources", resources);
  std::string deployment;
  top.Get("deployment", deployment);

  std::string dataPath = ".", streaming = "StreamingAssets", persistent, cache;
  if (const json* paths = top.Object("paths")) {
    Reader reader(*paths, file.string() + ": paths.");
    reader.Get("data", dataPath);
    reader.Get("streamingAssets", streaming);
    reader.Get("persistentData", persistent);
    reader.Get("temporaryCache", cache);
    if (top.Problem().empty()) top.Problem() = reader.Problem();
  }
  if (const json* screen = top.Object("screen")) {
    Reader reader(*screen, file.string() + ": screen.");
    reader.Get("width", settings.screen.width);
    reader.Get("height", settings.screen.height);
    reader.Get("dpi", settings.screen.dpi);
    std::vector<float> safeArea;
    reader.Get("safeArea", safeArea);
    if (safeArea.size() == 4) {
      settings.screen.safeArea = engine::Rect(safeArea[0], safeArea[1], safeArea[2], safeArea[3]);
    } else if (!safeArea.empty() && reader.Problem().empty()) {
      reader.Problem() =
          file.string() + ": screen.safeArea needs four numbers (x, y, width, height)";
    }
    if (top.Problem().empty()) top.Problem() = reader.Problem();
  }
  if (const json* device = top.Object("device")) {
    Reader reader(*device, file.string() + ": device.");
    reader.Get("model", settings.device.deviceModel);
    reader.Get("name", settings.device.deviceName);
    reader.Get("uniqueIdentifier", settings.device.deviceUniqueIdentifier);
    reader.Get("graphicsDevice", settings.device.graphicsDeviceName);
    reader.Get("operatingSystem", settings.device.operatingSystem);
    reader.Get("systemMemory", settings.device.systemMemorySize);
    if (top.Problem().empty()) top.Problem() = reader.Problem();
  }
  std::map<std::string, std::string> layers;
  top.Get("layers", layers);
  if (!top.Problem().empty()) {
    error = top.Problem();
    return std::nullopt;
  }
  for (const auto& [number, name] : layers) {
    char* end = nullptr;
    const long layer = std::strtol(number.c_str(), &end, 10);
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
  if (settings.frames < 0 || settings.frameDelta < 0.0) {
    error = file.string() + ": frames and frameDelta cannot be negative";
    return std::nullopt;
  }
  if (settings.screen.width <= 0 || settings.screen.height <= 0) {
    error = file.string() + ": the screen size must be positive";
    return std::nullopt;
  }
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
  for (std::string& scene : settings.scenes) scene = Absolute(base, scene);
  return settings;
}

}  // namespace orvessa::app
