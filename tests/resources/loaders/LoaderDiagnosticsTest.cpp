#include <gtest/gtest.h>

#include <string>

#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/AssetLoaderBundles.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderDiagnostics.h"

namespace {

using orvessa::AssetFileLoader;
using orvessa::LoaderDiagnostics;
using orvessa::LoaderMode;

// The editor's view of the loaders: the process runs as the engine's editor, whose shipped
// copy is the configuration's "ProductRelPath" below the project folder (here the streaming
// folder, where the bundles are packed).
class LoaderDiagnosticsTest : public loader_test::AssetLoaderFixture {
 protected:
  LoaderDiagnosticsTest() {
    ConfigureAsEditor();
    packed_ = PackAssetBundles();
  }

  bool packed_ = false;
};

TEST_F(LoaderDiagnosticsTest, LoadersAndTheirAssetsAreListedWhileTheyLive) {
  ASSERT_TRUE(packed_);
  const auto loader = AssetFileLoader::Load("ui/title.txt", {}, LoaderMode::Sync);
  const std::string url = "ui/title.txt" + BundleExt();
  engine::SceneObject* listed = DiagnosticsEntry(LoaderDiagnostics::kLoaderGroup, "AssetFileLoader",
                                                 "AssetFileLoader-" + url + "-");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->GetComponent<orvessa::ResourceLoaderDebugInfo>()->RefCount(), 1);
  EXPECT_NE(
      DiagnosticsEntry(LoaderDiagnostics::kLoadedAssetGroup, "TextAsset", "Lo-TextAsset-" + url),
      nullptr);

  // A new description renames the entry.
  loader->SetDesc("12K");
  EXPECT_EQ(listed->GetName(), "AssetFileLoader-" + url + "-12K");

  // Disposed: the loader's entry goes; the asset's entry follows its asset.
  loader->Release();
  CollectAll();
  Step();
  EXPECT_EQ(DiagnosticsEntry(LoaderDiagnostics::kLoaderGroup, "AssetFileLoader",
                             "AssetFileLoader-" + url + "-12K"),
            nullptr);
  StepFrames(2);
  EXPECT_EQ(
      DiagnosticsEntry(LoaderDiagnostics::kLoadedAssetGroup, "TextAsset", "Lo-TextAsset-" + url),
      nullptr);
}

// The player, outside the editor.
class LoaderDiagnosticsOutsideTheEditorTest : public loader_test::AssetLoaderFixture {};

TEST_F(LoaderDiagnosticsOutsideTheEditorTest, NothingIsListed) {
  ASSERT_TRUE(PackAssetBundles());
  const auto loader = AssetFileLoader::Load("ui/title.txt", {}, LoaderMode::Sync);
  ASSERT_NE(loader->Asset(), nullptr);
  EXPECT_EQ(engine::SceneObject::Find(LoaderDiagnostics::kLoaderGroup), nullptr);
  EXPECT_EQ(engine::SceneObject::Find(LoaderDiagnostics::kLoadedAssetGroup), nullptr);
  loader->Release();
}

}  // namespace
