#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Image.h"
#include "resources/cache/PrefabPoolItem.h"
#include "sprites/AtlasPrefabRefDict.h"
#include "sprites/PrefabAtlasRecoder.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/PrefabAtlasWatcher.h"
#include "sprites/PrefabSpriteRecoder.h"
#include "sprites/SpriteFixture.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/window/UIWindowAsset.h"

namespace sprites_test {
namespace {

using orvessa::AtlasPrefabRefDict;
using orvessa::PrefabAtlasRecoderMulti;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every window of these tests draws on the atlases "Login" and "Hud" of SpriteFixture.
constexpr const char* kTable =
    "Stack:Login|Hud\n"
    "Stack:Hud\n"
    "Colons:Login:Hud\n"
    "Pipes:||Login||Hud|\n"
    "Twice:Hud|Hud\n"
    "CrLf:Login|Hud\r\n"
    "\n"
    "NoColon\n"
    "NothingAfter:\n"
    "OnlyPipes:||\n"
    "MainWin:Login\n"
    "Named:Hud\n"
    "PoolWin:Login|Hud\n"
    "Escape:../Hud|atlas/Hud\n";

// The sprite manager over the fixture's atlases, with the window atlas table packed as the
// bundle "aprefdict.txt".
class WindowAtlasRefTest : public SpriteFixture {
 protected:
  WindowAtlasRefTest() { AtlasPrefabRefDict::ResetStatics(); }
  ~WindowAtlasRefTest() override { AtlasPrefabRefDict::ResetStatics(); }

  void PackTable(const std::string& table) {
    WriteFile(SpriteSource() / "aprefdict.txt", table);
    PackAndReadIndex("", R"({"name": "aprefdict.txt", "files": ["aprefdict.txt"]})");
  }
  void PackTableAndInit(const std::string& table = kTable) {
    PackTable(table);
    AtlasPrefabRefDict::Init();
  }

  int Count(const std::string& tag) {
    const auto record = Mgr().GetAtlasInfo(tag);
    return record ? record->RefCount : 0;
  }
  static std::vector<std::string> TagsOf(const std::string& name) {
    const AtlasPrefabRefDict::Tags tags = AtlasPrefabRefDict::FindAtlasRef(name);
    return tags ? *tags : std::vector<std::string>{"<none>"};
  }
  // A window root as the window manager makes it: UIWindowAsset, then the recorder.
  static PrefabAtlasRecoderMulti* NewWindow(const std::string& name) {
    engine::SceneObject* window = engine::SceneObject::Create(name);
    window->AddComponent<orvessa::UIWindowAsset>();
    return window->AddComponent<PrefabAtlasRecoderMulti>();
  }
};

TEST_F(WindowAtlasRefTest, TheTableIsReadAsItsLinesSay) {
  PackTableAndInit();
  const struct {
    const char* name;
    std::vector<std::string> tags;
  } cases[] = {
      {"Stack", {"Hud"}},            // a later line replaces an earlier one
      {"Colons", {"Login"}},         // pieces after a second colon are ignored
      {"Pipes", {"Login", "Hud"}},   // doubled and trailing '|' add no empty tag
      {"Twice", {"Hud", "Hud"}},     // a tag listed twice stays twice
      {"CrLf", {"Login", "Hud\r"}},  // the carriage return is kept
      {"OnlyPipes", {}},             // present, but no tags
      {"NoColon", {"<none>"}},       // skipped
      {"NothingAfter", {"<none>"}},  // skipped
      {"stack", {"<none>"}},         // names are case-sensitive
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(TagsOf(each.name), each.tags);
  }
  EXPECT_EQ(log_.CountContaining("AtlasPrefabRefDict: skipped the line"), 2);
  EXPECT_TRUE(log_.Contains("-- Load AtlasPrefabRefDict 10!"));
  // An empty name answers the shared empty array, not nothing.
  const AtlasPrefabRefDict::Tags empty = AtlasPrefabRefDict::FindAtlasRef("");
  ASSERT_NE(empty, nullptr);
  EXPECT_THAT(*empty, IsEmpty());
  EXPECT_EQ(empty, AtlasPrefabRefDict::Empty());
}

TEST_F(WindowAtlasRefTest, LookupsAnswerNothingBeforeInitAndAMissingTableLeavesEntriesAsTheyWere) {
  PackAndReadIndex();
  EXPECT_EQ(AtlasPrefabRefDict::FindAtlasRef("Stack"), nullptr);
  EXPECT_EQ(AtlasPrefabRefDict::FindAtlasRef(""), nullptr);
  EXPECT_EQ(AtlasPrefabRefDict::instatnce(), nullptr);
  orvessa::AppDefine::UILog = 3;
  AtlasPrefabRefDict::Init();
  orvessa::AppDefine::UILog = 1;
  ASSERT_NE(AtlasPrefabRefDict::instatnce(), nullptr);
  EXPECT_TRUE(log_.Contains("AtlasPrefabRefDict LoadDict faild aprefdict.txt"));
  EXPECT_EQ(AtlasPrefabRefDict::FindAtlasRef("Stack"), nullptr);

  // Read again over what is there: a listed name gets the new tags, the others stay.
  PackTableAndInit("Stack:Login\nKept:Hud\n");
  WriteFile(SpriteSource() / "aprefdict.txt", "Stack:Hud\n");
  ASSERT_TRUE(PackSprites("", R"({"name": "aprefdict.txt", "files": ["aprefdict.txt"]})"));
  AtlasPrefabRefDict::Init();
  EXPECT_THAT(TagsOf("Stack"), ElementsAre("Hud"));
  EXPECT_THAT(TagsOf("Kept"), ElementsAre("Hud"));
}

TEST_F(WindowAtlasRefTest, AWindowReferencesItsTagsFromItsFirstTickToItsDestruction) {
  PackTableAndInit();
  PrefabAtlasRecoderMulti* window = NewWindow("Twice");
  EXPECT_EQ(window->prefabName, "Twice");
  EXPECT_EQ(Count("Hud"), 0) << "nothing before the first tick";
  Step();
  EXPECT_EQ(Count("Hud"), 2) << "a tag listed twice is referenced twice";
  EXPECT_TRUE(window->FindRef("Hud"));
  EXPECT_FALSE(window->FindRef("Login"));
  ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag("Hud"); }));

  // Hiding and showing the window leaves the counts alone.
  window->GetSceneObject()->SetActive(false);
  Step();
  window->GetSceneObject()->SetActive(true);
  Step();
  EXPECT_EQ(Count("Hud"), 2);

  engine::Destroy(window->GetSceneObject());
  Step();
  EXPECT_EQ(Count("Hud"), 0) << "released twice";
  EXPECT_GT(Mgr().GetAtlasInfo("Hud")->UnusedTime, 0.0f);
}

TEST_F(WindowAtlasRefTest, TheNameComesFromInitThenTheWindowRootThenThePoolName) {
  PackTableAndInit();
  // Init before the first tick wins over the object's name.
  PrefabAtlasRecoderMulti* named = NewWindow("MainWin");
  named->Init("Named");
  // No window-asset component and no Init: the file name of the pool name.
  engine::SceneObject* pooled = engine::SceneObject::Create("Instance(Clone)");
  pooled->AddComponent<orvessa::PrefabPoolItem>()->_poolName = "prefabs/ui/PoolWin.prefab";
  auto* pooledRecoder = pooled->AddComponent<PrefabAtlasRecoderMulti>();
  EXPECT_EQ(pooledRecoder->prefabName, "");
  Step();
  EXPECT_THAT(*named->atlasTags, ElementsAre("Hud"));
  EXPECT_THAT(*pooledRecoder->atlasTags, ElementsAre("Login", "Hud"));
  EXPECT_EQ(Count("Hud"), 2);
  EXPECT_EQ(Count("Login"), 1);
}

TEST_F(WindowAtlasRefTest, AnUnlistedWindowAKeptCarriageReturnAndPathLikeTagsReferenceNothing) {
  PackTableAndInit();
  orvessa::AppDefine::AtlasLog = 2;
  PrefabAtlasRecoderMulti* unlisted = NewWindow("Unlisted");
  PrefabAtlasRecoderMulti* crlf = NewWindow("CrLf");
  Step();
  EXPECT_TRUE(log_.Contains("Not found atlasRef by prefab:Unlisted"));
  EXPECT_EQ(unlisted->atlasTags, nullptr);
  EXPECT_FALSE(unlisted->FindRef("Hud"));
  EXPECT_EQ(Count("Login"), 1);
  EXPECT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr) << "'Hud\\r' is no atlas tag";
  EXPECT_TRUE(log_.Contains("Not Found Atlas Info, tag='Hud\r'"));
  EXPECT_FALSE(crlf->FindRef("Hud"));
  // Tags that would leave the atlas folder name no atlas either.
  NewWindow("Escape");
  Step();
  EXPECT_TRUE(log_.Contains("Not Found Atlas Info, tag='../Hud'"));
  EXPECT_TRUE(log_.Contains("Not Found Atlas Info, tag='atlas/Hud'"));
  EXPECT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr);
  engine::Destroy(unlisted->GetSceneObject());
  engine::Destroy(crlf->GetSceneObject());
  Step();
  EXPECT_EQ(Count("Login"), 0);
  EXPECT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr);
}

TEST_F(WindowAtlasRefTest, AWindowThatNeverTickedOrChangedItsTagsReleasesOnlyWhatItReferenced) {
  PackTableAndInit();
  // A window in use holds Hud.
  NewWindow("Named");
  Step();
  ASSERT_EQ(Count("Hud"), 1);
  // A window loaded and initialised but destroyed before it was ever shown.
  engine::SceneObject* parked = engine::SceneObject::Create("Parked");
  parked->SetActive(false);
  parked->AddComponent<orvessa::UIWindowAsset>();
  parked->AddComponent<PrefabAtlasRecoderMulti>()->Init("Named");
  engine::Destroy(parked);
  Step();
  EXPECT_EQ(Count("Hud"), 1) << "the window in use keeps its atlas";
  // A window given other tags after its first tick releases the ones it referenced.
  PrefabAtlasRecoderMulti* retagged = NewWindow("MainWin");
  Step();
  ASSERT_EQ(Count("Login"), 1);
  retagged->Init("Named");
  engine::Destroy(retagged->GetSceneObject());
  Step();
  EXPECT_EQ(Count("Login"), 0);
  EXPECT_EQ(Count("Hud"), 1);
}

class AtlasWatcherTest : public WindowAtlasRefTest {
 protected:
  AtlasWatcherTest() {
    PackAndReadIndex();
    engine::SceneObject* object = engine::SceneObject::Create("Icon");
    image_ = object->AddComponent<engine::ui::Image>();
    watcher_ = object->AddComponent<orvessa::PrefabAtlasWatcher>();
    before_ = NewSprite("Before");
    image_->SetSprite(before_);
  }

  engine::ui::Image* image_ = nullptr;
  orvessa::PrefabAtlasWatcher* watcher_ = nullptr;
  engine::Ref<engine::Sprite> before_;
};

TEST_F(AtlasWatcherTest, TheSpriteIsSetOnceTheAtlasIsThereAndTheWaitPausesWhileDisabled) {
  // The cache holds the load back, so the atlas arrives only when the test lets it.
  Cache().SetIsInited(false);
  Mgr().RefTag("Hud", nullptr);
  watcher_->SetTargetAtlas(image_, "Hud", "Login");
  watcher_->SetTargetAtlas(image_, "Hud", "Coin");  // replaces the pending request
  StepFrames(5);
  EXPECT_TRUE(watcher_->watting);
  EXPECT_EQ(image_->GetSprite().Get(), before_.Get());

  image_->GetSceneObject()->SetActive(false);
  Cache().SetIsInited(true);
  ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag("Hud"); }));
  StepFrames(3);
  EXPECT_TRUE(watcher_->watting) << "paused while its object is off";
  EXPECT_EQ(image_->GetSprite().Get(), before_.Get());

  image_->GetSceneObject()->SetActive(true);
  Step();
  EXPECT_FALSE(watcher_->watting);
  ASSERT_TRUE(image_->GetSprite());
  EXPECT_EQ(image_->GetSprite().Get(), Mgr().GetSprite("Coin", false));
}

TEST_F(AtlasWatcherTest, ASpriteMissingFromTheLoadedAtlasIsOneWarningAndTheImageKeepsItsSprite) {
  Mgr().RefTag("Hud", nullptr);
  ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag("Hud"); }));
  watcher_->SetTargetAtlas(image_, "Hud", "LoginButton");
  StepFrames(3);
  EXPECT_FALSE(watcher_->watting);
  EXPECT_EQ(log_.CountContaining(
                "PrefabAtlasWatcher setSprite failed, target sprite not found LoginButton"),
            1);
  EXPECT_EQ(image_->GetSprite().Get(), before_.Get());
}

TEST_F(AtlasWatcherTest, AnAtlasThatNeverLoadsKeepsTheWatcherWaiting) {
  watcher_->SetTargetAtlas(image_, "Nope", "Coin");
  StepFrames(20);
  EXPECT_TRUE(watcher_->watting);
  EXPECT_EQ(image_->GetSprite().Get(), before_.Get());
}

TEST_F(AtlasWatcherTest, AnImageGoneBeforeItsAtlasArrivesIsAWarningNotACrash) {
  Cache().SetIsInited(false);
  Mgr().RefTag("Hud", nullptr);
  engine::SceneObject* other = engine::SceneObject::Create("Other");
  auto* otherImage = other->AddComponent<engine::ui::Image>();
  watcher_->SetTargetAtlas(otherImage, "Hud", "Coin");
  engine::DestroyImmediate(other);
  Cache().SetIsInited(true);
  ASSERT_TRUE(StepUntil([&] { return !watcher_->watting; }));
  EXPECT_TRUE(log_.Contains("PrefabAtlasWatcher setSprite failed, the target image is gone, Coin"));
}

// Sprite carriers: templates whose authored sprite is "Coin", which the index gives to "Hud".
class SpriteCarrierTest : public WindowAtlasRefTest {
 protected:
  SpriteCarrierTest() { PackAndReadIndex(); }

  engine::Ref<engine::Sprite> coin_ = NewSprite("Coin");
};

TEST_F(SpriteCarrierTest, ACarrierHoldsItsSpritesAtlasUntilDestroyedAndMarksItsContainer) {
  engine::SceneObject* holder = engine::SceneObject::Create("Holder");
  auto* container = holder->AddComponent<orvessa::UIImageRepalcePrefab>();
  engine::SceneObject* carrierObject = engine::SceneObject::Create("Carrier");
  carrierObject->GetTransform()->SetParent(holder->GetTransform());
  auto* carrier = carrierObject->AddComponent<orvessa::PrefabSpriteRecoder>();
  carrier->sprite = coin_;
  carrier->owner = engine::Ref<orvessa::UIImageRepalcePrefab>(container);
  EXPECT_FALSE(carrier->isInited);
  Step();
  EXPECT_TRUE(carrier->isInited);
  EXPECT_EQ(carrier->atlasTag, "Hud");
  EXPECT_EQ(Count("Hud"), 1);
  EXPECT_TRUE(container->isCleanOnDisable);
  EXPECT_TRUE(carrier->owner);

  // Disabled (as in its pool) it keeps the reference but forgets its owner.
  carrierObject->SetActive(false);
  EXPECT_FALSE(carrier->owner);
  Step();
  EXPECT_EQ(Count("Hud"), 1);
  engine::Destroy(carrierObject);
  Step();
  EXPECT_EQ(Count("Hud"), 0);
}

TEST_F(SpriteCarrierTest, ACarrierOfAnUnindexedSpriteOrNoSpriteReferencesNothing) {
  auto* loose = engine::SceneObject::Create("Loose")->AddComponent<orvessa::PrefabAtlasRecoder>();
  loose->sprite = NewSprite("Unindexed");
  auto* empty = engine::SceneObject::Create("Empty")->AddComponent<orvessa::PrefabAtlasRecoder>();
  Step();
  EXPECT_EQ(loose->atlasTag, "");
  EXPECT_EQ(empty->atlasTag, "");
  engine::Destroy(loose->GetSceneObject());
  engine::Destroy(empty->GetSceneObject());
  Step();
  EXPECT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr);
  EXPECT_FALSE(log_.Contains("Not Found Atlas Info"));
}

TEST_F(SpriteCarrierTest, ExtraReleasesGoBelowZeroAndTheUnloadLeavesNoSpriteBehind) {
  auto* carrier =
      engine::SceneObject::Create("Carrier")->AddComponent<orvessa::PrefabAtlasRecoder>();
  carrier->sprite = coin_;
  engine::SceneObject* icon = engine::SceneObject::Create("Icon");
  auto* image = icon->AddComponent<engine::ui::Image>();
  auto* watcher = icon->AddComponent<orvessa::PrefabAtlasWatcher>();
  watcher->SetTargetAtlas(image, "Hud", "Coin");
  ASSERT_TRUE(StepUntil([&] { return !watcher->watting; }));
  ASSERT_TRUE(image->GetSprite());
  ASSERT_EQ(Count("Hud"), 1);

  // Two releases for one reference: the count goes below zero and the atlas leaves.
  Mgr().UnrefTag("Hud", nullptr);
  Mgr().UnrefTag("Hud", nullptr);
  EXPECT_EQ(Count("Hud"), -1);
  PassRealSeconds(10);
  RunUnloadPass();
  ASSERT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr);
  EXPECT_FALSE(image->GetSprite()) << "the sprite the watcher set reads as none";
  // A new request waits for the atlas instead of reading anything of the gone one.
  watcher->SetTargetAtlas(image, "Hud", "Coin");
  StepFrames(3);
  EXPECT_TRUE(watcher->watting);
  // The carrier's release finds no record: nothing happens.
  engine::Destroy(carrier->GetSceneObject());
  Step();
  EXPECT_EQ(Mgr().GetAtlasInfo("Hud"), nullptr);
}

}  // namespace
}  // namespace sprites_test
