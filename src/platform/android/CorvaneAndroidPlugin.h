#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Questions about files inside the Android application package, by path relative to the
// package's asset root.
//
// With the in-package file reader switched on (PackageReader::IsEnabled) every question goes
// to it. Otherwise a device would ask the Android side's asset-lookup class; the headless
// player has no Android side, so each question then writes one error line saying the
// framework's Android plug-in is missing and answers "not there". Main thread only.
class CorvaneAndroidPlugin {
 public:
  CorvaneAndroidPlugin() = delete;

  // Whether the package (or one of its expansion archives) holds the file.
  static bool IsAssetExists(const std::string& path);
  // Whether the package holds the file; `packfile` names the expansion archive that holds it,
  // empty for the package itself (and always empty without the reader).
  static bool TryGetAsset(const std::string& path, std::string& packfile);
  // The whole file; none when it is not held.
  static std::optional<std::vector<uint8_t>> GetAssetBytes(const std::string& path);
};

}  // namespace engine
