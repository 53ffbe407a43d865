/*
 * Checks the static DownLoadHelper operations from C++: checksums, text files, path parts,
 * deleting, moving, the host address and opened URLs. Most tests walk a table of cases, clear log_
 * before each one and then compare both the answer and the number of error lines, since some
 * refusals throw while others are visible just in the log and the return value. The fixture lays
 * out a persistent folder, a folder outside it and a link between them, so each path can be tried
 * by climbing out, by full path and through the link.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/helper/Debuger.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/NetworkInterfaces.h"
#include "resources/loaders/LoaderTestSupport.h"
#include "resources/update/DownLoadHelper.h"
#include "support/ScopedSettings.h"

namespace {

namespace fs = std::filesystem;
using orvessa::DownLoadHelper;
using ::testing::HasSubstr;

// Expected for empty input and also for an offset equal to the length, where no bytes are left to
// hash.
constexpr char kEmptyMd5[] = "d41d8cd98f00b204e9800998ecf8427e";
constexpr char kAbcMd5[] = "900150983cd24fb0d6963f7d28e17f72";

// The span borrows the text, so a temporary string passed in lives just until the end of the full
// statement. A literal is measured up to its first null byte, so text with a null inside must come
// as a std::string with an explicit length.
std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A missing file also reads as "", so the checks below compare with non-empty contents or ask
// fs::exists as well.
std::string ReadFile(const fs::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// More than two of the 1 MiB blocks the checksums are fed in, and not a whole number of them.
std::string LargeContent() {
  // This makes 2,621,457 bytes: two full blocks of 1,048,576 and a last one of 524,305.
  std::string bytes(5 * (size_t{1} << 19) + 17, '\0');
  // The pattern repeats every 251 bytes, which does not divide the block size. Each block
  // therefore starts at another point of the pattern, and a block that is skipped, repeated or
  // swapped changes the checksum.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 251);
  return bytes;
}
constexpr char kLargeMd5[] = "2f32268e0f13dbf86ab419922dee5e65";

// The toolkit's file operations on real files in the fixture's temp application folders. The
// persistent folder holds "leak", a link to a folder outside it.
class DownLoadHelperFilesTest : public loader_test::LoaderFixture {
 protected:
  // By its text a path through "leak" lies inside the persistent folder, and it leads out just
  // when the link is resolved. Comparing path prefixes alone would let it pass.
  DownLoadHelperFilesTest() {
    fs::create_directories(Persistent() / "update");
    fs::create_directories(Outside());
    fs::create_directory_symlink(Outside(), Persistent() / "leak");
  }
  // The configured interfaces are static and outlive the fixture, so they are put back to the
  // machine's own ones even when a test stops early.
  ~DownLoadHelperFilesTest() override { engine::NetworkInterfaces::Configure(std::nullopt); }

  fs::path Outside() const { return Folder() / "outside"; }
  // The parts are joined without being normalized, so ".." stays in the text. An argument that
  // starts with a slash would replace the folder instead of being appended to it.
  std::string InPersistent(const std::string& relative) const {
    return (Persistent() / relative).string();
  }
};

TEST_F(DownLoadHelperFilesTest, ByteAndTextChecksumsHashTheirInputFromTheOffset) {
  // The valid offsets run from 0 to the length inclusive: for "abcd" offset 4 hashes nothing,
  // while for "abc" offset 4 is already outside.
  struct Case {
    std::string bytes;
    int64_t offset;
    std::string md5;  // "" with one error line: the offset lies outside
  };
  const std::vector<Case> cases = {
      {"abc", 0, kAbcMd5},
      {"xyzabc", 3, kAbcMd5},
      {"abcd", 4, kEmptyMd5},
      {"", 0, kEmptyMd5},
      {"abc", -1, ""},
      {"abc", 4, ""},
      {LargeContent(), 0, kLargeMd5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // Without clearing, the error line of an earlier case would be counted again in the next one.
    log_.Clear();
    EXPECT_EQ(DownLoadHelper::GetMD5(BytesOf(c.bytes), c.offset), c.md5);
    EXPECT_EQ(log_.Errors().size(), c.md5.empty() ? 1u : 0u);
  }
  EXPECT_EQ(DownLoadHelper::GetTextMD5("abc"), kAbcMd5);
  // Letters outside ASCII are hashed as their UTF-8 bytes.
  EXPECT_EQ(DownLoadHelper::GetTextMD5("Grüße, 東京"), "9ce6fce9f86269efc266f723781243ed");
}

// The string argument selects the overloads that read a file, in contrast to the byte spans of the
// test before. Relative and full paths to the same file must agree.
TEST_F(DownLoadHelperFilesTest, FileChecksumsReadTheWholeFileAndGiveNothingForAMissingOne) {
  WriteFile(Persistent() / "update/large.bin", LargeContent());
  WriteFile(Persistent() / "update/abc.txt", "abc");
  struct Case {
    std::string path;
    std::string md5;
  };
  const std::vector<Case> cases = {
      {"update/large.bin", kLargeMd5},
      {InPersistent("update/large.bin"), kLargeMd5},
      {"update/abc.txt", kAbcMd5},
      {"update/none.bin", ""},
      {"update", ""},  // a folder is no file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(DownLoadHelper::GetMD5(c.path), c.md5);
    EXPECT_EQ(DownLoadHelper::GetMD5Large(c.path), c.md5);
  }
  // A missing file is an ordinary answer here: "" comes back and nothing is logged.
  EXPECT_TRUE(log_.Errors().empty());
}

// A path that leads out of the persistent folder is never opened: the error goes back to the
// caller, for the hash as for the text file written.
TEST_F(DownLoadHelperFilesTest, HashingAndSavingRefuseEveryPathThatLeadsOut) {
  WriteFile(Outside() / "secret.txt", "abc");
  // Four ways to the same file: climbing with "..", the full path, and the link reached by a
  // relative and by a full path.
  const std::vector<std::string> refused = {
      "../outside/secret.txt",
      (Outside() / "secret.txt").string(),
      "leak/secret.txt",
      InPersistent("leak/secret.txt"),
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    log_.Clear();
    EXPECT_THROW(DownLoadHelper::GetMD5(path), std::runtime_error);
    EXPECT_THROW(DownLoadHelper::GetMD5Large(path), std::runtime_error);
    EXPECT_THROW(DownLoadHelper::SaveTextFile("overwritten", path), std::runtime_error);
    // Each of the three calls logs one line in addition to throwing.
    EXPECT_EQ(log_.Errors().size(), 3u);
  }
  EXPECT_EQ(ReadFile(Outside() / "secret.txt"), "abc");
}

// The checksums read where ReadAllBytes reads: the shipped folders as well as the persistent
// one, but nothing outside them.
TEST_F(DownLoadHelperFilesTest, FileChecksumsAlsoReadTheShippedFolders) {
  WriteFile(Streaming() / "Bundles/a.bytes", "abc");
  WriteFile(Folder() / "data/Resources/b.txt", "abc");
  WriteFile(Outside() / "c.txt", "abc");
  for (const fs::path& shipped :
       {Streaming() / "Bundles/a.bytes", Folder() / "data/Resources/b.txt"}) {
    SCOPED_TRACE(shipped.string());
    EXPECT_EQ(DownLoadHelper::GetMD5(shipped.string()), kAbcMd5);
    EXPECT_EQ(DownLoadHelper::GetMD5Large(shipped.string()), kAbcMd5);
  }
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_THROW(DownLoadHelper::GetMD5((Outside() / "c.txt").string()), std::runtime_error);
  // The same shipped file was read above by its full path. A relative path starts from the
  // persistent folder and may not climb out of it, even towards a folder that is readable.
  EXPECT_THROW(DownLoadHelper::GetMD5("../streaming/Bundles/a.bytes"), std::runtime_error);
}

TEST_F(DownLoadHelperFilesTest, SavedTextReplacesTheFileAndIsDumpedWithItsChecksumInVerboseLogs) {
  // The old text has 24 bytes and the new one 8, so a write that did not truncate the file would
  // leave an old tail behind.
  WriteFile(Persistent() / "update/dump.txt", "an older and longer text");
  DownLoadHelper::SaveTextFile("Grüße\n", "update/dump.txt");
  EXPECT_EQ(ReadFile(Persistent() / "update/dump.txt"), "Grüße\n");
  EXPECT_FALSE(log_.Contains("==== Write message dump"));

  // The raised log level lasts until the end of the test and is then put back. The save above,
  // made at the level before, must not have written the dump line.
  testing_support::ScopedValue verbose(orvessa::AppDefine::UILog, 2);
  DownLoadHelper::SaveTextFile("abc", "update/dump.txt");
  EXPECT_EQ(ReadFile(Persistent() / "update/dump.txt"), "abc");
  EXPECT_TRUE(log_.Contains("==== Write message dump to " + InPersistent("update/dump.txt") +
                            ", MD5:" + kAbcMd5));
  // The folder must exist.
  EXPECT_THROW(DownLoadHelper::SaveTextFile("abc", "missing/dump.txt"), std::runtime_error);
  EXPECT_FALSE(fs::exists(Persistent() / "missing"));
}

TEST_F(DownLoadHelperFilesTest, TextFilesLoadTheHotUpdateCopyFirstAndAMissingOneFailsItsCheck) {
  WriteFile(Persistent() / "Lua/Both.txt", "persistent");
  WriteFile(Streaming() / "Lua/Both.txt", "shipped");
  // The escape ends at "!" because that is no hex digit; a letter from a to f in its place would
  // be read as part of the escape.
  WriteFile(Streaming() / "Lua/Shipped.txt", "shipped only \xff!");
  WriteFile(Persistent() / "Lua/Empty.txt", "");
  EXPECT_EQ(DownLoadHelper::LoadTextFile("Lua/Both.txt"), "persistent");
  // Bytes that are not UTF-8 read as the replacement character.
  EXPECT_EQ(DownLoadHelper::LoadTextFile("Lua/Shipped.txt"), "shipped only \xEF\xBF\xBD!");
  // An empty file is a valid text and must not be taken for a missing one.
  EXPECT_EQ(DownLoadHelper::LoadTextFile("Lua/Empty.txt"), "");
  // Caught by hand because the message is checked too; reaching ADD_FAILURE means that nothing was
  // thrown.
  try {
    DownLoadHelper::LoadTextFile("Lua/None.txt");
    ADD_FAILURE() << "a missing text file loaded";
  } catch (const orvessa::AssertFailedException& error) {
    EXPECT_THAT(error.what(), HasSubstr("Something wrong or Not exist text: Lua/None.txt"));
  }
  EXPECT_EQ(log_.CountContaining("Something wrong or Not exist text: Lua/None.txt"), 1);
}

TEST_F(DownLoadHelperFilesTest, BytesReadAsUtf8Text) {
  EXPECT_EQ(DownLoadHelper::Bytes2String(BytesOf("Grüße")), "Grüße");
  EXPECT_EQ(DownLoadHelper::Bytes2String(BytesOf(std::string("a\0b", 3))), std::string("a\0b", 3));
  // 0xC3 opens a two-byte sequence that "(" cannot continue, so the single byte is replaced and
  // the bracket is kept.
  EXPECT_EQ(DownLoadHelper::Bytes2String(BytesOf("\xc3(")), "\xEF\xBF\xBD(");
}

TEST_F(DownLoadHelperFilesTest, PathPartsAreComputedFromTheTextAlone) {
  struct Case {
    std::string path, directory, base, name, ext;
  };
  // The extension starts at the last dot of the file name: "x.tar.gz" splits into "x.tar" and
  // ".gz", and ".hidden" is all extension with an empty base. A final dot counts for neither part,
  // and a dot in a folder name, as in "a.d/noext", does not count. The root is special: "/b" lies
  // in "/", but "/" itself has no directory.
  const std::vector<Case> cases = {
      {"update/a/b.zip", "update/a", "b", "b.zip", ".zip"},
      {"/data/x.tar.gz", "/data", "x.tar", "x.tar.gz", ".gz"},
      {"b.zip", "", "b", "b.zip", ".zip"},
      {"/b", "/", "b", "b", ""},
      {"a/.hidden", "a", "", ".hidden", ".hidden"},
      {"a/name.", "a", "name", "name.", ""},
      {"a.d/noext", "a.d", "noext", "noext", ""},
      {"a/b/", "a/b", "", "", ""},
      {"/", "", "", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(DownLoadHelper::GetDirectoryName(c.path), c.directory);
    EXPECT_EQ(DownLoadHelper::GetFileBase(c.path), c.base);
    EXPECT_EQ(DownLoadHelper::GetFileName(c.path), c.name);
    EXPECT_EQ(DownLoadHelper::GetFileExt(c.path), c.ext);
  }
  EXPECT_EQ(DownLoadHelper::GetDocumentPath("update/a.zip"), InPersistent("update/a.zip"));
  // Only text: the document path of a path leading out is computed, never opened.
  EXPECT_EQ(DownLoadHelper::GetDocumentPath("../x"), InPersistent("../x"));
  EXPECT_TRUE(log_.Errors().empty());
}

// Deleting and creating are confined to the persistent folder, while the existence questions are
// not. IsFileExist and IsDirExist also tell the two kinds apart, so each answers false for the
// other's path.
TEST_F(DownLoadHelperFilesTest, FoldersAreMadeAndFilesDeletedOnlyInsideThePersistentFolder) {
  WriteFile(Persistent() / "update/a.txt", "a");
  WriteFile(Outside() / "b.txt", "b");
  EXPECT_TRUE(DownLoadHelper::IsFileExist(InPersistent("update/a.txt")));
  EXPECT_FALSE(DownLoadHelper::IsFileExist(InPersistent("update")));
  EXPECT_TRUE(DownLoadHelper::IsDirExist(InPersistent("update")));
  EXPECT_FALSE(DownLoadHelper::IsDirExist(InPersistent("update/a.txt")));
  // Asking about a file outside opens nothing and is answered.
  EXPECT_TRUE(DownLoadHelper::IsFileExist((Outside() / "b.txt").string()));

  DownLoadHelper::CreateDir(InPersistent("update/x/y/z"));
  EXPECT_TRUE(fs::is_directory(Persistent() / "update/x/y/z"));

  struct Case {
    std::string path;
    bool deleted;
    size_t errors;
  };
  // Three outcomes are kept apart: deleted, nothing to delete (false without an error, as for the
  // second try and for a folder), and refused (false with one error). The last path begins with
  // the persistent folder and still resolves outside it.
  const std::vector<Case> cases = {
      {InPersistent("update/a.txt"), true, 0},
      {InPersistent("update/a.txt"), false, 0},
      {InPersistent("update/x"), false, 0},
      {(Outside() / "b.txt").string(), false, 1},
      {InPersistent("leak/b.txt"), false, 1},
      {InPersistent("update/../../outside/b.txt"), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log_.Clear();
    EXPECT_EQ(DownLoadHelper::DeleteFile(c.path), c.deleted);
    EXPECT_EQ(log_.Errors().size(), c.errors);
  }
  // Unlike SaveTextFile, CreateDir does not throw on a refused path, so the log is the one place
  // where the refusal shows.
  for (const std::string& path : {(Outside() / "made").string(), InPersistent("leak/made")}) {
    SCOPED_TRACE(path);
    log_.Clear();
    DownLoadHelper::CreateDir(path);
    EXPECT_EQ(log_.Errors().size(), 1u);
  }
  EXPECT_TRUE(fs::exists(Outside() / "b.txt"));
  // One check covers both attempts, since "leak/made" and the full path name the same folder.
  EXPECT_FALSE(fs::exists(Outside() / "made"));
}

TEST_F(DownLoadHelperFilesTest, DeletedFoldersTakeEverythingInThemAndTheFullPathAlwaysComesBack) {
  WriteFile(Persistent() / "update/old/a/b.txt", "b");
  WriteFile(Outside() / "kept.txt", "kept");
  const std::string root = Persistent().string() + "/";
  struct Case {
    std::string path;
    size_t errors;
  };
  // The link "leak" is refused as a whole, not just the paths below it. An empty path names the
  // root and is refused as well, while a folder that does not exist is no error.
  const std::vector<Case> cases = {
      {"update/old", 0}, {"update/none", 0}, {"../outside", 1}, {"leak", 1}, {"leak/x", 1}, {"", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log_.Clear();
    // The answer is built from the argument as given, with ".." unresolved, and it comes back for
    // refused paths too.
    EXPECT_EQ(DownLoadHelper::DeleteDir(c.path), root + c.path);
    EXPECT_EQ(log_.Errors().size(), c.errors);
    EXPECT_TRUE(log_.Warnings().empty());
  }
  EXPECT_FALSE(fs::exists(Persistent() / "update/old"));
  EXPECT_TRUE(fs::is_directory(Persistent() / "update"));
  EXPECT_EQ(ReadFile(Outside() / "kept.txt"), "kept");
}

// Neither "." nor the folder's own full path (nor a link to it) deletes or moves the persistent
// folder: each is refused with one error line and every file in it stays.
TEST_F(DownLoadHelperFilesTest, ThePersistentFolderItselfIsNeverDeletedOrMoved) {
  WriteFile(Persistent() / "update/a.txt", "a");
  WriteFile(Persistent() / "top.txt", "top");
  fs::create_directory_symlink(Persistent(), Persistent() / "update/self");
  const std::string root = Persistent().string();
  // Six spellings of the same folder: relative, full, each also with a final slash, through a
  // link, and through "..". A comparison of the plain text would miss most of them.
  for (const std::string& path : {std::string("."), std::string("./"), root, root + "/",
                                  std::string("update/self"), root + "/update/.."}) {
    SCOPED_TRACE(path);
    log_.Clear();
    DownLoadHelper::DeleteDir(path);
    EXPECT_FALSE(DownLoadHelper::DeleteFile(path));
    EXPECT_EQ(DownLoadHelper::MoveFile(path, "moved"), 1);
    EXPECT_EQ(DownLoadHelper::MoveFile("top.txt", path), 1);
    // One line for each of the four calls: the folder deletion, the file deletion, and the move
    // with the root as source and then as target.
    EXPECT_EQ(log_.CountContaining("it is the persistent data folder itself"), 4);
    EXPECT_EQ(ReadFile(Persistent() / "update/a.txt"), "a");
    EXPECT_EQ(ReadFile(Persistent() / "top.txt"), "top");
  }
  EXPECT_FALSE(fs::exists(Persistent() / "moved"));
  // A folder inside is still deleted, and the link to the root in it goes as a link.
  EXPECT_EQ(DownLoadHelper::DeleteDir("update"), root + "/update");
  EXPECT_FALSE(fs::exists(Persistent() / "update"));
  // A deletion that followed update/self would have reached the root again and taken top.txt with
  // it.
  EXPECT_EQ(ReadFile(Persistent() / "top.txt"), "top");
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(DownLoadHelperFilesTest, MovedFilesReplaceTheirTargetAndAFailedMoveKeepsIt) {
  WriteFile(Persistent() / "update/new.bin", "new");
  WriteFile(Persistent() / "update/target.bin", "old");
  EXPECT_EQ(DownLoadHelper::MoveFile("update/new.bin", "update/target.bin"), 0);
  EXPECT_EQ(ReadFile(Persistent() / "update/target.bin"), "new");
  EXPECT_FALSE(fs::exists(Persistent() / "update/new.bin"));

  // The target's folder is made when missing.
  EXPECT_EQ(DownLoadHelper::MoveFile("update/target.bin", "res/deep/target.bin"), 0);
  EXPECT_EQ(ReadFile(Persistent() / "res/deep/target.bin"), "new");
  EXPECT_TRUE(log_.Errors().empty());

  // A missing source: one error line, 1, and the target is still there.
  EXPECT_EQ(DownLoadHelper::MoveFile("update/none.bin", "res/deep/target.bin"), 1);
  // The log was empty up to here, so this one line belongs to the failed move.
  EXPECT_EQ(log_.Errors().size(), 1u);
  EXPECT_THAT(log_.Errors()[0], HasSubstr("Error:"));
  EXPECT_EQ(ReadFile(Persistent() / "res/deep/target.bin"), "new");
  // A file moved onto itself stays.
  EXPECT_EQ(DownLoadHelper::MoveFile("res/deep/target.bin", "res/deep/target.bin"), 0);
  EXPECT_EQ(ReadFile(Persistent() / "res/deep/target.bin"), "new");

  WriteFile(Outside() / "theirs.bin", "theirs");
  // In the first two cases the target leads out and in the last two the source does; either side
  // alone is enough for the refusal.
  struct Case {
    std::string source, target;
  };
  const std::vector<Case> refused = {
      {"res/deep/target.bin", "../outside/moved.bin"},
      {"res/deep/target.bin", "leak/moved.bin"},
      {"../outside/theirs.bin", "update/theirs.bin"},
      {(Outside() / "theirs.bin").string(), "update/theirs.bin"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.source + " -> " + c.target);
    log_.Clear();
    EXPECT_EQ(DownLoadHelper::MoveFile(c.source, c.target), 1);
    EXPECT_EQ(log_.Errors().size(), 1u);
  }
  EXPECT_EQ(ReadFile(Persistent() / "res/deep/target.bin"), "new");
  EXPECT_EQ(ReadFile(Outside() / "theirs.bin"), "theirs");
  // "../outside/moved.bin" and "leak/moved.bin" name the same file, so one check serves both.
  EXPECT_FALSE(fs::exists(Outside() / "moved.bin"));
  EXPECT_FALSE(fs::exists(Persistent() / "update/theirs.bin"));
}

TEST_F(DownLoadHelperFilesTest, TheHostAddressIsTheLastIPv4UnicastAddressMet) {
  using Interfaces = std::vector<engine::NetworkInterface>;
  struct Case {
    const char* what;
    Interfaces interfaces;
    std::string address;
  };
  const std::vector<Case> cases = {
      {"the last of several",
       {{"lo", true, {{true, "127.0.0.1"}, {false, "::1"}}},
        {"eth0", true, {{true, "10.0.0.5"}, {true, "10.0.0.6"}, {false, "fe80::1"}}},
        {"tun0", false, {{false, "fd00::2"}}},
        {"wlan0", true, {}}},
       "10.0.0.6"},
      {"IPv6 only", {{"eth0", false, {{false, "fe80::1"}}}}, ""},
      {"none", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::NetworkInterfaces::Configure(c.interfaces);
    EXPECT_EQ(DownLoadHelper::GetHostIP(), c.address);
  }
  // The machine's own interfaces give one of their IPv4 addresses, or none.
  engine::NetworkInterfaces::Configure(std::nullopt);
  // The expected value is worked out from the machine's own list in the same order, so the test
  // does not depend on where it runs.
  std::vector<std::string> machine;
  for (const engine::NetworkInterface& i : engine::NetworkInterfaces::All()) {
    for (const engine::UnicastAddress& a : i.unicastAddresses) {
      if (a.isIPv4) machine.push_back(a.text);
    }
  }
  const std::string address = DownLoadHelper::GetHostIP();
  // back() on an empty vector is undefined, so a machine without IPv4 addresses needs its own
  // branch.
  if (machine.empty()) {
    EXPECT_EQ(address, "");
  } else {
    EXPECT_EQ(address, machine.back());
  }
}

TEST_F(DownLoadHelperFilesTest, AnOpenedAddressIsHandedToThePlatform) {
  DownLoadHelper::OpenURL("https://example.invalid/store?id=1");
  // The whole address must arrive unchanged, query part included.
  EXPECT_EQ(engine::Application::LastOpenedUrl(), "https://example.invalid/store?id=1");
}

}  // namespace
