#include "resources/update/PersistentFiles.h"

#include <string>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"

namespace orvessa::persistent_files {

namespace {

bool IsFullPath(std::string_view path) {
  return !path.empty() && path.front() == '/';
}

}  // namespace

std::string Join(std::string_view relativePath) {
  std::string folder = engine::Application::PersistentDataPath();
  if (relativePath.empty()) return folder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + std::string(relativePath);
}

std::optional<std::string> Confine(std::string_view path, std::string_view who) {
  return Confine(path, {}, who);
}

std::optional<std::string> Confine(std::string_view path, const std::vector<std::string>& moreRoots,
                                   std::string_view who) {
  const std::string folder = engine::Application::PersistentDataPath();
  if (folder.empty()) {
    engine::Debug::LogError(std::string(who) + ": there is no persistent data folder to use");
    return std::nullopt;
  }
  std::string full;
  if (IsFullPath(path)) {
    // Backslashes and drive letters have no meaning in a full path here; a path holding them
    // was made for another system and is refused rather than guessed at.
    if (path.find_first_of("\\:") != std::string_view::npos) {
      engine::Debug::LogError(std::string(who) + ": refused the path '" + std::string(path) +
                              "': it holds '\\' or ':'");
      return std::nullopt;
    }
    full = std::string(path);
  } else {
    if (!engine::asset_paths::CheckRelativePath(path, who)) return std::nullopt;
    full = Join(path);
  }
  std::vector<std::string> roots = {folder};
  roots.insert(roots.end(), moreRoots.begin(), moreRoots.end());
  if (!engine::asset_paths::CheckInsideRoots(full, roots, who)) return std::nullopt;
  return full;
}

}  // namespace orvessa::persistent_files
