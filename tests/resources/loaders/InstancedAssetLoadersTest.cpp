// The loaders built over asset-file loads: private instances of templates, atlases, and the
// agent that ties loaders to an object's life.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/AssetLoaderBundles.h"
#include "resources/loaders/AtlasLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderAgent.h"
#include "resources/loaders/StaticAssetLoader.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::AssetFileLoader;
using orvessa::AtlasLoader;
using orvessa::KResourceModule;
using orvessa::LoaderAgent;
using orvessa::LoaderMode;
using orvessa::StaticAssetLoader;

// Packs the test bundles before each test body and keeps the outcome in packed_, because a fatal
// gtest assertion cannot be used in a constructor; each test therefore asserts packed_ first. The
// destructor clears the static quitting flag, which would otherwise outlive a test that set it.
class InstancedAssetLoadersTest : public loader_test::AssetLoaderFixture {
 protected:
  InstancedAssetLoadersTest() { packed_ = PackAssetBundles(); }
  ~InstancedAssetLoadersTest() override { KResourceModule::ApplicationIsQuitting = false; }

  bool packed_ = false;
};

TEST_F(InstancedAssetLoadersTest, AStaticAssetIsOneInstanceWhileItLivesAndANewOneAFrameAfterIt) {
  ASSERT_TRUE(packed_);
  std::vector<engine::Object*> delivered;
  const auto remember = [&delivered](bool isOk, engine::Object* instance) {
    EXPECT_TRUE(isOk);
    delivered.push_back(instance);
  };
  const auto loader = StaticAssetLoader::Load("ui/panel.prefab.json", remember, LoaderMode::Sync);
  ASSERT_EQ(delivered.size(), 1u);
  auto* panel = dynamic_cast<engine::SceneObject*>(delivered[0]);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(loader->TheAsset(), panel);
  // A copy of the template, not the template the asset-file loader holds.
  const auto assetLoader = std::static_pointer_cast<AssetFileLoader>(
      AbstractResourceLoader::FindLoader("ui/panel.prefab.json" + BundleExt(), "AssetFileLoader"));
  ASSERT_NE(assetLoader, nullptr);
  EXPECT_NE(assetLoader->Asset(), panel);
  EXPECT_EQ(panel->GetTransform()->ChildCount(), 1);

  // Asked again while the instance lives: the same one, at once.
  const auto again = StaticAssetLoader::Load("ui/panel.prefab.json", remember, LoaderMode::Sync);
  EXPECT_EQ(again, loader);
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[1], panel);

  // Asked after it was destroyed: a new instance, one frame later.
  engine::DestroyImmediate(panel);
  // Even a Sync request waits here: the callback does not run inside Load, and the count stays at
  // 2 until Step has let one frame pass.
  const auto third = StaticAssetLoader::Load("ui/panel.prefab.json", remember, LoaderMode::Sync);
  EXPECT_EQ(delivered.size(), 2u);
  Step();
  ASSERT_EQ(delivered.size(), 3u);
  ASSERT_NE(delivered[2], nullptr);
  EXPECT_EQ(loader->TheAsset(), delivered[2]);

  // Disposal destroys the instance and gives the asset back.
  engine::Ref<engine::Object> instance(delivered[2]);
  // Three Load calls took three references on the one loader, so it takes three releases before
  // the collection may dispose of it. The Ref made above reads false once the object is destroyed,
  // which the raw pointer in delivered could not show.
  for (int i = 0; i < 3; ++i) loader->Release();
  CollectAll();
  Step();  // destroyed at the end of the frame
  EXPECT_FALSE(instance);
  // The count of 0 shows that disposal also gave back the asset-file loader the static loader was
  // holding for its template.
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
}

TEST_F(InstancedAssetLoadersTest, AStaticAssetReleasedBeforeItsAssetArrivedGivesTheAssetBack) {
  ASSERT_TRUE(packed_);
  // ok starts as true so that the false expected below can only come from the callback, and calls
  // shows that it ran once although the loader had already been released.
  int calls = 0;
  bool ok = true;
  // Nobody keeps the loader object: it is let go as soon as it is released.
  StaticAssetLoader::Load(
      "ui/panel.prefab.json",
      [&](bool isOk, engine::Object*) {
        ++calls;
        ok = isOk;
      },
      LoaderMode::Async)
      ->Release();
  CollectAll();  // disposed before completion
  StepFrames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ok);
  StepFrames(5);
  // The asset load may still be running when its owner is disposed, so the count is checked only
  // after enough frames for it to finish and be collected.
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
}

TEST_F(InstancedAssetLoadersTest, AtlasesLoadInEitherModeAndEveryRequestMakesItsOwnLoader) {
  ASSERT_TRUE(packed_);
  // The callback captures this round's locals by reference, so StepFrames has to let both async
  // loads finish before the loop body ends.
  for (LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
    engine::SpriteAtlas* got = nullptr;
    int calls = 0;
    const auto callback = [&](bool isOk, engine::Object* asset) {
      EXPECT_TRUE(isOk);
      ++calls;
      got = dynamic_cast<engine::SpriteAtlas*>(asset);
    };
    const auto first = AtlasLoader::LoadAtlas("ui/icons.atlas.json", callback, mode);
    const auto second = AtlasLoader::LoadAtlas("ui/icons.atlas.json", callback, mode);
    // Two requests for the same url give two loaders, and each calls back, hence calls is 2. In
    // the static asset test above a repeated request returned the same loader instead.
    EXPECT_NE(first, second);
    StepFrames(10);
    EXPECT_EQ(calls, 2);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->GetTag(), "Icons");
    EXPECT_EQ(got->SpriteCount(), 2);
    // Not in any table, not counted; the bundle loaders were given back.
    EXPECT_EQ(AbstractResourceLoader::GetCount<AtlasLoader>(), 0);
    EXPECT_EQ(first->RefCount(), 0);
    EXPECT_FALSE(AssetFileLoader::IsLoadingWorkerBusy());
    CollectAll();
  }
}

TEST_F(InstancedAssetLoadersTest, AnAtlasRequestForSomethingElseFinishesWithNoAtlas) {
  ASSERT_TRUE(packed_);
  for (LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
    int calls = 0;
    bool ok = true;
    // The agent tests load the same text file as a plain asset, so the url itself is good; it is
    // the missing atlas that makes the callback report false, once in each mode.
    AtlasLoader::LoadAtlas(
        "ui/title.txt",
        [&](bool isOk, engine::Object*) {
          ++calls;
          ok = isOk;
        },
        mode);
    StepFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    CollectAll();
  }
}

TEST_F(InstancedAssetLoadersTest, AnAgentReleasesItsLoadersOnceWhenItsObjectIsDestroyed) {
  ASSERT_TRUE(packed_);
  struct Case {
    bool quitting;
    int refCountAfter;
  };
  // Outside quitting the agent gives back the single reference each Load took, so 1 becomes 0.
  // While quitting it leaves the references alone, the counts stay at 1, and the test releases
  // them itself further down.
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    const auto title = AssetFileLoader::Load("ui/title.txt", {}, LoaderMode::Sync);
    const auto other = AssetFileLoader::Load("ui/other.txt", {}, LoaderMode::Sync);
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    auto* agent = holder->AddComponent<LoaderAgent>();
    agent->Add(title);
    agent->Push(other);
    EXPECT_EQ(agent->loaderNum(), 2);
    KResourceModule::ApplicationIsQuitting = c.quitting;
    engine::DestroyImmediate(holder);
    KResourceModule::ApplicationIsQuitting = false;
    EXPECT_EQ(title->RefCount(), c.refCountAfter);
    EXPECT_EQ(other->RefCount(), c.refCountAfter);
    if (c.quitting) {
      title->Release();
      other->Release();
    }
    CollectAll();
  }
}

TEST_F(InstancedAssetLoadersTest, AnAgentFindsItsSpritesByName) {
  ASSERT_TRUE(packed_);
  const auto atlasLoader = AtlasLoader::LoadAtlas("ui/icons.atlas.json", {}, LoaderMode::Sync);
  auto* atlas = dynamic_cast<engine::SpriteAtlas*>(atlasLoader->Asset());
  ASSERT_NE(atlas, nullptr);
  const std::vector<engine::Sprite*> sprites = atlas->GetSprites();
  ASSERT_EQ(sprites.size(), 2u);

  engine::SceneObject* holder = engine::SceneObject::Create("Holder");
  auto* agent = holder->AddComponent<LoaderAgent>();
  EXPECT_EQ(agent->GetSprite(""), nullptr);  // no sprites kept
  const auto loader = AssetFileLoader::Load("ui/title.txt", {}, LoaderMode::Sync);
  agent->Add(loader, sprites);
  struct Case {
    std::string name;
    engine::Sprite* expected;
  };
  // The empty name picks the first sprite, an exact name picks its own, and an unknown name gives
  // null rather than the first one.
  const std::vector<Case> cases = {
      {"", sprites[0]},
      {sprites[1]->GetName(), sprites[1]},
      {"Nothing", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(agent->GetSprite(c.name), c.expected) << c.name;
  // Sprites given again replace the earlier ones; none given keeps none.
  const auto again = AssetFileLoader::Load("ui/title.txt", {}, LoaderMode::Sync);
  agent->Add(again);
  EXPECT_EQ(agent->GetSprite(""), nullptr);
  engine::DestroyImmediate(holder);
  // The test does not release the title itself: the agent took over the reference of each request
  // and gives them back when its holder is destroyed.
  EXPECT_EQ(loader->RefCount(), 0);
}

}  // namespace
