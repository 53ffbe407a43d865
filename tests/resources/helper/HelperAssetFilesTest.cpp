/*
 * Checks that a relative name is looked up under the persistent data folder, using a real file
 * that the test writes there first; names with no file behind them give false.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/app/Application.h"
#include "resources/helper/HelperAssetFiles.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::HelperAssetFiles;

// Creates the parent folders first, because an ofstream does not make them and would fail without
// a report. Binary mode keeps the bytes as given.
void WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

class HelperFiles : public testing_support::PlayerFixture {
 protected:
  static fs::path Persistent() { return engine::Application::PersistentDataPath(); }

  testing_support::LogCapture log_;
};

TEST_F(HelperFiles, TryGetDataFileLooksInTheHotUpdateFolder) {
  WriteFile(Persistent() / "data" / "table.txt", "t");
  std::string full;
  EXPECT_TRUE(HelperAssetFiles::TryGetDataFile("data/table.txt", full));
  EXPECT_EQ(fs::path(full), Persistent() / "data" / "table.txt");
  EXPECT_FALSE(HelperAssetFiles::TryGetDataFile("data/none.txt", full));
  EXPECT_FALSE(HelperAssetFiles::TryGetDataFile("../x.txt", full));
}

}  // namespace
