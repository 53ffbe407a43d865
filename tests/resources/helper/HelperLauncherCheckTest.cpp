#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>

#include "core/entry/EngineConfigs.h"
#include "core/helper/Helper.h"
#include "core/helper/R1TestSupport.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Resources.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/helper/HelperLauncherCheck.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "support/LoaderStateReset.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"
#include "support/ScopedSettings.h"

using namespace codec_test;
using namespace r1_test;
using orvessa::Bytes;
using orvessa::Helper;
using orvessa::HelperLauncherCheck;
namespace fs = std::filesystem;

namespace {

// --- the launcher check and the enciphered-script digests ---

std::string TextOf(const orvessa::SharedBytes& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<null>");
}

class R1LauncherCheckTest : public testing_support::PlayerFixture {
 protected:
  R1LauncherCheckTest() {
    // The check reads through the shared byte loaders and the resource roots: none from an
    // earlier test may answer for this one's folders.
    testing_support::ForgetLoaderState();
    engine::Resources::SetFolder((Folder() / "resources").string());
    fs::create_directories(Folder() / "resources");
    std::ofstream(Folder() / "resources" / "AppConfigs.txt") << "[Larkspan.Lua]\nLuaPath = Lua\n";
    orvessa::EngineConfigs::PreloadConfigs(true);
  }
  ~R1LauncherCheckTest() override {
    testing_support::ForgetLoaderState();
    engine::Resources::SetFolder("");
    orvessa::EngineConfigs::PreloadConfigs(true);
  }
  fs::path LauncherCopy() const {
    return fs::path(engine::Application::PersistentDataPath()) / "Lua" / "Launcher.lua.bytes";
  }
  void WriteLauncher(const Bytes& bytes) const {
    fs::create_directories(LauncherCopy().parent_path());
    std::ofstream(LauncherCopy(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  ScopedCodecSettings settings_{WithTestKey()};
  ScopedTestSalts salts_;
};

TEST_F(R1LauncherCheckTest, NoHotUpdatedCopyDoesNothing) {
  ScopedLuaImportLog importLog;
  log_.Clear();
  HelperLauncherCheck::CheckAndDeleteFile("Launcher");
  ASSERT_EQ(log_.Count(), 1u);
  EXPECT_EQ(log_.Lines()[0].message, "--- Check file :" + LauncherCopy().string() + " \n");
}

TEST_F(R1LauncherCheckTest, KeepsAnEncipheredCopy) {
  WriteLauncher(ReadFixture("plain.r1"));
  ScopedLuaImportLog importLog;
  HelperLauncherCheck::CheckAndDeleteFile("Launcher");
  EXPECT_TRUE(fs::exists(LauncherCopy()));
  EXPECT_TRUE(log_.Contains("--- Vaild file OK:" + LauncherCopy().string()));
}

TEST_F(R1LauncherCheckTest, DeletesACopyThatDoesNotDecipher) {
  for (const Bytes& copy : {ReadFixture("plain.lua"), BadR1Cases()[0].data, Bytes{}}) {
    WriteLauncher(copy);
    log_.Clear();
    HelperLauncherCheck::CheckAndDeleteFile("Launcher.lua");
    EXPECT_FALSE(fs::exists(LauncherCopy()));
    EXPECT_TRUE(log_.Warnings().empty());
  }
}

TEST_F(R1LauncherCheckTest, ACopyTheSearchOrderDoesNotReadIsNotJudged) {
  // Under the in-app priority the shipped copy is what the byte loader reads: its bytes say
  // nothing about the hot-update copy, which stays.
  WriteLauncher(ReadFixture("plain.lua"));
  const fs::path shipped =
      fs::path(engine::Application::StreamingAssetsPath()) / "Lua" / "Launcher.lua.bytes";
  fs::create_directories(shipped.parent_path());
  std::ofstream(shipped) << "shipped";
  orvessa::KResourceModule::ResourcePathPriorityType =
      orvessa::KResourcePathPriorityType::InAppPathPriority;
  HelperLauncherCheck::CheckAndDeleteFile("Launcher");
  EXPECT_TRUE(fs::exists(LauncherCopy()));

  orvessa::KResourceModule::ResourcePathPriorityType =
      orvessa::KResourcePathPriorityType::PersistentDataPathPriority;
  HelperLauncherCheck::CheckAndDeleteFile("Launcher");
  EXPECT_FALSE(fs::exists(LauncherCopy()));
  // The loader of the deleted copy is gone at once: the next read of the path finds the
  // shipped copy, not the deleted bytes.
  EXPECT_EQ(orvessa::AbstractResourceLoader::UnUsesLoaderCount(), 0);
  EXPECT_EQ(orvessa::AbstractResourceLoader::GetCount<orvessa::HotBytesLoader>(), 0);
  EXPECT_EQ(
      TextOf(orvessa::HotBytesLoader::Load("Lua/Launcher.lua.bytes", orvessa::LoaderMode::Sync)
                 ->Bytes()),
      "shipped");
}

TEST_F(R1LauncherCheckTest, FailuresEndAsAWarningAndTheFileStays) {
  // A folder where the script should be: it cannot be read as a file.
  fs::create_directories(LauncherCopy());
  log_.Clear();
  EXPECT_NO_THROW(HelperLauncherCheck::CheckAndDeleteFile("Launcher"));
  EXPECT_TRUE(fs::exists(LauncherCopy()));
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings()[0].find("--- Delete file failed:" + LauncherCopy().string()),
            std::string::npos);
}

TEST_F(R1LauncherCheckTest, DecryptLuaCrcHoldsTheLauncherDigest) {
  // digests.tsv: the CRC of "Launcher.lua.bytes-<salt B>" by Python.
  EXPECT_EQ(Helper::DecryptLuaCrc(), std::unordered_set<uint32_t>{230134572u});
}

}  // namespace
