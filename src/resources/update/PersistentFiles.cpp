#include "resources/update/PersistentFiles.h"

#include <string>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/PlatformKind.h"
#include "platform/engine/assets/AssetPaths.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa::persistent_files {

namespace {

bool IsAndroidDevice() {
  return engine::Application::Platform() == engine::PlatformKind::Android &&
         !engine::Application::IsEditor();
}

}  // namespace

std::vector<std::string> ReadableRoots() {
  std::vector<std::string> roots = {engine::Application::PersistentDataPath(),
                                    engine::Application::StreamingAssetsPath(),
                                    engine::Application::DataPath()};
  if (!IsAndroidDevice()) roots.push_back(KResourceModule::ProductPathWithoutFileProtocol());
  return roots;
}

std::optional<std::string> Confine(std::string_view path, Access access, std::string_view who) {
  const std::string folder = engine::Application::PersistentDataPath();
  if (access == Access::Read) return ConfineTo(path, ReadableRoots(), who);
  std::optional<std::string> full = ConfineTo(path, {folder}, who);
  if (full && access == Access::Remove && !engine::asset_paths::IsBelowRoots(*full, {folder})) {
    engine::Debug::LogError(std::string(who) + ": refused the path '" + std::string(path) +
                            "': it is the persistent data folder itself, which is never deleted "
                            "or moved");
    return std::nullopt;
  }
  return full;
}

std::optional<std::string> Confine(std::string_view path, std::string_view who) {
  return Confine(path, Access::Write, who);
}

}  // namespace orvessa::persistent_files
