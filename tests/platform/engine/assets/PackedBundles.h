#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AssetTestFiles.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/ObjectStore.h"
#include "support/TempDir.h"

// The "game" fixture source (tests/fixtures/bundles/game) with its pictures and sounds
// written as real files, packed once per suite by the real packer into <temp>/out/Windows.
// Each test has its own object store and async queue; the bundles it opens go with the store.
class PackedBundles : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  static std::filesystem::path BundleFile(const std::string& name);
  static const std::filesystem::path& SourceFolder();

  engine::ObjectStore store_;
  engine::AsyncQueue queue_;

 private:
  static std::unique_ptr<testing_support::TempDir> folder_;
};
