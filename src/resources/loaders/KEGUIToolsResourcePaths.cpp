/*
 * Resolves relative resource paths to full ones through KResourceModule, each method with its own
 * answer to a miss. GetResPath returns an empty string, while the other two look for the document
 * copy and return the caller's fallback. GetResPathOnPeristent2 also asks the package reader
 * before it falls back.
 */
#include "resources/loaders/KEGUIToolsResourcePaths.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppLogMask.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/PackageReader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

std::string KEGUIToolsResourcePaths::GetResPath(const std::string& relativePath) {
  std::optional<std::string> fullPath =
      KResourceModule::GetResourceFullPath(relativePath, false, false);
  if (fullPath) return std::move(*fullPath);
  // The miss is logged in debug builds only, but the empty result is the same in every build, so
  // callers have to test for it.
  if (engine::Application::IsDebugBuild()) Log::Error("[GetResPath]Error Path: {0}", relativePath);
  return {};
}

std::string KEGUIToolsResourcePaths::GetResPathOnPeristent(const std::string& relativePath,
                                                           const std::string& fallback) {
  std::string fullPath;
  return KResourceModule::TryGetDocumentResourceUrl(relativePath, false, fullPath) ? fullPath
                                                                                   : fallback;
}

std::string KEGUIToolsResourcePaths::GetResPathOnPeristent2(const std::string& relativePath,
                                                            const std::string& fallback,
                                                            int64_t& offset) {
  // Set first, so that every return except the package hit leaves the caller with 0 and not an old
  // value.
  offset = 0;
  std::string fullPath;
  if (KResourceModule::TryGetDocumentResourceUrl(relativePath, false, fullPath)) return fullPath;
  // A path that leaves the resource roots was refused above; the package is not asked.
  if (!KResourceModule::IsUrlInsideRoots(relativePath)) return fallback;

  const bool logs = AppDefine::LogHas(AppLogMask::VideoPlay);
  // With the reader disabled the location stays empty and the fallback below is returned.
  const std::optional<engine::PackageLocation> location =
      engine::PackageReader::IsEnabled() ? engine::PackageReader::Locate(relativePath)
                                         : std::nullopt;
  if (logs) {
    engine::Debug::Log(
        Format("-- GetResPathOnPeristent2: {0}->'{1}'\n", relativePath, location.has_value()));
  }
  if (!location) return fallback;
  // The path returned is that of the package itself, so it is of use only together with the
  // offset: a file located at 4096 yields packagePath and an offset of 4096.
  offset = location->offset;
  if (logs) {
    engine::Debug::Log(Format("-- GetResPathOnPeristent reslut: {0}->'{1}'\n",
                              location->packagePath, location->offset));
  }
  return location->packagePath;
}

}  // namespace orvessa
