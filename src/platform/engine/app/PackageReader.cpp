/*
 * Answers package lookups from folders kept in one process-wide state without a lock. The queries
 * that take a path go through Find, which checks the path and picks the first folder that has the
 * file; the callers then read it, open it as a bundle or report its place.
 * InstallFoldersForTesting has to come first, since until then Find holds nothing.
 */
#include "platform/engine/app/PackageReader.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/AssetRequest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Only enabled, package and archives affect lookups; expansionFiles and switchedOn are stored and
// handed back.
struct InstalledFolders {
  bool enabled = false;
  std::string package;
  std::vector<PackageExpansionArchive> archives;
  std::vector<std::string> expansionFiles;
  bool switchedOn = false;
};

InstalledFolders& Installed() {
  static InstalledFolders installed;
  return installed;
}

// Where a held file lies: the file on disk and the archive that holds it (empty for the
// package itself).
struct HeldFile {
  std::string file;
  std::string archive;
};

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The held file of a path. The path is checked before any folder is asked; `who` names the
// operation in the refusal line.
std::optional<HeldFile> Find(const std::string& relativePath, const char* who) {
  const InstalledFolders& installed = Installed();
  // Asked before the path check, so a disabled reader gives no refusal line even for a bad path.
  if (!installed.enabled) return std::nullopt;
  if (!asset_paths::CheckRelativePath(relativePath, who)) return std::nullopt;
  const fs::path package = fs::path(installed.package) / relativePath;
  // The first hit wins: a file present in both the package and an archive is reported from the
  // package, with an empty archive path.
  if (IsFile(package)) return HeldFile{package.string(), {}};
  for (const PackageExpansionArchive& archive : installed.archives) {
    const fs::path file = fs::path(archive.folder) / relativePath;
    if (IsFile(file)) return HeldFile{file.string(), archive.archivePath};
  }
  return std::nullopt;
}

}  // namespace

bool PackageReader::IsEnabled() {
  return Installed().enabled;
}

void PackageReader::Init() {}

void PackageReader::SetExpansionFiles(std::vector<std::string> files) {
  Installed().expansionFiles = std::move(files);
}

// The reference is to the live state, so a later SetExpansionFiles or UninstallForTesting changes
// what it shows.
const std::vector<std::string>& PackageReader::ExpansionFiles() {
  return Installed().expansionFiles;
}

void PackageReader::SwitchOn() {
  Installed().switchedOn = true;
}

bool PackageReader::IsSwitchedOn() {
  return Installed().switchedOn;
}

bool PackageReader::Exists(const std::string& relativePath) {
  return Find(relativePath, "PackageReader.Exists").has_value();
}

bool PackageReader::TryGet(const std::string& relativePath, std::string& archive) {
  archive.clear();
  const std::optional<HeldFile> held = Find(relativePath, "PackageReader.TryGet");
  if (!held) return false;
  archive = held->archive;
  return true;
}

std::optional<std::vector<uint8_t>> PackageReader::ReadAllBytes(const std::string& relativePath) {
  const std::optional<HeldFile> held = Find(relativePath, "PackageReader.ReadAllBytes");
  if (!held) return std::nullopt;
  // Opening at the end makes tellg give the file's length; seekg then goes back to the start for
  // the read.
  std::ifstream in(fs::path(held->file), std::ios::binary | std::ios::ate);
  const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  std::vector<uint8_t> bytes(length > 0 ? static_cast<size_t>(length) : 0);
  in.seekg(0);
  // A failed open gives length -1 and stops here before any read. An empty file gives length 0,
  // the read of no bytes succeeds, and the result is an empty vector, not nullopt.
  if (length < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), length)) {
    Debug::LogError("PackageReader.ReadAllBytes: cannot read '" + relativePath + "'");
    return std::nullopt;
  }
  return bytes;
}

AssetBundle* PackageReader::LoadBundle(const std::string& relativePath) {
  const std::optional<HeldFile> held = Find(relativePath, "PackageReader.LoadBundle");
  if (!held) {
    Debug::LogError("PackageReader.LoadBundle: the package holds no '" + relativePath + "'");
    return nullptr;
  }
  return AssetBundle::LoadFromFile(held->file);
}

std::shared_ptr<BundleOpenRequest> PackageReader::LoadBundleAsync(const std::string& relativePath) {
  const std::optional<HeldFile> held = Find(relativePath, "PackageReader.LoadBundleAsync");
  if (held) return AssetBundle::LoadFromFileAsync(held->file);
  Debug::LogError("PackageReader.LoadBundleAsync: the package holds no '" + relativePath + "'");
  auto request = std::make_shared<BundleOpenRequest>();
  // Even a lookup that failed finishes through the queue, so callers can wait on the request in
  // the same way as on a real load.
  RunOnLaterFrame(request, [] {});
  return request;
}

std::optional<PackageLocation> PackageReader::Locate(const std::string& relativePath) {
  const std::optional<HeldFile> held = Find(relativePath, "PackageReader.Locate");
  if (!held) return std::nullopt;
  return PackageLocation{held->file, 0};
}

void PackageReader::InstallFoldersForTesting(std::string packageFolder,
                                             std::vector<PackageExpansionArchive> archives) {
  // Replaces the folders of an earlier install but keeps the recorded expansion files and switch
  // request.
  InstalledFolders& installed = Installed();
  installed.enabled = true;
  installed.package = std::move(packageFolder);
  installed.archives = std::move(archives);
}

void PackageReader::UninstallForTesting() {
  Installed() = InstalledFolders{};
}

}  // namespace engine
