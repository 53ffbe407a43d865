#include "core/helper/PathConfinement.h"

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"

namespace orvessa::persistent_files {

namespace {

bool IsFullPath(std::string_view path) {
  return !path.empty() && path.front() == '/';
}

// The path as the file system will see it: a full path as given, a relative one joined to the
// persistent data folder; none (with an error line) when the path's form is refused.
std::optional<std::string> Resolve(std::string_view path, std::string_view who) {
  if (!IsFullPath(path)) {
    if (!engine::asset_paths::CheckRelativePath(path, who)) return std::nullopt;
    return Join(path);
  }
  // Backslashes and drive letters have no meaning in a full path here; a path holding them
  // was made for another system and is refused rather than guessed at.
  if (path.find_first_of("\\:") != std::string_view::npos) {
    engine::Debug::LogError(std::string(who) + ": refused the path '" + std::string(path) +
                            "': it holds '\\' or ':'");
    return std::nullopt;
  }
  return std::string(path);
}

}  // namespace

std::optional<std::string> ConfineTo(std::string_view path, const std::vector<std::string>& roots,
                                     std::string_view who) {
  if (engine::Application::PersistentDataPath().empty()) {
    engine::Debug::LogError(std::string(who) + ": there is no persistent data folder to use");
    return std::nullopt;
  }
  std::optional<std::string> full = Resolve(path, who);
  if (!full || !engine::asset_paths::CheckInsideRoots(*full, roots, who)) return std::nullopt;
  return full;
}

std::string Join(std::string_view relativePath) {
  std::string folder = engine::Application::PersistentDataPath();
  if (relativePath.empty()) return folder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + std::string(relativePath);
}

std::optional<std::string> Confine(std::string_view path, const std::vector<std::string>& moreRoots,
                                   std::string_view who) {
  std::vector<std::string> roots = {engine::Application::PersistentDataPath()};
  roots.insert(roots.end(), moreRoots.begin(), moreRoots.end());
  return ConfineTo(path, roots, who);
}

}  // namespace orvessa::persistent_files
