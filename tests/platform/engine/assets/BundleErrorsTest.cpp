/*
 * Builds faulty or unusual bundle archives, opens them through AssetBundle and checks both the
 * result and the error lines logged. Bad manifests are table cases, zipped by the external zip
 * tool from a map of files; damaged files, stray entries and asset kinds have tests of their own,
 * some using ZipWriter. Each test prepares its archive before it starts the log capture it counts
 * with, so the counts cover the step under test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "AssetTestFiles.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/ObjectStore.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Valid in itself: it fails when the archive lacks assets/a.txt and opens when that entry is
// there.
const char* const kGoodInfo =
    R"({"name": "broken", "format": 1, "assets": {"a.txt": {"type": "text", "entry": "assets/a.txt"}}})";

// Files of a would-be bundle, zipped by the standard zip tool from a folder holding them.
struct BadBundleCase {
  // Becomes part of the test name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* label;
  std::map<std::string, std::string> files;  // zip entry -> content
  const char* expected;                      // part of the error line that refuses the bundle
  // Lines beyond the first are expected before the refusal, because the test reads the refusal
  // from the last line.
  size_t lines = 1;                          // error lines in all
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; failures then show the label instead of raw bytes.
void PrintTo(const BadBundleCase& item, std::ostream* out) {
  *out << item.label;
}

// googletest constructs a new fixture for each case, so no case sees the files or the store of
// another.
class BundleErrors : public ::testing::TestWithParam<BadBundleCase> {
 protected:
  // Zips the case's files from <temp>/src (entries may climb out of it, "../evil").
  fs::path MakeZip(const std::map<std::string, std::string>& files) {
    // Two levels deep, so that "../evil" lands in src/evil, still within the temporary folder.
    const fs::path source = folder_.Path() / "src" / "inner";
    std::string names;
    for (const auto& [name, content] : files) {
      // Writing the files also creates the folder that Run changes into. The names are passed
      // relative to it, which is how "../evil" gets into the archive under that spelling.
      asset_test::WriteFile(source / name, content);
      names += " '" + name + "'";
    }
    fs::path zip = folder_.Path() / "bundle.zip";
    asset_test::CommandResult zipped =
        asset_test::Run("zip -q -X '" + zip.string() + "'" + names, source);
    // A fatal ASSERT can't be used in a function that returns a value, so a failed zip is recorded
    // and the test goes on.
    EXPECT_EQ(zipped.exitCode, 0) << zipped.output;
    return zip;
  }

  // Declared before the store, so it is destroyed after it and the files outlast the objects.
  testing_support::TempDir folder_;
  ObjectStore store_;
};

TEST_P(BundleErrors, ABadBundleIsRefusedWithOneLineNamingTheFile) {
  const fs::path zip = MakeZip(GetParam().files);
  asset_test::LogCapture log;
  EXPECT_EQ(AssetBundle::LoadFromFile(zip.string()), nullptr);
  // Fatal, because back() on an empty list would be undefined.
  ASSERT_EQ(log.Errors().size(), GetParam().lines);
  const std::string refusal = log.Errors().back();
  EXPECT_NE(refusal.find(zip.string()), std::string::npos) << refusal;
  EXPECT_NE(refusal.find(GetParam().expected), std::string::npos) << refusal;
  // A refused bundle must not stay behind in the list of loaded ones.
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Each case breaks one thing and keeps the rest valid, so the expected text points at that fault.
// NoFormat, for instance, still has its name and assets, and MissingEntry has a good manifest but
// no assets/a.txt beside it.
INSTANTIATE_TEST_SUITE_P(
    BundleCases, BundleErrors,
    ::testing::Values(
        BadBundleCase{"NoInfo", {{"assets/a.txt", "a"}}, "no bundle.json"},
        BadBundleCase{"NotJson", {{"bundle.json", "{name: broken"}}, "not valid JSON"},
        BadBundleCase{"NotAnObject", {{"bundle.json", "[1, 2]"}}, "not a JSON object"},
        BadBundleCase{"NoFormat", {{"bundle.json", R"({"name": "x", "assets": {}})"}}, "format"},
        BadBundleCase{"LaterFormat",
                      {{"bundle.json", R"({"name": "x", "format": 2, "assets": {}})"}},
                      "unsupported format 2"},
        BadBundleCase{"NoName", {{"bundle.json", R"({"format": 1, "assets": {}})"}}, "name"},
        BadBundleCase{"NoAssets", {{"bundle.json", R"({"name": "x", "format": 1})"}}, "assets"},
        BadBundleCase{
            "AssetWithoutEntry",
            {{"bundle.json", R"({"name": "x", "format": 1, "assets": {"a": {"type": "text"}}})"}},
            "\"entry\""},
        BadBundleCase{"MissingEntry", {{"bundle.json", kGoodInfo}}, "does not hold"},
        BadBundleCase{
            "EntryLeavingTheArchive",
            {{"bundle.json",
              R"({"name": "x", "format": 1, "assets": {"evil": {"type": "text", "entry": "../evil"}}})"},
             {"../evil", "gotcha"}},
            "unsafe entry",
            2}),  // the archive also logs the entry it leaves out
    [](const ::testing::TestParamInfo<BadBundleCase>& item) {
      return std::string(item.param.label);
    });

// For tests that build their own archives and so don't fit the table of cases.
class BundleFiles : public ::testing::Test {
 protected:
  testing_support::TempDir folder_;
  ObjectStore store_;
};

TEST_F(BundleFiles, MissingNonZipAndTruncatedFilesAreRefused) {
  const fs::path notZip = folder_.Path() / "notes.txt";
  asset_test::WriteFile(notZip,
                        std::string("just some text, long enough to look for a zip header"));
  std::vector<uint8_t> bundle;
  {
    ZipWriter writer;
    writer.Add("bundle.json", std::vector<uint8_t>(kGoodInfo, kGoodInfo + std::strlen(kGoodInfo)));
    writer.Add("assets/a.txt", std::vector<uint8_t>(4000, 'a'));
    std::string error;
    ASSERT_TRUE(writer.WriteTo((folder_.Path() / "whole").string(), error)) << error;
    bundle = asset_test::ReadFile(folder_.Path() / "whole");
  }
  // A zip keeps its central directory at the end, so the first half of the file has local entries
  // but no directory to find them by.
  const fs::path truncated = folder_.Path() / "truncated";
  asset_test::WriteFile(
      truncated, std::vector<uint8_t>(bundle.begin(), bundle.begin() + static_cast<std::ptrdiff_t>(
                                                                           bundle.size() / 2)));

  struct Case {
    fs::path file;
    const char* expected;
  };
  for (const Case& item :
       {Case{folder_.Path() / "absent", "file not found"}, Case{notZip, "not a zip archive"},
        Case{truncated, "not a zip archive"}}) {
    // A new capture on each pass, so one line is expected per file rather than a running total.
    asset_test::LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromFile(item.file.string()), nullptr) << item.file;
    ASSERT_EQ(log.Errors().size(), 1u) << item.file;
    EXPECT_NE(log.Errors()[0].find(item.file.string()), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find(item.expected), std::string::npos) << log.Errors()[0];
  }
  // Bytes in memory have no path to name, so the count alone is checked: one line for the empty
  // input and one for the truncated one.
  asset_test::LogCapture log;
  EXPECT_EQ(AssetBundle::LoadFromMemory({}), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromMemory(asset_test::ReadFile(truncated)), nullptr);
  EXPECT_EQ(log.Errors().size(), 2u);
}

// Unlike the EntryLeavingTheArchive case, the manifest here doesn't refer to the unsafe entry.
// Leaving it out costs one error line, and the listed asset still loads.
TEST_F(BundleFiles, AnUnsafeEntryBesideTheAssetsIsLeftOutAndTheBundleStillOpens) {
  const fs::path inner = folder_.Path() / "src";
  asset_test::WriteFile(inner / "bundle.json", std::string(kGoodInfo));
  asset_test::WriteFile(inner / "assets/a.txt", std::string("fine"));
  // Placed one level above the folder zip runs in, where "../evil" resolves to it.
  asset_test::WriteFile(folder_.Path() / "evil", std::string("gotcha"));
  const fs::path zip = folder_.Path() / "bundle.zip";
  ASSERT_EQ(asset_test::Run("zip -q '" + zip.string() + "' bundle.json assets/a.txt ../evil", inner)
                .exitCode,
            0);

  asset_test::LogCapture log;
  AssetBundle* bundle = AssetBundle::LoadFromFile(zip.string());
  ASSERT_NE(bundle, nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("'../evil' refused"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find(zip.string()), std::string::npos) << log.Errors()[0];
  EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"a.txt"});
  // The asset is listed as "a.txt" and also found without its extension.
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("a")->GetText(), "fine");
}

// The kind is not checked on opening: the bundle loads, and the refusal comes when the asset is
// asked for.
TEST_F(BundleFiles, AnUnknownKindIsRefusedNamingTheBundleAndTheAsset) {
  const char* info =
      R"({"name": "odd", "format": 1, "assets": {"x.thing": {"type": "nosuchkind", "entry": "x"}}})";
  ZipWriter writer;
  writer.Add("bundle.json", std::vector<uint8_t>(info, info + std::strlen(info)));
  writer.Add("x", {1, 2, 3});
  std::string error;
  ASSERT_TRUE(writer.WriteTo((folder_.Path() / "odd").string(), error)) << error;
  AssetBundle* bundle = AssetBundle::LoadFromFile((folder_.Path() / "odd").string());
  ASSERT_NE(bundle, nullptr);

  // Started after the bundle is open, so the single line must come from loading the asset.
  asset_test::LogCapture log;
  EXPECT_EQ(bundle->LoadAsset("x.thing"), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("'nosuchkind'"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("bundle 'odd'"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("'x.thing'"), std::string::npos) << log.Errors()[0];
}

TEST_F(BundleFiles, AKindRegisteredByAnotherModuleLoadsThroughTheBundle) {
  static const char* const kKind = "test-note";
  // Registrations outlive a test, and a taken kind is refused, so a repeated run in the same
  // process would fail without this check.
  if (!AssetKinds::IsRegistered(kKind)) {
    ASSERT_TRUE(AssetKinds::Register(kKind, [](const AssetSource& source) -> Object* {
      // The added "!" shows in the loaded name that this loader made the object.
      return ObjectStore::Current()->Create<TextAsset>(source.Name() + "!", source.Bytes());
    }));
  }
  asset_test::LogCapture log;
  // Both a kind added here and the built-in "text" refuse a second loader, with one error line
  // each. The load further down also shows that the null-returning loader did not replace the
  // first.
  EXPECT_FALSE(AssetKinds::Register(kKind, [](const AssetSource&) -> Object* { return nullptr; }));
  EXPECT_FALSE(AssetKinds::Register("text", [](const AssetSource&) -> Object* { return nullptr; }));
  EXPECT_EQ(log.Errors().size(), 2u);

  const char* info =
      R"({"name": "notes", "format": 1, "assets": {"n/hello.note": {"type": "test-note", "entry": "assets/n/Hello.note"}}})";
  ZipWriter writer;
  writer.Add("bundle.json", std::vector<uint8_t>(info, info + std::strlen(info)));
  writer.Add("assets/n/Hello.note", {'h', 'i'});
  std::string error;
  ASSERT_TRUE(writer.WriteTo((folder_.Path() / "notes").string(), error)) << error;
  AssetBundle* bundle = AssetBundle::LoadFromFile((folder_.Path() / "notes").string());
  ASSERT_NE(bundle, nullptr);
  // Found by "hello", the last part of the key "n/hello.note" without its extension. The name
  // keeps the capital of the entry "assets/n/Hello.note", so the loader turns "Hello" into
  // "Hello!".
  auto* note = bundle->LoadAsset<TextAsset>("hello");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetName(), "Hello!");
  EXPECT_EQ(note->GetText(), "hi");
}

}  // namespace
