/*
 * Starts checksum tasks from Lua for readable, missing and out-of-bounds paths and compares what
 * the recorders hear. The events are read twice, right after Start and again one frame later,
 * which pins down when the end is reported. A readable file gives code 1 and its MD5 in hex; one
 * that cannot be read gives code 3 and an empty text.
 */
#include "resources/update/LargeMD5Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helper/Md5Hex.h"
#include "resources/update/UpdateTaskFixture.h"

namespace update_test {
namespace {

using LargeMD5TaskTest = UpdateTaskFixture;

TEST_F(LargeMD5TaskTest, FilesAreHashedAndUnreadableOnesAreThree) {
  // The odd length is no multiple of an even block size, so the last block is a partial one.
  std::string large(2621440 + 17, '\0');
  // An odd period shares no factor with power-of-two block sizes, so neighbouring blocks of such a
  // size differ and a skipped or repeated one would change the sum.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i % 253);
  WriteFile(Persistent() / "empty.bin", "");
  WriteFile(Persistent() / "sums/large.bin", large);
  WriteFile(Folder() / "streaming/Bundles/shipped.bin", "abc");
  // Same content as the shipped file above, so the location alone decides between code 1 and code
  // 3.
  WriteFile(Folder() / "outside/secret.bin", "abc");
  struct Case {
    const char* what;
    std::string path;
    std::string result;
  };
  const std::vector<Case> cases = {
      {"an empty file", (Persistent() / "empty.bin").string(),
       "1 d41d8cd98f00b204e9800998ecf8427e"},
      {"several blocks", (Persistent() / "sums/large.bin").string(), "1 " + orvessa::Md5Hex(large)},
      {"missing", (Persistent() / "none.bin").string(), "3 "},
      {"the folder", Persistent().string(), "3 "},
      {"outside the folder", (Folder() / "data/x.bin").string(), "3 "},
      {"a shipped file", (Folder() / "streaming/Bundles/shipped.bin").string(),
       "1 900150983cd24fb0d6963f7d28e17f72"},
      {"a file outside the application's folders", (Folder() / "outside/secret.bin").string(),
       "3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log_.Clear();
    // Starts each row with an empty record; otherwise the exact comparisons below would also see
    // the previous row's events.
    Run("events = {}");
    SetText("p", c.path);
    Run(R"(
      t = DownLoadHelper.GenerateMD5Task(p, 0)
      DownLoadHelper.SetTaskUpdateFunc(t, Progress('t'))
      DownLoadHelper.SetTaskFinishedFunc(t, Finished('t'))
      t:SetCallback(HandlerUpdate.New(Callback('t')))
      t:Start()
    )");
    // Hashed inside Start; the end is reported a frame later.
    EXPECT_EQ(Events(), (std::vector<std::string>{"t:progress " + c.path + " 0",
                                                  "t:progress " + c.path + " 0"}));
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "t:progress " + c.path + " 0", "t:progress " + c.path + " 0",
                            "t:progress " + c.path + " 100", "t:finished " + c.result,
                            "t:callback " + c.result}));
    // std::stoi stops at the space, so "3 " gives 3 and "1 d41d..." gives 1; the expected text
    // also supplies the expected code.
    EXPECT_EQ(Run("return t.finishedCode")[0].AsInteger(), std::stoi(c.result));
    const bool failed = c.result[0] == '3';
    EXPECT_EQ(log_.CountContaining("Error:"), failed ? 1 : 0);
    // A checksum that ends by itself goes straight to the report; a failed one is noted.
    EXPECT_EQ(log_.Contains("---MD5 Done, md5: \n"), failed);
  }
}

}  // namespace
}  // namespace update_test
