// Helper.ReadBytes over the packed asset bundles.

#include <gtest/gtest.h>

#include "resources/helper/HelperAssetFiles.h"
#include "resources/loaders/AssetLoaderBundles.h"
#include "support/LogCapture.h"

namespace {

using orvessa::HelperAssetFiles;

class HelperReadBytes : public loader_test::AssetLoaderFixture {
 protected:
  HelperReadBytes() { packed_ = PackAssetBundles(); }
  bool packed_ = false;
  testing_support::LogCapture log_;
};

TEST_F(HelperReadBytes, ReadBytesGivesTheTextAssetsBytes) {
  ASSERT_TRUE(packed_);
  EXPECT_EQ(HelperAssetFiles::ReadBytes("ui/title.txt"), orvessa::Bytes({'t', 'i', 't', 'l', 'e'}));
  EXPECT_TRUE(log_.Errors().empty());
  // No text asset there (a template, or nothing at all): an error line and no bytes.
  const char* others[] = {"ui/panel.prefab.json", "ui/none.txt"};
  for (const char* path : others) {
    SCOPED_TRACE(path);
    log_.Clear();
    EXPECT_TRUE(HelperAssetFiles::ReadBytes(path).empty());
    EXPECT_EQ(log_.CountContaining("Helper.ReadBytes: no text asset"), 1);
  }
}

}  // namespace
