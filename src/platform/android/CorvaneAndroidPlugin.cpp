/*
 * Answers questions about packaged files by forwarding them to PackageReader while it is enabled,
 * and otherwise logs an error and reports the file as absent. The switch is read again on each
 * call, so turning the reader on or off takes effect at once.
 */
#include "platform/android/CorvaneAndroidPlugin.h"

#include "platform/engine/app/Debug.h"
#include "platform/engine/app/PackageReader.h"

namespace engine {
namespace {

// The Android side's asset-lookup class cannot be reached from the headless player.
void ReportMissingAndroidSide(const char* operation) {
  Debug::LogError(std::string("CorvaneAndroidPlugin.") + operation +
                  ": the Android plug-in of the framework is missing (no asset-lookup class)");
}

}  // namespace

bool CorvaneAndroidPlugin::IsAssetExists(const std::string& path) {
  if (PackageReader::IsEnabled()) return PackageReader::Exists(path);
  ReportMissingAndroidSide("IsAssetExists");
  return false;
}

bool CorvaneAndroidPlugin::TryGetAsset(const std::string& path, std::string& packfile) {
  // Cleared before the branch, so a caller that reuses the string does not keep an earlier archive
  // name when the reader is off.
  packfile.clear();
  if (PackageReader::IsEnabled()) return PackageReader::TryGet(path, packfile);
  ReportMissingAndroidSide("TryGetAsset");
  return false;
}

std::optional<std::vector<uint8_t>> CorvaneAndroidPlugin::GetAssetBytes(const std::string& path) {
  if (PackageReader::IsEnabled()) return PackageReader::ReadAllBytes(path);
  ReportMissingAndroidSide("GetAssetBytes");
  return std::nullopt;
}

}  // namespace engine
