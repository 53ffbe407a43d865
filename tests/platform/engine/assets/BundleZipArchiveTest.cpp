/*
 * Writes archives with ZipWriter, reads them back with ZipArchive, and checks the path rules that
 * give an asset its kind and names. Some tests patch the bytes of a written archive at fixed
 * offsets of the ZIP headers and expect the read to fail with an error and no data. Files go into
 * a temporary folder owned by the fixture.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <map>
#include <string>

#include "AssetTestFiles.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/ZipArchive.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// On Linux ru_maxrss is in kilobytes and is the highest value so far. It does not fall when memory
// is freed, so a brief large allocation still shows up afterwards.
long PeakMemoryKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class BundleZipArchive : public ::testing::Test {
 protected:
  // Failures are reported with EXPECT because GoogleTest's ASSERT macros return without a value
  // and cannot be used in a function that returns one. The map hands the entries over in sorted
  // order.
  fs::path Write(const std::string& name, const std::map<std::string, std::string>& entries) {
    ZipWriter writer;
    for (const auto& [entry, content] : entries) EXPECT_TRUE(writer.Add(entry, Bytes(content)));
    std::string error;
    EXPECT_TRUE(writer.WriteTo((folder_.Path() / name).string(), error)) << error;
    return folder_.Path() / name;
  }
  testing_support::TempDir folder_;
};

TEST_F(BundleZipArchive, WrittenEntriesReadBackFromFileAndFromMemory) {
  const std::string big(100000, 'z');
  // The entries span a folder, a plain file and a large file that compresses well.
  const fs::path file = Write("a.zip", {{"b/two.txt", "second"}, {"a.txt", "first"}, {"big", big}});
  // The standard tool reads what the writer wrote.
  asset_test::CommandResult listed =
      asset_test::Run("unzip -Z1 '" + file.string() + "'", folder_.Path());
  EXPECT_EQ(listed.output, "a.txt\nb/two.txt\nbig\n");

  std::string error;
  auto fromFile = ZipArchive::OpenFile(file.string(), error);
  auto fromMemory = ZipArchive::OpenMemory(asset_test::ReadFile(file), error);
  // Both ways of opening must behave alike, so the same checks run on each archive.
  for (ZipArchive* archive : {fromFile.get(), fromMemory.get()}) {
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_EQ(archive->EntryNames(), (std::vector<std::string>{"a.txt", "b/two.txt", "big"}));
    EXPECT_TRUE(archive->HasEntry("b/two.txt"));
    // "b" is just the folder part of an entry name; folders do not count as entries.
    EXPECT_FALSE(archive->HasEntry("b"));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(archive->ReadEntry("big", bytes, error)) << error;
    EXPECT_EQ(bytes, Bytes(big));
    EXPECT_FALSE(archive->ReadEntry("nope", bytes, error));
  }
  EXPECT_LT(fs::file_size(file), 2000u);  // deflated
}

TEST_F(BundleZipArchive, TheSameEntriesGiveTheSameBytesWithAFixedTimestamp) {
  ZipWriter first;
  ZipWriter second;
  // The two writers get the same entries in opposite orders, so equal files show that the order of
  // adding does not reach the output.
  first.Add("x/1.txt", Bytes("one"));
  first.Add("x/2.txt", Bytes("two"));
  second.Add("x/2.txt", Bytes("two"));
  second.Add("x/1.txt", Bytes("one"));
  std::string error;
  ASSERT_TRUE(first.WriteTo((folder_.Path() / "first.zip").string(), error)) << error;
  ASSERT_TRUE(second.WriteTo((folder_.Path() / "second.zip").string(), error)) << error;
  const std::vector<uint8_t> bytes = asset_test::ReadFile(folder_.Path() / "first.zip");
  EXPECT_EQ(bytes, asset_test::ReadFile(folder_.Path() / "second.zip"));
  // The first local header's time and date fields: 00:00:00 on 2020-01-01, not the clock.
  ASSERT_GT(bytes.size(), 14u);
  EXPECT_EQ(bytes[10] | (bytes[11] << 8), 0);
  // Header fields are little-endian. The date packs the years since 1980, the month and the day:
  // 2020 gives 40, so the value is 20480 + 32 + 1 = 20513.
  EXPECT_EQ(bytes[12] | (bytes[13] << 8), (40 << 9) | (1 << 5) | 1);
}

TEST_F(BundleZipArchive, CorruptEntryDataIsReportedNotReturned) {
  const std::string content(5000, 'q');
  const fs::path file = Write("c.zip", {{"data.bin", content}});
  std::vector<uint8_t> bytes = asset_test::ReadFile(file);
  // The local header is 30 bytes plus the name; flip a byte in the middle of the deflated data.
  const size_t dataStart = 30 + std::string("data.bin").size();
  // XOR with a nonzero value is certain to change the byte. The name is 8 bytes long, so the data
  // starts at 38 and byte 42 is changed.
  bytes[dataStart + 4] ^= 0x5A;
  asset_test::WriteFile(file, bytes);

  std::string error;
  auto archive = ZipArchive::OpenFile(file.string(), error);
  // The archive's directory is untouched, so opening succeeds and the damage shows when the entry
  // is read.
  ASSERT_NE(archive, nullptr) << error;
  std::vector<uint8_t> out;
  EXPECT_FALSE(archive->ReadEntry("data.bin", out, error));
  EXPECT_NE(error.find("corrupt"), std::string::npos) << error;
  // No partly unpacked data may be left in the output after a failure.
  EXPECT_TRUE(out.empty());
}

// A few header bytes can claim any size; memory follows the data that is really there. Peak
// memory would jump by the claimed gigabyte if the claim were taken for the buffer size.
TEST_F(BundleZipArchive, AClaimedSizeLargerThanTheDataIsNotAllocated) {
  const fs::path file = Write("d.zip", {{"data.bin", std::string(300, 'd')}});
  std::vector<uint8_t> bytes = asset_test::ReadFile(file);
  // Writes the size as four little-endian bytes. The checked at() throws if an offset is wrong
  // instead of writing outside the buffer.
  const auto setSize = [&bytes](size_t offset, uint32_t size) {
    for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<uint8_t>(size >> (8 * i));
  };
  // One byte less than 1 GiB, for an entry that really holds 300 bytes.
  constexpr uint32_t kClaimed = (1u << 30) - 1;
  setSize(22, kClaimed);  // uncompressed size in the local header
  const std::string central = "PK\x01\x02";
  // The directory's position depends on the compressed size, so it is found by the signature of
  // its first header.
  auto found = std::search(bytes.begin(), bytes.end(), central.begin(), central.end());
  ASSERT_NE(found, bytes.end());
  // The size sits at offset 24 here, against 22 in the local header. Both are changed so that they
  // agree and the read cannot be refused merely for a mismatch.
  setSize(static_cast<size_t>(found - bytes.begin()) + 24, kClaimed);  // and in the directory

  std::string error;
  auto archive = ZipArchive::OpenMemory(bytes, error);
  ASSERT_NE(archive, nullptr) << error;
  const long peakBefore = PeakMemoryKilobytes();
  std::vector<uint8_t> out;
  EXPECT_FALSE(archive->ReadEntry("data.bin", out, error));
  EXPECT_NE(error.find("data shorter than its size"), std::string::npos) << error;
  EXPECT_TRUE(out.empty());
  // The limit is 256 MiB, a quarter of the claimed size, which leaves room for ordinary
  // allocations while still catching a buffer of the claimed size.
  EXPECT_LT(PeakMemoryKilobytes() - peakBefore, 256 * 1024);
}

TEST_F(BundleZipArchive, NamesThatLeaveAFolderAreRefusedWhenWriting) {
  asset_test::LogCapture log;
  ZipWriter writer;
  for (const char* name : {"../evil", "a/../../evil", "/etc/passwd", "C:/windows", "a\\b", "a//b",
                           "./a", "", "dir/"}) {
    EXPECT_FALSE(writer.Add(name, Bytes("x"))) << name;
  }
  // Two dots inside a file name are harmless; they matter when they form a whole path segment, as
  // in "a/../../evil".
  EXPECT_TRUE(writer.Add("fine/name..txt", Bytes("x")));
  // A repeated name is refused and the first content stays, so Count remains 1. With the nine
  // names above, this makes ten errors.
  EXPECT_FALSE(writer.Add("fine/name..txt", Bytes("again")));
  EXPECT_EQ(writer.Count(), 1u);
  EXPECT_EQ(log.Errors().size(), 10u);  // one line for each refusal
}

TEST(BundleAssetPaths, KindsAndNamesComeFromTheEndOfTheFileName) {
  struct Case {
    const char* path;
    const char* kind;
    const char* stripped;
    const char* shortName;
  };
  // Compound endings are tried before the plain one: "Big.texture.json" is a texture, while
  // "table.json" is text. Endings match in any case, but the remaining name keeps its own. A name
  // that starts with its only dot, such as ".png", has no extension and counts as text.
  for (const Case& item : {
           Case{"ui/Panel.prefab.json", "template", "ui/Panel", "Panel"},
           Case{"scene/Main.scene.json", "scene", "scene/Main", "Main"},
           Case{"a/Walk.anim.json", "animation", "a/Walk", "Walk"},
           Case{"a/Hero.controller.json", "animator", "a/Hero", "Hero"},
           Case{"m/Grey.mat", "material", "m/Grey", "Grey"},
           Case{"m/Grey.MAT.JSON", "material", "m/Grey", "Grey"},
           Case{"s/Glow.shader.json", "shader", "s/Glow", "Glow"},
           Case{"s/Icon.sprite.json", "sprite", "s/Icon", "Icon"},
           Case{"s/Login.atlas.json", "atlas", "s/Login", "Login"},
           Case{"atlas/Login.spriteatlas", "atlas", "atlas/Login", "Login"},
           Case{"t/Bg.png", "texture", "t/Bg", "Bg"},
           Case{"t/Big.texture.json", "texture", "t/Big", "Big"},
           Case{"f/Main.font.json", "font", "f/Main", "Main"},
           Case{"snd/Click.wav", "audio", "snd/Click", "Click"},
           Case{"AppConfigs.txt", "text", "AppConfigs", "AppConfigs"},
           Case{"cfg/table.json", "text", "cfg/table", "table"},
           Case{"d/blob.bytes", "text", "d/blob", "blob"},
           Case{"lua/Init.lua", "text", "lua/Init", "Init"},
           Case{"d/sheet.csv", "text", "d/sheet", "sheet"},
           Case{"BuildVersion", "text", "BuildVersion", "BuildVersion"},
           Case{"d/.png", "text", "d/.png", ".png"},
       }) {
    EXPECT_EQ(asset_paths::KindForPath(item.path), item.kind) << item.path;
    EXPECT_EQ(asset_paths::StripExtension(item.path), item.stripped) << item.path;
    EXPECT_EQ(asset_paths::ShortName(item.path), item.shortName) << item.path;
  }
}

}  // namespace
