#include "platform/engine/app/PackageReader.h"

namespace engine {

bool PackageReader::IsEnabled() {
  return false;
}

std::optional<PackageLocation> PackageReader::Locate(const std::string& /*relativePath*/) {
  return std::nullopt;
}

}  // namespace engine
