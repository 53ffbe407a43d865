/*
 * Prepares a bench's folders and fills the streaming one by running the packer as a shell command.
 * Both packing functions must get the root that ConfigureApplicationFolders got, or the bundles
 * land outside the application's streaming folder.
 */
#include "support/BenchFolders.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>

#include "core/entry/EngineConfigKeys.h"
#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "resources/loaders/KResourceModule.h"

namespace bench_support {

namespace fs = std::filesystem;

fs::path FreshRunFolder(const std::string& bench) {
  fs::path root =
      fs::temp_directory_path() / ("orvessa-" + bench + "-" + std::to_string(::getpid()));
  // Only clears the path: the folder itself is not created here.
  fs::remove_all(root);
  return root;
}

void ConfigureApplicationFolders(const fs::path& root) {
  engine::ApplicationSettings settings;
  settings.dataPath = (root / "data").string();
  settings.streamingAssetsPath = (root / "streaming").string();
  settings.persistentDataPath = (root / "persistent").string();
  settings.temporaryCachePath = (root / "cache").string();
  engine::Application::Configure(settings);
}

bool PackIntoStreaming(const fs::path& source, const fs::path& root) {
  const std::string platform = orvessa::KResourceModule::GetBuildPlatformName();
  const std::string ext =
      orvessa::EngineConfigs::GetConfig(orvessa::engine_config_keys::AssetBundleExt);
  const fs::path out = root / "streaming" / orvessa::KResourceModule::BundlesDirName();
  const std::string command = "'" + std::string(ORVESSA_BUNDLE_PACKER) + "' '" + source.string() +
                              "' '" + out.string() + "' --platform '" + platform + "' --ext '" +
                              ext + "' > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // system() gives a wait status, not an exit code, so a packer killed by a signal also counts as
  // failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PackTemplate(const fs::path& root, const std::string& path, const std::string& text) {
  const fs::path source = root / "source";
  // A stream creates no folders, so for "prefabs/a.prefab" source/prefabs must exist first.
  fs::create_directories((source / path).parent_path());
  std::ofstream(source / path) << text;
  // Replaces any earlier pack.json, so each call packs its own template alone. The temporary
  // stream closes at the end of the statement, before the packer reads the file.
  std::ofstream(source / "pack.json")
      << R"({"bundles": [{"name": ")" << path << R"(", "files": [")" << path << R"("]}]})";
  return PackIntoStreaming(source, root);
}

}  // namespace bench_support
