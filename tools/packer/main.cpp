// orvessa-pack: builds bundle files from a source folder described by its pack.json.
//
//   orvessa-pack <source-folder> <out-folder> [--platform Windows] [--ext .bytes]
//
// Writes <out>/<platform>/<bundle name><ext> for every bundle and the manifest bundle
// <out>/<platform>/<platform>. The output depends only on the input, so an unchanged source
// gives byte-identical bundles. Formats: docs/formats.md, "Bundles".

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "AtlasPlan.h"
#include "PackPlan.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/BundleFormat.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/core/AsciiText.h"

namespace fs = std::filesystem;
namespace bundle_format = engine::bundle_format;
namespace asset_paths = engine::asset_paths;

namespace {

constexpr const char* kUsage =
    "usage: orvessa-pack <source-folder> <out-folder> [--platform Windows] [--ext .bytes]\n";

// Returns the failing exit code, so a caller can report and leave in one statement.
int Fail(const std::string& message) {
  std::cerr << "orvessa-pack: " << message << '\n';
  return 1;
}

// Each char is converted modulo 256, so the byte pattern survives even where char is signed: -23
// becomes 233.
std::vector<uint8_t> ToBytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// Replaces whatever out held. Binary mode keeps line ends untouched on Windows, and an empty file
// is a success with no bytes.
bool ReadFile(const fs::path& path, std::vector<uint8_t>& out) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return false;
  out.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  return !stream.bad();
}

// A bundle name may hold '/', so the parent folder is made for each archive: "ui/icons.bytes"
// needs a "ui" folder below the platform folder. The result of creating it is dropped because
// WriteTo decides success and supplies the reason.
bool WriteArchive(const engine::ZipWriter& writer, const fs::path& path, std::string& error) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  if (!writer.WriteTo(path.string(), error)) {
    error = "cannot write " + path.string() + ": " + error;
    return false;
  }
  return true;
}

// Fills the archive and its info record side by side, so each asset listed in the info has an
// entry of the same name. Files are added in the plan's sorted order, which keeps the output
// repeatable.
bool WriteBundle(const orvessa::pack::PlannedBundle& planned, const fs::path& source,
                 const fs::path& platformFolder, std::string& error) {
  bundle_format::BundleInfo info;
  info.name = planned.name;
  info.dependencies = planned.dependencies;
  info.scenes = planned.scenes;
  engine::ZipWriter writer;
  for (const std::string& file : planned.files) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(source / file, bytes)) {
      error = "cannot read " + (source / file).string();
      return false;
    }
    // The entry keeps the file's case: loaded objects are named after it.
    const std::string entry = bundle_format::EntryForAsset(file);
    // The key is lower case while the entry is not: "UI/Logo.png" is listed under "ui/logo.png".
    // Two files differing only in case would overwrite each other here, which is why MakePlan
    // refuses them.
    info.assets[engine::ascii::ToLower(file)] = {asset_paths::KindForPath(file), entry};
    writer.Add(entry, std::move(bytes));
  }
  // Generated assets have their content in memory, so nothing is read from the source folder.
  // MakePlan leaves this list empty.
  for (const auto& [path, content] : planned.generated) {
    const std::string entry = bundle_format::EntryForAsset(path);
    info.assets[engine::ascii::ToLower(path)] = {asset_paths::KindForPath(path), entry};
    writer.Add(entry, ToBytes(content));
  }
  // Comes after both loops because the info must list every asset added above.
  writer.Add(bundle_format::kInfoEntry, ToBytes(bundle_format::WriteBundleInfo(info)));
  return WriteArchive(writer, platformFolder / planned.name, error);
}

bool WriteManifest(const std::vector<orvessa::pack::PlannedBundle>& plan,
                   const std::string& platform, const fs::path& platformFolder,
                   std::string& error) {
  bundle_format::DependencyTable table;
  // Each bundle gets a row, even one with an empty dependency list.
  for (const auto& bundle : plan) table[bundle.name] = bundle.dependencies;
  bundle_format::BundleInfo info;
  // The recorded name is lower case but the file below keeps the platform as typed: "Windows" is
  // written as Windows/Windows and named "windows" inside. MakePlan reserves that lower-case name.
  info.name = engine::ascii::ToLower(platform);
  const std::string entry = bundle_format::EntryForAsset("AssetBundleManifest.json");
  info.assets[bundle_format::kManifestAssetPath] = {bundle_format::kManifestKind, entry};
  engine::ZipWriter writer;
  writer.Add(entry, ToBytes(bundle_format::WriteDependencyTable(table)));
  writer.Add(bundle_format::kInfoEntry, ToBytes(bundle_format::WriteBundleInfo(info)));
  return WriteArchive(writer, platformFolder / platform, error);
}

// Arguments are read left to right, so options may stand before, between or after the two folders,
// and a repeated option keeps its last value. Help ends the run at once, before the folders are
// checked.
int Run(int argc, char** argv) {
  orvessa::pack::PackOptions options;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "--platform" || argument == "--ext") {
      // The next argument is taken as the value whatever it looks like; the checks after the loop
      // judge it.
      if (i + 1 >= argc) return Fail(argument + " needs a value\n" + kUsage);
      (argument == "--platform" ? options.platform : options.extension) = argv[++i];
      continue;
    }
    if (argument.starts_with("--")) return Fail("unknown option " + argument + "\n" + kUsage);
    positional.push_back(argument);
  }
  if (positional.size() != 2) return Fail(std::string("expected two folders\n") + kUsage);
  // The platform names both the output folder and the manifest file in it, so it must be a single
  // path component.
  if (options.platform.empty() || !asset_paths::IsCanonicalRelativePath(options.platform) ||
      options.platform.find('/') != std::string::npos) {
    return Fail("the platform '" + options.platform + "' is not a plain folder name");
  }
  // An empty extension is allowed. Otherwise it is tested as the tail of a file name, ".bytes" as
  // "x.bytes", because it only ever appears appended to a bundle name.
  if (!options.extension.empty() &&
      (!options.extension.starts_with('.') ||
       !asset_paths::IsCanonicalRelativePath("x" + options.extension) ||
       options.extension.find('/') != std::string::npos)) {
    return Fail("the extension '" + options.extension + "' must start with '.' and hold no '/'");
  }
  options.source = positional[0];
  const fs::path platformFolder = fs::path(positional[1]) / options.platform;

  std::vector<orvessa::pack::PlannedBundle> plan;
  std::string error;
  // Planning comes before any bundle is written, so an error in pack.json leaves the output folder
  // untouched.
  if (!orvessa::pack::MakePlan(options, plan, error)) return Fail(error);
  if (!orvessa::pack::AddAtlasBundles(options, plan, error)) return Fail(error);
  for (const auto& bundle : plan) {
    if (!WriteBundle(bundle, options.source, platformFolder, error)) return Fail(error);
  }
  // Uses the plan as AddAtlasBundles left it and runs last, so a bundle that fails to write also
  // stops the manifest. Bundles written before such a failure stay on disk.
  if (!WriteManifest(plan, options.platform, platformFolder, error)) return Fail(error);
  std::cout << "orvessa-pack: " << plan.size() << " bundles and the manifest written to "
            << platformFolder.string() << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A failure the steps do not report themselves (a folder that cannot be read, no memory)
  // still ends with a message and the failing exit code.
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
}
