/*
 * Runs the packer on small source trees and reads the written bundles back through the engine's
 * own archive and parsing code. A test writes a pack.json and its files under one temporary
 * folder, packs them into a sibling folder, then checks the exit code before it opens a bundle.
 * The successful runs pin down file selection, lower-casing, asset kinds, dependency lists and
 * repeatable output. The failing runs come from a table of bad sources plus a list of bad
 * arguments, and expect exit code 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AssetTestFiles.h"
#include "platform/engine/assets/BundleFormat.h"
#include "platform/engine/assets/ZipArchive.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Packer : public ::testing::Test {
 protected:
  // Gives each file its own text, so "a/1.txt" holds "data of a/1.txt". A .png or .wav written
  // this way is no real picture or sound, so tests built on it show that packing such a file into
  // a bundle does not depend on its content.
  void WriteSource(const std::string& packJson, const std::vector<std::string>& files) {
    asset_test::WriteFile(source_ / "pack.json", packJson);
    for (const std::string& file : files) asset_test::WriteFile(source_ / file, "data of " + file);
  }

  // The bundle.json of a written bundle; fails the test when it cannot be read.
  bundle_format::BundleInfo ReadInfo(const fs::path& bundle) {
    // The checks are chained with &&, so a bundle that does not open is not read, and error holds
    // the message of the step that failed. The failure is not fatal to the test: the caller still
    // gets an info, possibly empty, and a later assets.at() on a missing path throws.
    std::string error;
    auto archive = ZipArchive::OpenFile(bundle.string(), error);
    bundle_format::BundleInfo info;
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(archive && archive->ReadEntry("bundle.json", bytes, error) &&
                bundle_format::ParseBundleInfo(bytes, info, error))
        << bundle << ": " << error;
    return info;
  }

  // Keeps the iteration order of info.assets. The expected lists are compared element by element,
  // so they have to be written in that order, which is alphabetical here.
  std::vector<std::string> AssetPaths(const bundle_format::BundleInfo& info) {
    std::vector<std::string> paths;
    for (const auto& [path, asset] : info.assets) paths.push_back(path);
    return paths;
  }

  // Has to stay above the two paths: members are initialized in declaration order, and both are
  // built from this folder.
  testing_support::TempDir folder_;
  fs::path source_ = folder_.Path() / "src";
  fs::path out_ = folder_.Path() / "out";
};

TEST_F(Packer, PatternsPickTheFilesOfEachBundle) {
  WriteSource(R"({"bundles": [
      {"name": "UI/Login", "files": ["ui/login/*.png", "ui/login/Title.txt"]},
      {"name": "deep", "files": ["deep/**"]},
      {"name": "configs", "files": ["**/*.json"]},
      {"name": "top", "files": ["*.lua"]}]})",
              {"ui/login/Bg.png", "ui/login/Title.txt", "ui/login/Other.txt",
               "ui/login/sub/Deep.png", "deep/a/b/c.bytes", "deep/d.wav", "deep/.gitkeep",
               "x/y/Table.json", "Config.json", "Init.lua", "more/Skipped.lua"});
  // The extension is passed in upper case on purpose: the files are looked up below as ".k", since
  // bundle names are lowered together with their extension.
  asset_test::CommandResult result = asset_test::Pack(source_, out_, "--platform Android --ext .K");
  ASSERT_EQ(result.exitCode, 0) << result.output;

  const fs::path platform = out_ / "Android";
  EXPECT_EQ(AssetPaths(ReadInfo(platform / "ui/login.k")),
            (std::vector<std::string>{"ui/login/bg.png", "ui/login/title.txt"}));
  EXPECT_EQ(AssetPaths(ReadInfo(platform / "deep.k")),
            (std::vector<std::string>{"deep/a/b/c.bytes", "deep/d.wav"}));
  EXPECT_EQ(AssetPaths(ReadInfo(platform / "configs.k")),
            (std::vector<std::string>{"config.json", "x/y/table.json"}));
  EXPECT_EQ(AssetPaths(ReadInfo(platform / "top.k")), std::vector<std::string>{"init.lua"});

  bundle_format::BundleInfo login = ReadInfo(platform / "ui/login.k");
  // The bundle name and the asset paths are lower case, while the entry inside the archive keeps
  // the spelling of the source file, so "ui/login/bg.png" leads to "assets/ui/login/Bg.png". Code
  // that reads an asset has to go through the entry field and not rebuild it from the path.
  EXPECT_EQ(login.name, "ui/login.k");
  EXPECT_EQ(login.assets.at("ui/login/bg.png").kind, "texture");
  EXPECT_EQ(login.assets.at("ui/login/bg.png").entry, "assets/ui/login/Bg.png");
  // The manifest bundle carries the platform's name and does not get the --ext extension.
  EXPECT_TRUE(fs::exists(platform / "Android"));
}

TEST_F(Packer, KindsComeFromTheExtensionTableAndTheManifestListsDependencies) {
  // "world" names its dependency as "UI" while the bundle is declared as "ui". The match ignores
  // case, and the name read back below is the lower-case one, in the order the source listed it.
  WriteSource(R"({"bundles": [
      {"name": "base", "files": ["base/**"]},
      {"name": "ui", "files": ["ui/**"], "dependencies": ["base"]},
      {"name": "world", "files": ["world/**"], "dependencies": ["UI", "base"], "scenes": true}]})",
              {"base/Panel.prefab.json", "base/Walk.anim.json", "base/Hero.controller.json",
               "base/Grey.mat", "ui/Icon.sprite.json", "ui/Login.atlas.json", "ui/Main.font.json",
               "world/Map.scene.json"});
  asset_test::CommandResult result = asset_test::Pack(source_, out_);
  ASSERT_EQ(result.exitCode, 0) << result.output;

  const bundle_format::BundleInfo base = ReadInfo(out_ / "Windows/base");
  std::map<std::string, std::string> kinds;
  // The double extension decides the kind: "Panel.prefab.json" becomes a template and
  // "Walk.anim.json" an animation, although both end in .json.
  for (const auto& [path, asset] : base.assets) kinds[path] = asset.kind;
  EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"base/grey.mat", "material"},
                                                       {"base/hero.controller.json", "animator"},
                                                       {"base/panel.prefab.json", "template"},
                                                       {"base/walk.anim.json", "animation"}}));
  const bundle_format::BundleInfo world = ReadInfo(out_ / "Windows/world");
  EXPECT_TRUE(world.scenes);
  EXPECT_EQ(world.dependencies, (std::vector<std::string>{"ui", "base"}));
  EXPECT_EQ(world.assets.at("world/map.scene.json").kind, "scene");

  // Without --platform the output goes to "Windows", so the manifest is the file Windows/Windows.
  // Its recorded name is lower case like that of the other bundles.
  const bundle_format::BundleInfo manifest = ReadInfo(out_ / "Windows/Windows");
  EXPECT_EQ(manifest.name, "windows");
  // Fatal, because the at() calls that follow would throw on a missing entry.
  ASSERT_EQ(manifest.assets.count("assetbundlemanifest"), 1u);
  EXPECT_EQ(manifest.assets.at("assetbundlemanifest").kind, "manifest");
  std::string error;
  auto archive = ZipArchive::OpenFile((out_ / "Windows/Windows").string(), error);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(archive->ReadEntry(manifest.assets.at("assetbundlemanifest").entry, bytes, error));
  bundle_format::DependencyTable table;
  ASSERT_TRUE(bundle_format::ParseDependencyTable(bytes, table, error)) << error;
  // "base" depends on nothing but is still listed, with an empty list, so the table names every
  // packed bundle.
  EXPECT_EQ(table, (bundle_format::DependencyTable{
                       {"base", {}}, {"ui", {"base"}}, {"world", {"ui", "base"}}}));
}

TEST_F(Packer, PackingTheSameSourceTwiceGivesTheSameBytes) {
  // Uses nested files, two bundles and a dependency, so that the order of files, of bundles and of
  // manifest rows can each show up as a difference in the bytes.
  WriteSource(R"({"bundles": [{"name": "a", "files": ["a/**"]}, {"name": "b", "files": ["b/*"],
      "dependencies": ["a"]}]})",
              {"a/1.txt", "a/2/3.txt", "b/x.json"});
  ASSERT_EQ(asset_test::Pack(source_, folder_.Path() / "first").exitCode, 0);
  ASSERT_EQ(asset_test::Pack(source_, folder_.Path() / "second").exitCode, 0);
  for (const char* file : {"Windows/a", "Windows/b", "Windows/Windows"}) {
    const std::vector<uint8_t> first = asset_test::ReadFile(folder_.Path() / "first" / file);
    // Two empty results would compare equal, so the content is checked before the comparison.
    EXPECT_FALSE(first.empty()) << file;
    EXPECT_EQ(first, asset_test::ReadFile(folder_.Path() / "second" / file)) << file;
  }
}

// One bad source and the text its error message has to contain. The files are written with a dummy
// content, so a case can depend on their names but not on valid data.
struct PackErrorCase {
  const char* label;
  const char* packJson;  // nullptr: no pack.json at all
  std::vector<std::string> files;
  const char* expected;  // part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PackErrorCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PackErrorCase& item, std::ostream* out) {
  *out << item.label;
}

// Packer brings the folders and is itself the Test base; the parameter interface only adds
// GetParam().
class PackerErrors : public Packer, public ::testing::WithParamInterface<PackErrorCase> {};

TEST_P(PackerErrors, ABadSourceStopsWithAMessageAndExitCodeOne) {
  const PackErrorCase& item = GetParam();
  // The content "x" matters to AtlasPictureThatIsNoPng, which needs a .png file that is no PNG.
  for (const std::string& file : item.files)
    asset_test::WriteFile(source_ / file, std::string("x"));
  if (item.packJson) asset_test::WriteFile(source_ / "pack.json", std::string(item.packJson));
  // Makes sure the source folder exists even for a case that writes nothing, so the packer
  // complains about the content and not about a missing folder. It does nothing when the folder is
  // already there.
  fs::create_directories(source_);
  asset_test::CommandResult result = asset_test::Pack(source_, out_);
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find(item.expected), std::string::npos) << result.output;
  // The manifest must not exist after a failed run, so a stopped pack cannot be taken for a
  // finished one.
  EXPECT_FALSE(fs::exists(out_ / "Windows/Windows"));
}

INSTANTIATE_TEST_SUITE_P(
    PackerCases, PackerErrors,
    ::testing::Values(
        PackErrorCase{"NoPackFile", nullptr, {"a/1.txt"}, "no pack.json"},
        PackErrorCase{"NotJson", "{bundles", {}, "\"bundles\" list"},
        PackErrorCase{"NoMatch",
                      R"({"bundles": [{"name": "a", "files": ["a/*.png"]}]})",
                      {"a/1.txt"},
                      "'a/*.png' matches no file"},
        PackErrorCase{"UnknownDependency",
                      R"({"bundles": [{"name": "a", "files": ["a/**"], "dependencies": ["zz"]}]})",
                      {"a/1.txt"},
                      "'zz', which names no bundle"},
        PackErrorCase{"Cycle",
                      R"({"bundles": [
            {"name": "a", "files": ["a/**"], "dependencies": ["b"]},
            {"name": "b", "files": ["b/**"], "dependencies": ["c"]},
            {"name": "c", "files": ["c/**"], "dependencies": ["a"]}]})",
                      {"a/1.txt", "b/1.txt", "c/1.txt"},
                      "dependency cycle: a -> b -> c -> a"},
        PackErrorCase{"SelfDependency",
                      R"({"bundles": [{"name": "a", "files": ["a/**"], "dependencies": ["a"]}]})",
                      {"a/1.txt"},
                      "dependency cycle: a -> a"},
        PackErrorCase{"UnsupportedPattern",
                      R"({"bundles": [{"name": "a", "files": ["a/*/x.txt"]}]})",
                      {"a/b/x.txt"},
                      "not a supported form"},
        PackErrorCase{"PatternLeavingTheSource",
                      R"({"bundles": [{"name": "a", "files": ["../**"]}]})",
                      {"a/1.txt"},
                      "not a supported form"},
        PackErrorCase{"FileInTwoBundles",
                      R"({"bundles": [{"name": "a", "files": ["a/**"]},
            {"name": "b", "files": ["a/1.txt"]}]})",
                      {"a/1.txt"},
                      "claimed by the bundles 'a' and 'b'"},
        PackErrorCase{"SameNameTwice",
                      R"({"bundles": [{"name": "a", "files": ["a/1.txt"]},
            {"name": "A", "files": ["a/2.txt"]}]})",
                      {"a/1.txt", "a/2.txt"},
                      "two bundles are named 'a'"},
        PackErrorCase{"ManifestName",
                      R"({"bundles": [{"name": "windows", "files": ["a/**"]}]})",
                      {"a/1.txt"},
                      "name of the manifest bundle"},
        PackErrorCase{"BadBundleName",
                      R"({"bundles": [{"name": "../up", "files": ["a/**"]}]})",
                      {"a/1.txt"},
                      "is not a relative path"},
        PackErrorCase{
            "MissingFiles", R"({"bundles": [{"name": "a"}]})", {"a/1.txt"}, "lists no files"},
        PackErrorCase{"AtlasTagWithASeparator",
                      R"({"bundles": [], "atlases": [{"tag": "a/b", "pictures": "p"}]})",
                      {"p/1.png"},
                      "the atlas tag 'a/b' cannot name a file"},
        PackErrorCase{"AtlasPictureThatIsNoPng",
                      R"({"bundles": [], "atlases": [{"tag": "A", "pictures": "p"}]})",
                      {"p/1.png"},
                      "atlas 'A': the picture 'p/1.png' is not a PNG file"},
        PackErrorCase{"AtlasFolderWithoutPictures",
                      R"({"bundles": [], "atlases": [{"tag": "A", "pictures": "p"}]})",
                      {"p/1.txt"},
                      "the picture folder 'p' holds no .png file"},
        PackErrorCase{"AtlasWithoutTag",
                      R"({"bundles": [], "atlases": [{"pictures": "p"}]})",
                      {"p/1.txt"},
                      "an atlas needs a \"tag\" text"},
        PackErrorCase{"CaseTwins",
                      R"({"bundles": [{"name": "a", "files": ["a/**"]}]})",
                      {"a/Icon.png", "a/icon.png"},
                      "differ only in case"}),
    [](const ::testing::TestParamInfo<PackErrorCase>& param) {
      // The label becomes part of the test name, so it has to be unique in the table and made of
      // letters and digits.
      return std::string(param.param.label);
    });

TEST_F(Packer, ABadCommandLineIsRefused) {
  // The source itself is valid, so exit code 1 has to come from the arguments.
  WriteSource(R"({"bundles": [{"name": "a", "files": ["a/**"]}]})", {"a/1.txt"});
  // In order: an option without its value, an unknown option, a platform that would leave the
  // output folder, an extension without its leading dot (".K" is accepted above), and a stray
  // word.
  for (const char* arguments :
       {"--platform", "--colour blue", "--platform ../x", "--ext k", "extra"}) {
    asset_test::CommandResult result = asset_test::Pack(source_, out_, arguments);
    EXPECT_EQ(result.exitCode, 1) << arguments << ": " << result.output;
  }
}

}  // namespace
