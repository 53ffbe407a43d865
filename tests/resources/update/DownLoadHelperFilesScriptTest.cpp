/*
 * Drives the DownLoadHelper and KFileCacheList bindings from Lua chunks and compares what the
 * chunks return with the real files left in the persistent folder. A successful chunk goes through
 * Run, which gives back its returned values in order; a failing one goes through ErrorOf, which
 * gives the error text to match. The fixture forgets the loader state before and after each test,
 * and log_ shows refusals that the script itself gets no error for.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "core/settings/KTool.h"
#include "platform/engine/app/Application.h"
#include "support/LoaderStateReset.h"

namespace orvessa_testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Binary mode keeps the bytes as they lie on disk, so the comparisons with "x\n" hold on every
// platform. A file that cannot be opened reads as "".
std::string ReadFile(const fs::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// The file operations and the cache list as an update script uses them, through the real
// bindings and real files in the persistent folder.
class DownLoadHelperFilesScript : public ScriptFixture {
 protected:
  // The update folder is made here because a later test writes update/a.txt through a plain
  // stream, which creates no folders.
  DownLoadHelperFilesScript() {
    testing_support::ForgetLoaderState();
    fs::create_directories(Persistent() / "update");
  }
  ~DownLoadHelperFilesScript() override { testing_support::ForgetLoaderState(); }
  fs::path Persistent() const { return Folder() / "persistent"; }
};

TEST_F(DownLoadHelperFilesScript, AnUpdateScriptReachesEveryFileOperation) {
  // The literal is raw, so Lua itself turns \0 into a null byte. The return list is evaluated from
  // left to right after the deletions, which is why IsFileExist and IsDirExist must answer false
  // there, while md5 and text were taken while the file still existed.
  const auto results = Run(R"(
    local H = DownLoadHelper
    local dir = H.GetDocumentPath('update/new')
    H.CreateDir(dir)
    H.SaveTextFile('abc', 'update/new/a.txt')
    local md5, md5Large = H.GetMD5('update/new/a.txt'), H.GetMD5Large(dir .. '/a.txt')
    local moved = H.MoveFile('update/new/a.txt', 'update/b.txt')
    local text = H.LoadTextFile('update/b.txt')
    local gone = H.DeleteFile(H.GetDocumentPath('update/b.txt'))
    local deleted = H.DeleteDir('update/new')
    local list = KFileCacheList.New('update/list.txt', false)
    local added, again = list:Add('x '), list:Add('x')
    list:Flush()
    local count, has = list.Count, list:Contains('x')
    list:Dispose()
    local set = {}
    local md5List = KFileCacheList.New('update/list.txt', set, false)
    local md5Own = KFileCacheList.New('update/keys.txt')
    md5Own:Add('key')
    H.OpenURL('https://example.invalid/page')
    return md5, md5Large, moved, text, gone, H.IsFileExist(dir .. '/a.txt'), H.IsDirExist(dir),
           deleted, added, again, count, has, set.x, md5List.Count, md5Own:Contains('key'),
           H.GetMD5('xabc', 1), H.GetTextMD5('abc'), H.Bytes2String('a\0b'),
           H.GetDirectoryName('a/b.zip'), H.GetFileBase('a/b.zip'), H.GetFileName('a/b.zip'),
           H.GetFileExt('a/b.zip'), type(H.GetHostIP()), H.GetMD5('update/none')
  )");
  // The indexes below follow the script's return list, so a value added in its middle shifts all
  // later checks.
  ASSERT_EQ(results.size(), 24u);
  const std::string abc = "900150983cd24fb0d6963f7d28e17f72";
  EXPECT_EQ(results[0].AsString(), abc);
  EXPECT_EQ(results[1].AsString(), abc);
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_EQ(results[3].AsString(), "abc");
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_FALSE(results[5].AsBool());
  EXPECT_FALSE(results[6].AsBool());
  EXPECT_EQ(results[7].AsString(), Persistent().string() + "/update/new");
  EXPECT_TRUE(results[8].AsBool());
  // 'x ' is stored as "x", so adding 'x' again is a duplicate: Add answers false, Count stays 1
  // and the file holds one line.
  EXPECT_FALSE(results[9].AsBool());
  EXPECT_EQ(results[10].AsInteger(), 1);
  EXPECT_TRUE(results[11].AsBool());
  // The second list was given the Lua table as its set, and reading list.txt filled that table
  // with the key x.
  EXPECT_TRUE(results[12].AsBool());
  EXPECT_EQ(results[13].AsInteger(), 1);
  EXPECT_TRUE(results[14].AsBool());
  // Offset 1 skips the "x" of "xabc", which leaves "abc" to hash.
  EXPECT_EQ(results[15].AsString(), abc);
  EXPECT_EQ(results[16].AsString(), abc);
  EXPECT_EQ(results[17].AsString(), std::string("a\0b", 3));
  EXPECT_EQ(results[18].AsString(), "a");
  EXPECT_EQ(results[19].AsString(), "b");
  EXPECT_EQ(results[20].AsString(), "b.zip");
  EXPECT_EQ(results[21].AsString(), ".zip");
  EXPECT_EQ(results[22].AsString(), "string");
  EXPECT_EQ(results[23].AsString(), "");
  EXPECT_EQ(ReadFile(Persistent() / "update/list.txt"), "x\n");
  // Made without the false argument, this list stores the hash of the key, though Contains is
  // asked with the plain key. The script calls neither Flush nor Dispose on it, so Add alone must
  // get the line to disk.
  EXPECT_EQ(ReadFile(Persistent() / "update/keys.txt"), orvessa::KTool::MD5_16bit("key") + "\n");
  EXPECT_EQ(engine::Application::LastOpenedUrl(), "https://example.invalid/page");
}

// Failures that the operations raise arrive in the script as ordinary errors.
TEST_F(DownLoadHelperFilesScript, RefusedPathsAndMissingTextsRaiseInTheScript) {
  EXPECT_THAT(ErrorOf("DownLoadHelper.GetMD5('../outside.txt')"), HasSubstr("refused the path"));
  EXPECT_THAT(ErrorOf("DownLoadHelper.SaveTextFile('x', '../outside.txt')"),
              HasSubstr("refused the path"));
  EXPECT_THAT(ErrorOf("DownLoadHelper.SaveTextFile('x', 'missing/a.txt')"),
              HasSubstr("cannot write"));
  EXPECT_THAT(ErrorOf("DownLoadHelper.LoadTextFile('update/none.txt')"),
              HasSubstr("Something wrong or Not exist text: update/none.txt"));
  EXPECT_FALSE(fs::exists(Folder() / "outside.txt"));
}

// An update script that deletes "." or the persistent folder's own path empties nothing: each
// call is refused with one error line and still answers the full path it names.
TEST_F(DownLoadHelperFilesScript, AScriptCannotEmptyThePersistentFolder) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // script runs.
  std::ofstream(Persistent() / "update/a.txt") << "a";
  std::ofstream(Persistent() / "version.txt") << "v";
  const std::string root = Persistent().string();
  const auto results = Run(R"(
    local H = DownLoadHelper
    return H.DeleteDir('.'), H.DeleteDir(H.GetDocumentPath('')), H.MoveFile('.', 'elsewhere')
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsString(), root + "/.");
  // The answer is the root, a slash and the argument as given, even for a full path: with the root
  // /p it would be /p//p.
  EXPECT_EQ(results[1].AsString(), root + "/" + root);
  EXPECT_EQ(results[2].AsInteger(), 1);
  EXPECT_EQ(log_.CountContaining("it is the persistent data folder itself"), 3);
  EXPECT_EQ(ReadFile(Persistent() / "update/a.txt"), "a");
  EXPECT_EQ(ReadFile(Persistent() / "version.txt"), "v");
}

}  // namespace
}  // namespace orvessa_testing
