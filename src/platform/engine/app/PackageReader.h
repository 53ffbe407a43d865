#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Where a file packed into the application package lies: the package file that holds it and
// the byte offset of its data in that file, for readers that open the package and seek.
struct PackageLocation {
  std::string packagePath;
  int64_t offset = 0;
};

// The in-package file reader: on a mobile device, a reader of the files packed into the
// application package (and its expansion archives), switched on by the start-up sequence.
// The headless player has no application package, so this reader is never enabled and finds
// nothing; a device build answers from its package instead.
class PackageReader {
 public:
  PackageReader() = delete;

  // Whether the reader is switched on. A device build: when its package can be read.
  // Headless: always false.
  static bool IsEnabled();
  // The package file and offset of a file given by its path relative to the package's asset
  // root. A device build: the location when the package holds the file. Headless: always none.
  static std::optional<PackageLocation> Locate(const std::string& relativePath);
};

}  // namespace engine
