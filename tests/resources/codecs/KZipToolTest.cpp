#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/assets/ZipArchive.h"
#include "resources/codecs/CodecError.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/KZipTool.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace codec_test;
using orvessa::Bytes;
using orvessa::CodecError;
using orvessa::KZipTool;

namespace {

class ZipToolTest : public testing::Test {
 protected:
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

}  // namespace
