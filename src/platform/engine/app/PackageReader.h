#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetBundle;
class BundleOpenRequest;

// Where a file packed into the application package lies: the package file that holds it and
// the byte offset of its data in that file, for readers that open the package and seek.
struct PackageLocation {
  std::string packagePath;
  int64_t offset = 0;
};

// One expansion archive of the package, as the test hook installs it: `archivePath` is the
// archive file's path as TryGet reports it, `folder` holds the files the archive carries
// (relative to its asset root).
struct PackageExpansionArchive {
  std::string archivePath;
  std::string folder;
};

// The in-package file reader: on a mobile device, a reader of the files packed into the
// application package and its expansion archives, switched on by the start-up sequence.
//
// The headless player has no application package: the reader is disabled and finds nothing
// unless a test installs, with InstallFoldersForTesting, folders standing for the package
// and its expansion archives. Then it answers from those folders: the package's folder is
// asked first, then each archive's folder in the order given.
//
// Paths are relative to the package's asset root. A path that could leave that root (see
// asset_paths::IsSafeRelativePath) is refused with one error line and never reaches the file
// system. Main thread only.
class PackageReader {
 public:
  PackageReader() = delete;

  // Whether the reader is switched on (headless: while test folders are installed).
  static bool IsEnabled();
  // Prepares the reader; the start-up sequence calls it once before asking IsEnabled.
  // Headless: there is no package to open.
  static void Init();
  // The expansion files to read besides the package, main file first, as the expansion-file
  // step hands them over. Headless: recorded only (installed test folders stand for them).
  static void SetExpansionFiles(std::vector<std::string> files);
  static const std::vector<std::string>& ExpansionFiles();
  // The expansion-file step asks for the reader once its files are there. Headless: recorded
  // only, since the reader answers from installed test folders alone.
  static void SwitchOn();
  static bool IsSwitchedOn();
  // Whether the package or one of its expansion archives holds the file.
  static bool Exists(const std::string& relativePath);
  // Whether the package holds the file; `archive` names the expansion archive holding it
  // (its archivePath), empty for the package itself or when not found.
  static bool TryGet(const std::string& relativePath, std::string& archive);
  // The whole file; none when not held (quietly) or unreadable (logged).
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& relativePath);
  // The bundle file opened; nullptr when not held or not a bundle (logged either way).
  static AssetBundle* LoadBundle(const std::string& relativePath);
  // The same on a later frame of the current async queue; the request finishes with no
  // bundle when the file is not held (logged).
  static std::shared_ptr<BundleOpenRequest> LoadBundleAsync(const std::string& relativePath);
  // The file that holds the path and the offset of its data in it (headless: the file in the
  // installed folder, at offset 0); none when not held.
  static std::optional<PackageLocation> Locate(const std::string& relativePath);

  // Test hook: switches the reader on, answering from `packageFolder` (the package's asset
  // root) and then from the expansion archives' folders.
  static void InstallFoldersForTesting(std::string packageFolder,
                                       std::vector<PackageExpansionArchive> archives = {});
  // Switches the reader off again and forgets the folders, the expansion files and the
  // switch request.
  static void UninstallForTesting();
};

}  // namespace engine
