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
    WriteFile(Folder() / "data" / "Resources" / "AppConfigs.txt",
              "[Corvane]\nProductRelPath=streaming\n");
    engine::ApplicationSettings settings;
    settings.isEditor = true;
    settings.dataPath = (Folder() / "data").string();
    settings.streamingAssetsPath = Streaming().string();
    settings.persistentDataPath = Persistent().string();
    settings.temporaryCachePath = (Folder() / "cache").string();
    engine::Application::Configure(settings);
    orvessa::EngineConfigs::PreloadConfigs(true);
    ResetLoaderState();
    packed_ = PackAssetBundles();
  }

  // The live object named `name` below the group `category`/`type`, or null. Names hold
  // urls, so children are compared by name rather than found by path.
  static engine::SceneObject* Listed(const std::string& category, const std::string& type,
                                     const std::string& name) {
    engine::SceneObject* root = engine::SceneObject::Find(category);
    engine::SceneObject* group = root ? ChildNamed(root, type) : nullptr;
    return group ? ChildNamed(group, name) : nullptr;
  }
  static engine::SceneObject* ChildNamed(engine::SceneObject* parent, const std::string& name) {
    engine::Transform* transform = parent->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
      engine::SceneObject* child = transform->GetChild(i)->GetSceneObject();
      if (!child->IsDestroyPending() && child->GetName() == name) return child;
    }
    return nullptr;
  }

  bool packed_ = false;
};

TEST_F(LoaderDiagnosticsTest, LoadersAndTheirAssetsAreListedWhileTheyLive) {
  ASSERT_TRUE(packed_);
  const auto loader = AssetFileLoader::Load("ui/title.txt", {}, LoaderMode::Sync);
  const std::string url = "ui/title.txt" + BundleExt();
  engine::SceneObject* listed =
      Listed(LoaderDiagnostics::kLoaderGroup, "AssetFileLoader", "AssetFileLoader-" + url + "-");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->GetComponent<orvessa::ResourceLoaderDebugInfo>()->RefCount(), 1);
  EXPECT_NE(Listed(LoaderDiagnostics::kLoadedAssetGroup, "TextAsset", "Lo-TextAsset-" + url),
            nullptr);

  // A new description renames the entry.
  loader->SetDesc("12K");
  EXPECT_EQ(listed->GetName(), "AssetFileLoader-" + url + "-12K");

  // Disposed: the loader's entry goes; the asset's entry follows its asset.
  loader->Release();
  CollectAll();
  Step();
  EXPECT_EQ(
      Listed(LoaderDiagnostics::kLoaderGroup, "AssetFileLoader", "AssetFileLoader-" + url + "-12K"),
      nullptr);
  StepFrames(2);
  EXPECT_EQ(Listed(LoaderDiagnostics::kLoadedAssetGroup, "TextAsset", "Lo-TextAsset-" + url),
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
