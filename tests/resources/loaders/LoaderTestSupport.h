#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/PlayerFixture.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace loader_test {

// Where a packed bundle folder goes: the copy shipped in the application (its streaming
// assets) or the hot-update copy in the persistent data folder.
enum class BundleRoot { Streaming, Persistent };

// A fresh player (testing_support::PlayerFixture) whose application folders are temp folders,
// with every loader table, the resource module's state and the configuration reset before and
// after each test, so tests share nothing through the process.
class LoaderFixture : public testing_support::PlayerFixture {
 protected:
  LoaderFixture();
  ~LoaderFixture() override;

  // The application's folders.
  std::filesystem::path Streaming() const { return Folder() / "streaming"; }
  std::filesystem::path Persistent() const { return Folder() / "persistent"; }
  std::filesystem::path Root(BundleRoot root) const {
    return root == BundleRoot::Streaming ? Streaming() : Persistent();
  }

  // The platform folder name the resource module uses ("Windows" for the default player).
  static std::string Platform();
  // The configured bundle extension (".bytes" unless the configuration says otherwise).
  static std::string BundleExt();
  // The folder the bundles of `root` live in: <root>/<bundles folder>/<platform>.
  std::filesystem::path BundlesFolder(BundleRoot root) const;

  // Runs the real packer on the folder `source` (holding a pack.json) with the configured
  // bundle extension, writing the bundles and the manifest bundle into BundlesFolder(root).
  // A packer failure fails the test with its output; the answer says whether it succeeded.
  bool PackBundles(const std::filesystem::path& source, BundleRoot root) const;

  // Writes a file (parent folders made), replacing what is there.
  static void WriteFile(const std::filesystem::path& path, const std::string& text);
  // Writes a bundle source folder: pack.json with `packJson` and one small text file per
  // entry of `files` (relative paths), whose content is the path itself.
  static void WriteBundleSource(const std::filesystem::path& source, const std::string& packJson,
                                const std::vector<std::string>& files);

  static void ResetLoaderState();

  // Runs the process as the engine's editor, whose shipped copy is the configuration's
  // "ProductRelPath" below the project folder (here the streaming folder), and resets the
  // loader state for it.
  void ConfigureAsEditor();

  // The live entry `name` below the editor's diagnostics group `category`/`type`, or null.
  // Entry names hold urls, so children are compared by name rather than found by path.
  static engine::SceneObject* DiagnosticsEntry(const std::string& category, const std::string& type,
                                               const std::string& name);
};

}  // namespace loader_test
