/*
 * Builds a source tree in a temporary folder when the suite starts, runs the packer on it, and
 * hands out paths into that folder until teardown drops it.
 */
#include "PackedBundles.h"

namespace fs = std::filesystem;

std::unique_ptr<testing_support::TempDir> PackedBundles::folder_;

void PackedBundles::SetUpTestSuite() {
  folder_ = std::make_unique<testing_support::TempDir>();
  asset_test::CopyFixture("game", SourceFolder());
  asset_test::WriteFile(SourceFolder() / "common/Textures/Shared.png", asset_test::MakePng(64, 32));
  asset_test::WriteFile(SourceFolder() / "ui/login/Background.png",
                        asset_test::MakePng(128, 64, 2));
  asset_test::WriteFile(SourceFolder() / "sound/Click.wav",
                        asset_test::MakeWav(2, 22050, 16, 11025));
  asset_test::CommandResult packed = asset_test::Pack(SourceFolder(), folder_->Path() / "out");
  ASSERT_EQ(packed.exitCode, 0) << packed.output;
}

void PackedBundles::TearDownTestSuite() {
  folder_.reset();
}

fs::path PackedBundles::BundleFile(const std::string& name) {
  return folder_->Path() / "out" / "Windows" / name;
}

const fs::path& PackedBundles::SourceFolder() {
  // Assigned again on every call, because each suite makes a new temporary folder; a reference
  // kept from an earlier suite changes with it.
  static fs::path source;
  source = folder_->Path() / "src";
  return source;
}
