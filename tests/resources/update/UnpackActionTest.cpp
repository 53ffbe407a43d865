/*
 * Runs zip archives through the scripted unpacker and checks files, end codes, progress and log
 * frame by frame. A test builds archives in the persistent folder, passes a Lua list of their
 * paths to StartUnpack and steps frames while global Lua functions collect what they hear. Each
 * end is a pair of the archive's number and a code, 0 for success and 1 for trouble; an archive is
 * deleted one frame after a 0 and stays after a 1. The first entry is handled inside the starting
 * call and one more in each frame, and many of the frame counts rest on that.
 */
#include "resources/update/UnpackAction.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/entry/QuietEntry.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/UnpackSettings.h"
#include "resources/update/ZipMaker.h"
#include "support/ScopedSettings.h"

namespace {

namespace fs = std::filesystem;
using orvessa::DownLoadHelper;
using orvessa::UnpackSettings;
using update_test::MakeZip;
using update_test::ZipEntry;
using Kind = update_test::ZipEntry::Kind;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The file names below a folder, relative to it, sorted.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // The iterator does not enter linked folders, and is_directory follows links, so a link to a
    // folder is missing from the result while a link to a file is listed.
    if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), folder).string());
  }
  // Directory order is unspecified; sorting makes the result comparable with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// Scripts hand archives of the persistent folder to DownLoadHelper.StartUnpack; `ends` and
// `progress` collect what the end and progress functions hear, in order.
class UnpackActionTest : public orvessa_testing::ScriptFixture {
 protected:
  UnpackActionTest() {
    fs::create_directories(Persistent());
    entry_ = engine::SceneObject::Create("Game");
    entry_->AddComponent<testing_support::QuietEntry>();
    Run(R"(
      ends = {} progress = {}
      function onEnd(index, code) ends[#ends + 1] = {index, code} end
      function onProgress(archiveKb, entryKb) progress[#progress + 1] = {archiveKb, entryKb} end
    )");
  }

  void TearDown() override {
    // Whatever still runs lets go of the script's functions before the reference check.
    DownLoadHelper::StopUnpack();
    // A stopped archive can still put out one more entry before the stop takes hold, so some
    // frames pass before the script is torn down.
    StepFrames(3);
    ScriptFixture::TearDown();
  }

  fs::path Persistent() const { return Folder() / "persistent"; }

  // The argument is pasted in as Lua source, not as a string, which lets tests pass nil or lists
  // holding values of the wrong type.
  void Start(const std::string& luaPaths) {
    Run("DownLoadHelper.StartUnpack(" + luaPaths + ", onEnd, onProgress)");
  }
  int64_t Count(const std::string& list) { return Run("return #" + list)[0].AsInteger(); }
  // The pairs a list collected, as "a:b" texts.
  std::vector<std::string> Pairs(const std::string& list) {
    // Lua joins the pairs with spaces and the stream splits them again, so {1, 0} comes back as
    // "1:0". An empty list joins to an empty text and gives no pairs.
    const std::vector<lua::Value> text = Run(R"(local out = {}
      for _, pair in ipairs()" + list + R"() do out[#out + 1] = pair[1] .. ":" .. pair[2] end
      return table.concat(out, " "))");
    std::vector<std::string> pairs;
    std::istringstream words(text.empty() ? "" : text[0].AsString());
    for (std::string word; words >> word;) pairs.push_back(word);
    return pairs;
  }
  // Steps until the end function has been called `count` times (at most `frames` frames).
  void StepUntilEnds(int64_t count, int frames = 50) {
    // Stops stepping in the frame that brings the wanted end, so callers can still test what
    // happens one frame later. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    for (int frame = 0; frame < frames && Count("ends") < count; ++frame) Step();
    ASSERT_EQ(Count("ends"), count);
  }

  engine::SceneObject* entry_ = nullptr;
};

TEST_F(UnpackActionTest, UnpacksOneEntryAFrameReportingFilesThenDeletesTheArchiveAFrameLater) {
  // Sizes are reported in whole thousands of bytes: 3500 / 1000 gives the 3 in the first progress
  // pair, while the two small files give 0.
  const std::string big(3500, 'b');
  MakeZip(Persistent() / "pack.zip", {{"ui/", "", Kind::Folder},
                                      {"ui/big.txt", big},
                                      {"top.txt", "top"},
                                      {"ui/deep/small.txt", "small"}});
  // Taken before the start, because the archive is gone by the time the progress is compared.
  const int64_t archiveKb = static_cast<int64_t>(fs::file_size(Persistent() / "pack.zip")) / 1000;

  Start(R"({"pack.zip"})");
  // The first entry (a folder) is handled inside the call; one more entry every frame.
  EXPECT_TRUE(fs::is_directory(Persistent() / "ui"));
  // A folder entry makes no progress report; the three pairs at the end belong to the three files.
  EXPECT_EQ(Count("progress"), 0);
  EXPECT_TRUE(log_.Contains("Unpack Task count=1"));
  EXPECT_TRUE(log_.Contains("unzip  zipfname:" + (Persistent() / "pack.zip").string()));
  Step();
  EXPECT_EQ(ReadText(Persistent() / "ui/big.txt"), big);
  EXPECT_FALSE(fs::exists(Persistent() / "top.txt"));
  Step();
  EXPECT_EQ(ReadText(Persistent() / "top.txt"), "top");
  Step();
  EXPECT_EQ(ReadText(Persistent() / "ui/deep/small.txt"), "small");
  EXPECT_EQ(Count("ends"), 0);
  // The last entry is already out, yet the end takes a frame of its own and the deletion another.
  // That makes five frames for four entries, the first of which cost none.
  Step();
  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:0"});
  EXPECT_TRUE(fs::exists(Persistent() / "pack.zip"));
  Step();
  EXPECT_FALSE(fs::exists(Persistent() / "pack.zip"));

  const std::string a = std::to_string(archiveKb);
  EXPECT_EQ(Pairs("progress"), (std::vector<std::string>{a + ":3", a + ":0", a + ":0"}));
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_EQ(FilesBelow(Persistent()),
            (std::vector<std::string>{"top.txt", "ui/big.txt", "ui/deep/small.txt"}));
}

TEST_F(UnpackActionTest, ThreeArchivesEndInListOrderEachDeletedOneFrameAfterItsEnd) {
  for (const char* name : {"a", "b", "c"}) {
    MakeZip(Persistent() / "packs" / (std::string(name) + ".zip"),
            {{std::string(name) + "1.txt", "1"}, {std::string(name) + "2.txt", "2"}});
  }
  Start(R"({"packs/a.zip", "packs/b.zip", "packs/c.zip"})");
  EXPECT_TRUE(Run("return DownLoadHelper.unpackAction.isWork")[0].AsBool());
  // The first archive is taken off the list inside the call, which leaves two of three waiting.
  EXPECT_EQ(Count("DownLoadHelper.unpackAction.taskList"), 2);

  // Holds one frame number for each end heard, even if several fall into the same frame.
  // goneFrames keeps the first frame in which an archive was missing, with -1 until then.
  std::vector<int> endFrames;
  std::vector<int> goneFrames(3, -1);
  for (int frame = 1; frame <= 30; ++frame) {
    Step();
    while (static_cast<int64_t>(endFrames.size()) < Count("ends")) endFrames.push_back(frame);
    for (int i = 0; i < 3; ++i) {
      const fs::path archive = Persistent() / "packs" / (std::string(1, char('a' + i)) + ".zip");
      if (goneFrames[i] < 0 && !fs::exists(archive)) goneFrames[i] = frame;
    }
  }
  EXPECT_EQ(Pairs("ends"), (std::vector<std::string>{"1:0", "2:0", "3:0"}));
  ASSERT_EQ(endFrames.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(goneFrames[i], endFrames[i] + 1) << i;
  // Three archives with two files each give six reports.
  EXPECT_EQ(Count("progress"), 6);
  EXPECT_EQ(Count("DownLoadHelper.unpackAction.taskList"), 0);
  EXPECT_EQ(FilesBelow(Persistent()),
            (std::vector<std::string>{"a1.txt", "a2.txt", "b1.txt", "b2.txt", "c1.txt", "c2.txt"}));
}

TEST_F(UnpackActionTest, ASecondStartWhileAListRunsUnpacksItsArchivesSideBySide) {
  for (const char* name : {"a", "b"}) {
    MakeZip(Persistent() / (std::string(name) + ".zip"),
            {{std::string(name) + "1.txt", "1"}, {std::string(name) + "2.txt", "2"}});
  }
  Start(R"({"a.zip"})");
  Start(R"({"b.zip"})");
  // Each call's queue routine took its archive at once: both first entries are out.
  EXPECT_TRUE(fs::exists(Persistent() / "a1.txt"));
  EXPECT_TRUE(fs::exists(Persistent() / "b1.txt"));
  // The second entries come out in the first frame and both ends in the second, as for an archive
  // that runs alone.
  StepFrames(2);
  // Numbering starts at 1 for each call, so the two ends cannot be told apart by their number.
  EXPECT_EQ(Pairs("ends"), (std::vector<std::string>{"1:0", "1:0"}));
}

TEST_F(UnpackActionTest, ExistingFilesAndRepeatedNamesKeepTheirFirstContentWithoutError) {
  WriteText(Persistent() / "cfg/keep.txt", "old");
  MakeZip(Persistent() / "pack.zip", {{"cfg/keep.txt", "new"},
                                      {"dup.txt", "first"},
                                      {"dup.txt", "second"},
                                      {"fresh.txt", "fresh"}});
  Start(R"({"pack.zip"})");
  StepUntilEnds(1);

  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:0"});
  // The kept file and the repeated name are reported like the written ones, so progress counts
  // entries handled and not files created.
  EXPECT_EQ(Count("progress"), 4);
  EXPECT_EQ(ReadText(Persistent() / "cfg/keep.txt"), "old");
  EXPECT_EQ(ReadText(Persistent() / "dup.txt"), "first");
  EXPECT_EQ(ReadText(Persistent() / "fresh.txt"), "fresh");
  EXPECT_TRUE(log_.Errors().empty());
  Step();
  // A name that is already taken does not spoil the result, so the archive is deleted as after any
  // success.
  EXPECT_FALSE(fs::exists(Persistent() / "pack.zip"));
}

TEST_F(UnpackActionTest, EntriesLeadingOutOrLinkingAreRefusedAndTheRestIsUnpacked) {
  fs::create_directories(Folder() / "outside");
  fs::create_directory_symlink(Folder() / "outside", Persistent() / "leak");
  // A file link leading out, in a folder whose first entry is written.
  WriteText(Folder() / "outside/out.txt", "outside");
  fs::create_directories(Persistent() / "links");
  fs::create_symlink(Folder() / "outside/out.txt", Persistent() / "links/out.txt");
  const std::string absolute = (Folder() / "outside/abs.txt").string();
  struct Refused {
    std::string name;
    Kind kind;
  };
  // Covers climbing out directly and after going down, an absolute path, a backslash, a drive
  // prefix, a path through a link that leads out, a climbing folder and an entry that is itself a
  // link.
  const std::vector<Refused> refused = {
      {"../up.txt", Kind::File},      {"ok/../../up2.txt", Kind::File},
      {absolute, Kind::File},         {"back\\slash.txt", Kind::File},
      {"C:drive.txt", Kind::File},    {"leak/through.txt", Kind::File},
      {"../upfolder/", Kind::Folder}, {"link.txt", Kind::SymbolicLink},
  };
  // Good entries stand on both sides of the refused ones, so a refusal that ended the whole
  // archive would leave "after.txt" missing.
  std::vector<ZipEntry> entries = {{"before.txt", "before"}, {"links/first.txt", "first"}};
  // The same text serves as content for the file entries and as the link target for the link
  // entry, where it would point out of the folder.
  for (const Refused& r : refused) entries.push_back({r.name, "../outside/target", r.kind});
  entries.push_back({"after.txt", "after"});
  MakeZip(Persistent() / "pack.zip", entries);

  Start(R"({"pack.zip"})");
  StepUntilEnds(1);
  // Deletion would come one frame after the end, so these two frames give it time to show before
  // the archive is expected to be still there.
  StepFrames(2);

  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:1"});
  // Every entry naming a file is reported, refused or not; the folder entry is not.
  EXPECT_EQ(Count("progress"), static_cast<int64_t>(refused.size()) + 2);
  EXPECT_EQ(log_.Errors().size(), refused.size());
  for (const Refused& r : refused) {
    EXPECT_EQ(log_.CountContaining(r.name), 1) << r.name;
  }
  EXPECT_TRUE(fs::exists(Persistent() / "pack.zip"));
  EXPECT_EQ(ReadText(Persistent() / "before.txt"), "before");
  EXPECT_EQ(ReadText(Persistent() / "after.txt"), "after");
  EXPECT_EQ(ReadText(Persistent() / "links/first.txt"), "first");
  EXPECT_EQ(FilesBelow(Folder() / "outside"), std::vector<std::string>{"out.txt"});
  EXPECT_EQ(ReadText(Folder() / "outside/out.txt"), "outside");
  for (const char* name : {"up.txt", "up2.txt", "upfolder", "target"}) {
    EXPECT_FALSE(fs::exists(Folder() / name)) << name;
  }
  // symlink_status looks at the link itself. A plain exists would follow it and also answer false
  // for a dangling link.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Persistent() / "link.txt")));
}

// Folders the archive itself makes are not looked into before writing: the written file finds
// out whether its name is taken, with the same answers.
TEST_F(UnpackActionTest, InFoldersTheArchiveMakesTakenNamesAnswerAsInFoldersThatExisted) {
  // The third entry creates "new/sub" as a folder, so the fourth finds its own name taken by a
  // folder and fails. The repeated "new/dup.txt" meets a file instead and is passed over without
  // error.
  MakeZip(Persistent() / "pack.zip",
          {{"new/dup.txt", "first"},
           {"new/dup.txt", "second"},
           {"new/sub/inner.txt", "inner"},
           {"new/sub", "a file over a folder"},
           {"new/bad.txt", "damaged data of a stored entry", Kind::Damaged},
           {"new/last.txt", "last"}});
  Start(R"({"pack.zip"})");
  StepUntilEnds(1);
  StepFrames(2);

  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:1"});
  EXPECT_EQ(Count("progress"), 6);
  EXPECT_EQ(ReadText(Persistent() / "new/dup.txt"), "first");
  // Two errors for three troubled entries, in archive order, because the repeated file is not one
  // of them.
  ASSERT_EQ(log_.Errors().size(), 2u);
  EXPECT_NE(log_.Errors()[0].find("'new/sub' cannot be written: a folder has its name"),
            std::string::npos)
      << log_.Errors()[0];
  EXPECT_NE(log_.Errors()[1].find("'new/bad.txt' is damaged"), std::string::npos)
      << log_.Errors()[1];
  EXPECT_EQ(FilesBelow(Persistent() / "new"),
            (std::vector<std::string>{"dup.txt", "last.txt", "sub/inner.txt"}))
      << "nothing half-written and no temporary file is left";
}

// A dangling link that takes an entry's name in such a folder while the archive unpacks is
// replaced by the entry (published under a temporary name); nothing is written through it.
TEST_F(UnpackActionTest, ALinkPlantedInAFolderTheArchiveMadeIsReplacedNotFollowed) {
  MakeZip(Persistent() / "pack.zip", {{"new/a.txt", "a"}, {"new/b.txt", "b"}});
  Start(R"({"pack.zip"})");
  // Ends as soon as "a.txt" exists, possibly without a single step, so "b.txt" is still to come
  // when the link is planted. The limit keeps a failed unpack from looping for ever.
  for (int frame = 0; frame < 20 && !fs::exists(Persistent() / "new/a.txt"); ++frame) Step();
  ASSERT_TRUE(fs::exists(Persistent() / "new/a.txt"));
  fs::create_symlink(Folder() / "outside/b.txt", Persistent() / "new/b.txt");
  StepUntilEnds(1);

  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:0"});
  // Asks about the entry's own name without following it, so a link left in place would be noticed
  // even though its target does not exist.
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(Persistent() / "new/b.txt")));
  EXPECT_EQ(ReadText(Persistent() / "new/b.txt"), "b");
  EXPECT_FALSE(fs::exists(Folder() / "outside/b.txt"));
  EXPECT_EQ(FilesBelow(Persistent() / "new"), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// The folder of the entries is held open between them; a folder removed and made again
// meanwhile gets the later entries all the same.
TEST_F(UnpackActionTest, AFolderRemadeWhileItsEntriesUnpackGetsTheLaterEntries) {
  MakeZip(Persistent() / "pack.zip", {{"new/a.txt", "a"}, {"new/b.txt", "b"}});
  Start(R"({"pack.zip"})");
  for (int frame = 0; frame < 20 && !fs::exists(Persistent() / "new/a.txt"); ++frame) Step();
  ASSERT_TRUE(fs::exists(Persistent() / "new/a.txt"));
  // This also removes the "a.txt" already unpacked. It is not written a second time, which is why
  // only "b.txt" is expected at the end.
  fs::remove_all(Persistent() / "new");
  fs::create_directories(Persistent() / "new");
  StepUntilEnds(1);

  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:0"});
  EXPECT_EQ(FilesBelow(Persistent() / "new"), std::vector<std::string>{"b.txt"});
  EXPECT_EQ(ReadText(Persistent() / "new/b.txt"), "b");
}

TEST_F(UnpackActionTest, ADamagedEntryFailsWithoutLeavingAFileAndTheArchiveStays) {
  // The damaged entry stands in the middle to show that the next one is still unpacked. All three
  // are reported as progress, and the bad one turns the end code to 1.
  MakeZip(Persistent() / "pack.zip", {{"one.txt", "one"},
                                      {"bad.txt", "damaged data of a stored entry", Kind::Damaged},
                                      {"two.txt", "two"}});
  Start(R"({"pack.zip"})");
  StepUntilEnds(1);
  StepFrames(2);

  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:1"});
  EXPECT_EQ(Count("progress"), 3);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("'bad.txt' is damaged"), std::string::npos) << log_.Errors()[0];
  EXPECT_EQ(FilesBelow(Persistent()), (std::vector<std::string>{"one.txt", "pack.zip", "two.txt"}));
}

TEST_F(UnpackActionTest, AnArchiveStopsAtTheEntryThatWouldPassTheUnpackedSizeCap) {
  UnpackSettings small;
  small.maxUnpackedBytes = 2500;
  // A named object holds the small cap until the test ends, so it also covers the frames stepped
  // later.
  testing_support::ScopedSettings<UnpackSettings> cap(small);
  // At 5000 bytes this entry alone would pass the cap of 2500. Since the file exists and is kept,
  // it adds nothing to the sum.
  WriteText(Persistent() / "kept.txt", std::string(5000, 'k'));
  // The sum is 1000 after "a.txt" and 2000 after "b.txt"; "c.txt" would make it 3000, so the
  // archive stops there. "d.txt" is not tried, although its single byte would still fit.
  MakeZip(Persistent() / "pack.zip", {{"kept.txt", std::string(5000, 'n')},
                                      {"a.txt", std::string(1000, 'a')},
                                      {"b.txt", std::string(1000, 'b')},
                                      {"c.txt", std::string(1000, 'c')},
                                      {"d.txt", "d"}});
  Start(R"({"pack.zip"})");
  StepUntilEnds(1);
  StepFrames(2);

  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:1"});
  // An existing file kept is not unpacked and takes nothing from the cap.
  EXPECT_EQ(FilesBelow(Persistent()),
            (std::vector<std::string>{"a.txt", "b.txt", "kept.txt", "pack.zip"}));
  // The kept file, "a.txt", "b.txt" and the entry that hit the cap are reported.
  EXPECT_EQ(Count("progress"), 4);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("'c.txt'"), std::string::npos);
  EXPECT_NE(log_.Errors()[0].find("2500 bytes"), std::string::npos);
}

TEST_F(UnpackActionTest, StopUnpackStopsTheRunningArchiveWithoutEndAndDropsTheWaitingOnes) {
  for (const char* name : {"first", "second"}) {
    std::vector<ZipEntry> entries;
    entries.reserve(6);
    for (int i = 0; i < 6; ++i) entries.push_back({name + std::to_string(i) + ".txt", "x"});
    MakeZip(Persistent() / (std::string(name) + ".zip"), entries);
  }
  Start(R"({"first.zip", "second.zip"})");
  // The call handled entry 0 and these two frames handle entries 1 and 2.
  StepFrames(2);
  Run("DownLoadHelper.StopUnpack()");
  EXPECT_FALSE(Run("return DownLoadHelper.unpackAction.isWork")[0].AsBool());
  // Without the stop, ten frames would be enough to finish the first archive and begin the second,
  // so the missing files below are due to the stop.
  StepFrames(10);

  EXPECT_EQ(Count("ends"), 0);
  EXPECT_EQ(Count("DownLoadHelper.unpackAction.taskList"), 0);
  EXPECT_TRUE(fs::exists(Persistent() / "first.zip"));
  EXPECT_TRUE(fs::exists(Persistent() / "second.zip"));
  // Entries 0 and 1 and 2 by the stop; at most one more before the queue's next step.
  const std::vector<std::string> files = FilesBelow(Persistent());
  // Both archives count as files here: 2 archives and 3 entries make 5, and one entry more makes
  // 6.
  EXPECT_GE(files.size(), 5u);
  EXPECT_LE(files.size(), 6u);
  EXPECT_FALSE(fs::exists(Persistent() / "second0.txt"));
  EXPECT_FALSE(fs::exists(Persistent() / "first5.txt"));
}

TEST_F(UnpackActionTest, ArchivesThatCannotBeReadEndWithOneAndStay) {
  WriteText(Persistent() / "notzip.zip", "this is no archive");
  WriteText(Folder() / "outside.zip", "outside");
  // A missing file, a file that is no archive, a path leading out and an empty path. Each ends
  // with 1 and an error of its own, and the list goes on with the next number.
  Start(R"({"missing.zip", "notzip.zip", "../outside.zip", ""})");
  StepUntilEnds(4);
  StepFrames(2);

  EXPECT_EQ(Pairs("ends"), (std::vector<std::string>{"1:1", "2:1", "3:1", "4:1"}));
  EXPECT_EQ(Count("progress"), 0);
  EXPECT_EQ(log_.Errors().size(), 4u);
  EXPECT_TRUE(fs::exists(Persistent() / "notzip.zip"));
  EXPECT_TRUE(fs::exists(Folder() / "outside.zip"));
}

TEST_F(UnpackActionTest, AListThatIsNoListOfPathsUnpacksNothing) {
  MakeZip(Persistent() / "pack.zip", {{"a.txt", "a"}});
  // One wrong item refuses the whole list, even behind a valid path. The number 7 is not taken as
  // text, although Lua itself would convert it in a string operation.
  for (const char* list : {"nil", R"({"pack.zip", 7})", R"({"pack.zip", {}})"}) {
    SCOPED_TRACE(list);
    log_.Clear();
    Start(list);
    StepFrames(3);
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_TRUE(log_.Contains("DownLoadHelper.StartUnpack"));
    EXPECT_EQ(Count("ends"), 0);
    // The first entry is normally written inside the call, so even a briefly started archive would
    // have left this file.
    EXPECT_FALSE(fs::exists(Persistent() / "a.txt"));
  }
}

TEST_F(UnpackActionTest, WithoutThePersistentFolderAnArchiveEndsWithZero) {
  // The application makes the folder when first asked for it; it goes afterwards.
  engine::Application::PersistentDataPath();
  fs::remove_all(Persistent());
  Start(R"({"pack.zip"})");
  StepUntilEnds(1);
  // Code 0 without an error, unlike a missing archive in a folder that exists, which ends with 1.
  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"1:0"});
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(UnpackActionTest, ATaskMadeByAScriptUnpacksOnStartAndReportsCompletion) {
  MakeZip(Persistent() / "pack.zip", {{"a.txt", "a"}, {"b.txt", "b"}});
  // The number 5 is chosen by the script and returns as the first half of the end pair. The
  // progress function may be nil.
  Run(R"(task = UnpackTask.New(5, "pack.zip", onEnd, nil) task:Start())");
  EXPECT_FALSE(Run("return task.IsCompleted")[0].AsBool());
  // Start has already written "a.txt", so the stop comes between the two entries. It reports no
  // end.
  Run("task:Stop()");
  StepFrames(3);
  EXPECT_EQ(Count("ends"), 0);
  EXPECT_TRUE(fs::exists(Persistent() / "a.txt"));
  EXPECT_FALSE(fs::exists(Persistent() / "b.txt"));

  // A stopped task can be started again. The "a.txt" left from the first run does not count as
  // trouble, so the end code is still 0.
  Run("task:Start()");
  StepUntilEnds(1);
  EXPECT_TRUE(Run("return task.IsCompleted")[0].AsBool());
  EXPECT_EQ(Pairs("ends"), std::vector<std::string>{"5:0"});
  EXPECT_TRUE(fs::exists(Persistent() / "b.txt"));
  Step();
  EXPECT_FALSE(fs::exists(Persistent() / "pack.zip"));
  // Drops the script's hold on the task before the reference check in TearDown.
  Run("task = nil");
}

}  // namespace
