#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/helper/ByteArray.h"
#include "core/lua/ScriptFileReader.h"
#include "resources/loaders/KResourceModule.h"
#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::KResourceModule;
using orvessa::KResourcePathPriorityType;
using orvessa::ScriptFileReader;

class ScriptFileReaderTest : public testing_support::PlayerFixture {
 protected:
  ScriptFileReaderTest() { KResourceModule::ResetStatics(); }
  ~ScriptFileReaderTest() override { KResourceModule::ResetStatics(); }

  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  static std::optional<std::string> Read(const std::string& url) {
    const std::optional<orvessa::Bytes> bytes = ScriptFileReader::Read(url);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }
};

// The hot-update copy is read whenever it exists, also while the module prefers the shipped
// copy: the launcher check judges these bytes before deleting a bad hot-update copy.
TEST_F(ScriptFileReaderTest, HotUpdateCopyFirstThenTheShippedOne) {
  Write(Folder() / "persistent" / "Lua/A.lua.bytes", "hot");
  Write(Folder() / "streaming" / "Lua/A.lua.bytes", "shipped");
  Write(Folder() / "streaming" / "Lua/B.lua.bytes", "shipped only");
  for (const auto priority : {KResourcePathPriorityType::PersistentDataPathPriority,
                              KResourcePathPriorityType::InAppPathPriority}) {
    KResourceModule::ResourcePathPriorityType = priority;
    EXPECT_EQ(Read("Lua/A.lua.bytes"), "hot");
    EXPECT_EQ(Read("Lua/B.lua.bytes"), "shipped only");
    EXPECT_EQ(Read("Lua/C.lua.bytes"), std::nullopt);
  }
  EXPECT_TRUE(ScriptFileReader::IsStreamingAssetsExists("Lua/B.lua.bytes"));
  EXPECT_FALSE(ScriptFileReader::IsStreamingAssetsExists("Lua/C.lua.bytes"));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ScriptFileReaderTest, ScriptPathsOutsideTheRootsAreRefusedOnce) {
  Write(Folder() / "outside.lua", "return 'outside'");
  EXPECT_EQ(Read("../outside.lua"), std::nullopt);
  EXPECT_EQ(log_.Errors().size(), 1u);
  EXPECT_FALSE(ScriptFileReader::IsStreamingAssetsExists("../outside.lua"));
  // Empty names the folders, which are no script: no read, no line.
  log_.Clear();
  EXPECT_EQ(Read(""), std::nullopt);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
