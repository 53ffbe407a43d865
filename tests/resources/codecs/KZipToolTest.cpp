#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/codecs/CodecError.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/ZipArchive.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/KZipTool.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace codec_test;
using orvessa::Bytes;
using orvessa::CodecError;
using orvessa::KZipTool;

namespace {

Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture's folder is the application's persistent data folder; `shipped_` serves as its
// streaming assets, a readable folder where nothing may be written.
class ZipToolTest : public testing::Test {
 protected:
  ZipToolTest() {
    engine::ApplicationSettings settings;
    settings.persistentDataPath = folder_.Path().string();
    settings.streamingAssetsPath = shipped_.Path().string();
    settings.dataPath = (shipped_.Path() / "data").string();
    engine::Application::Configure(settings);
  }
  ~ZipToolTest() override { engine::Application::Reset(); }

  std::string PathOf(const std::string& name) const { return (folder_.Path() / name).string(); }
  std::string CopyOfFixture(const std::string& name) const {
    std::filesystem::copy_file(FixturePath(name), PathOf(name));
    return PathOf(name);
  }
  // The entries as the engine's own zip reader sees them.
  static std::vector<std::string> EntriesOf(const std::string& path) {
    std::string error;
    const auto archive = engine::ZipArchive::OpenFile(path, error);
    EXPECT_TRUE(archive) << error;
    return archive ? archive->EntryNames() : std::vector<std::string>{};
  }

  testing_support::TempDir folder_;
  testing_support::TempDir shipped_;
  testing_support::TempDir outside_;
  testing_support::LogCapture log_;
};

TEST_F(ZipToolTest, ReadsEntriesOfAnArchivePythonWrote) {
  const std::string path = CopyOfFixture("texts.zip");
  EXPECT_EQ(KZipTool::GetFileContentFromZip(path, "config.txt"), "name=orvessa\nlevel=3\n");
  EXPECT_EQ(KZipTool::GetFileContentFromZip(path, "notes/stored.txt"), "stored as it is: ü");
  EXPECT_EQ(KZipTool::GetFileBytesFromZip(path, "missing.txt"), std::nullopt);
  EXPECT_EQ(KZipTool::GetFileContentFromZip(path, "missing.txt"), std::nullopt);
}

TEST_F(ZipToolTest, MissingArchiveIsCreatedWithOnlyTheMarkerEntry) {
  const std::string path = PathOf("new.zip");
  EXPECT_EQ(KZipTool::GetFileBytesFromZip(path, "config.txt"), std::nullopt);
  EXPECT_EQ(EntriesOf(path), std::vector<std::string>{KZipTool::MarkerEntryName});
  EXPECT_EQ(KZipTool::GetFileContentFromZip(path, KZipTool::MarkerEntryName),
            KZipTool::MarkerEntryText);
}

TEST_F(ZipToolTest, SetZipFileAddsAndReplacesOneEntryAndKeepsTheOthers) {
  const std::string path = CopyOfFixture("texts.zip");
  KZipTool::SetZipFile(path, "state.txt", "first ü");
  KZipTool::SetZipFile(path, "state.txt", "second");
  KZipTool::SetZipFile(path, "empty.txt", "");
  EXPECT_EQ(KZipTool::GetFileContentFromZip(path, "state.txt"), "second");
  EXPECT_EQ(KZipTool::GetFileContentFromZip(path, "empty.txt"), "");
  EXPECT_EQ(KZipTool::GetFileContentFromZip(path, "config.txt"), "name=orvessa\nlevel=3\n");

  std::vector<std::string> entries = EntriesOf(path);
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries,
            (std::vector<std::string>{"config.txt", "empty.txt", "notes/stored.txt", "state.txt"}));
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(ZipToolTest, SetZipFileOnAMissingArchiveKeepsTheMarker) {
  const std::string path = PathOf("settings.zip");
  KZipTool::SetZipFile(path, "a.txt", "alpha");
  std::vector<std::string> entries = EntriesOf(path);
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{KZipTool::MarkerEntryName, "a.txt"}));
}

TEST_F(ZipToolTest, EntryStatingMoreThanTheLimitIsRefused) {
  const std::string path = CopyOfFixture("texts.zip");
  ScopedCodecSettings settings(WithLimit(5));
  EXPECT_THROW(KZipTool::GetFileBytesFromZip(path, "config.txt"), CodecError);
  EXPECT_EQ(log_.Warnings().size(), 1u);
}

TEST_F(ZipToolTest, DamagedEntryOrNotAnArchiveIsAnError) {
  // Flip a byte inside the stored entry's data: its checksum no longer matches.
  const std::string damaged = CopyOfFixture("texts.zip");
  {
    std::string bytes = ReadFixtureText("texts.zip");
    const size_t at = bytes.find("stored as it is");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'S';
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
  }
  EXPECT_THROW(KZipTool::GetFileBytesFromZip(damaged, "notes/stored.txt"), CodecError);

  const std::string notZip = PathOf("notes.zip");
  std::ofstream(notZip) << "plain text, not an archive";
  EXPECT_THROW(KZipTool::GetFileBytesFromZip(notZip, "a.txt"), CodecError);
  EXPECT_THROW(KZipTool::SetZipFile(notZip, "a.txt", "x"), CodecError);
  std::ifstream in(notZip);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "plain text, not an archive");

  EXPECT_THROW(KZipTool::SetZipFile(PathOf("no/such/folder/a.zip"), "a.txt", "x"), CodecError);
  EXPECT_EQ(log_.Warnings().size(), 4u);
}

// Archives are written and created only inside the persistent data folder; an existing one in
// a shipped folder may be read. A refused path raises after one error line and nothing is
// opened, made or changed.
TEST_F(ZipToolTest, ArchivesAreWrittenOnlyInsideThePersistentFolder) {
  const std::string shipped = (shipped_.Path() / "texts.zip").string();
  std::filesystem::copy_file(FixturePath("texts.zip"), shipped);
  const std::string outside = (outside_.Path() / "texts.zip").string();
  std::filesystem::copy_file(FixturePath("texts.zip"), outside);
  EXPECT_EQ(KZipTool::GetFileContentFromZip(shipped, "config.txt"), "name=orvessa\nlevel=3\n");
  EXPECT_TRUE(log_.Errors().empty());

  const std::string missingShipped = (shipped_.Path() / "new.zip").string();
  const std::string missingOutside = (outside_.Path() / "new.zip").string();
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const Case refused[] = {
      {"an entry set in a shipped archive",
       [&] { KZipTool::SetZipFile(shipped, "config.txt", "changed"); }},
      {"an entry set outside", [&] { KZipTool::SetZipFile(outside, "config.txt", "changed"); }},
      {"an archive read outside", [&] { KZipTool::GetFileBytesFromZip(outside, "config.txt"); }},
      {"an archive made in a shipped folder by a read",
       [&] { KZipTool::GetFileContentFromZip(missingShipped, "a.txt"); }},
      {"an archive made outside by opening", [&] { KZipTool::CreateReadZipFile(missingOutside); }},
      {"a relative path leading out", [&] { KZipTool::SetZipFile("../x.zip", "a.txt", "x"); }},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    log_.Clear();
    EXPECT_THROW(c.call(), CodecError);
    EXPECT_EQ(log_.Errors().size(), 1u);
  }
  EXPECT_EQ(ReadFixture("texts.zip"), ReadFileBytes(shipped));
  EXPECT_EQ(ReadFixture("texts.zip"), ReadFileBytes(outside));
  EXPECT_FALSE(std::filesystem::exists(missingShipped));
  EXPECT_FALSE(std::filesystem::exists(missingOutside));

  // A relative path lies below the persistent data folder.
  KZipTool::SetZipFile("state.zip", "a.txt", "alpha");
  EXPECT_EQ(KZipTool::GetFileContentFromZip(PathOf("state.zip"), "a.txt"), "alpha");
}

}  // namespace
