/*
 * Checks the scene component that feeds loose sprites and atlases to the sprite manager and
 * prepares the scene. On waking it hands over its lists, sets up the tweens and makes the safe
 * area manager and, where none exists, the asset cache; on its first tick it stops the camera
 * rig's controllers and switches the canvases of model windows. Later the manager comes back to an
 * active helper whenever a lookup meets an empty loose map. MakeHelper fills the lists before the
 * wake, and the first-tick tests build rig, cameras and windows before they call Step.
 */
#include "sprites/SpriteResourceHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraRigScene.h"
#include "camera/CameraZoom.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/AtlasRequests.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SpriteFixture.h"
#include "ui/window/UIWindowAsset.h"

namespace {

using orvessa::SpriteResourceHelper;
using orvessa::SpriteResourceMgr;

// Must match the logged text letter for letter. The tests count this line to tell how often the
// manager went back to the helper.
constexpr const char* kRefreshed = "SpriteResourceHelper Rerfreshed.";

engine::Sprite* NamedSprite(const std::string& name) {
  engine::Sprite* sprite =
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  sprite->SetName(name);
  return sprite;
}

// A helper on an object "Scene Sprites", given its lists before it wakes.
SpriteResourceHelper* MakeHelper(const std::vector<engine::Sprite*>& sprites,
                                 const std::vector<engine::SpriteAtlas*>& atlases = {}) {
  engine::SceneObject* object = engine::SceneObject::Create("Scene Sprites");
  // The object is inactive while the component is added and its lists are filled. Added to an
  // active object, the helper would wake at once and feed empty lists to the manager.
  object->SetActive(false);
  auto* helper = object->AddComponent<SpriteResourceHelper>();
  for (engine::Sprite* sprite : sprites) helper->_spritesList.emplace_back(sprite);
  for (engine::SpriteAtlas* atlas : atlases) helper->_spriteAtlasList.emplace_back(atlas);
  object->SetActive(true);
  return helper;
}

class SpriteResourceHelperTest : public sprites_test::SpriteFixture {};

TEST_F(SpriteResourceHelperTest, AnEmptyLooseMapIsRefilledFromTheSceneHelperBeforeTheAnswer) {
  engine::Sprite* gem = NamedSprite("Gem");
  // The null stands for an empty slot in the list. It must be skipped without stopping the sprites
  // around it from being fed.
  SpriteResourceHelper* helper = MakeHelper({gem, nullptr});
  EXPECT_EQ(Mgr().GetSprite("Gem", false), gem) << "wake fed the manager, absent entries skipped";
  // The hand-over on waking does not log the line, so later counts cover refills triggered by
  // lookups and nothing else.
  EXPECT_EQ(log_.CountContaining(kRefreshed), 0);

  Mgr().ClearMap();
  EXPECT_EQ(Mgr().GetSprite("Gem", false), gem);
  EXPECT_EQ(log_.CountContaining(kRefreshed), 1);
  EXPECT_EQ(Mgr().GetSprite("Gem", false), gem);
  EXPECT_EQ(log_.CountContaining(kRefreshed), 1) << "a filled map is not refilled";

  // With nothing to give, every lookup on the empty map asks the helper again.
  helper->ClearAll();
  Mgr().ClearMap();
  EXPECT_EQ(Mgr().GetSprite("Gem", false), nullptr);
  EXPECT_EQ(Mgr().GetSprite("Gem", false), nullptr);
  // One refill from before plus one for each of the two lookups just made: the map stays empty, so
  // each lookup tries again.
  EXPECT_EQ(log_.CountContaining(kRefreshed), 3);
}

TEST_F(SpriteResourceHelperTest, WithoutAnActiveHelperAnEmptyMapIsNotRefilled) {
  SpriteResourceHelper* helper = MakeHelper({NamedSprite("Gem")});
  // An inactive helper still exists but may not be used as a source, so the lookup ends without a
  // sprite and without a refill.
  helper->GetSceneObject()->SetActive(false);
  Mgr().ClearMap();
  EXPECT_EQ(Mgr().GetSprite("Gem", false), nullptr);
  EXPECT_FALSE(log_.Contains(kRefreshed));
}

// Lookups on an empty map skip the scene search while no helper exists at all; a helper made
// later, and only while it exists, refills the map again.
TEST_F(SpriteResourceHelperTest, AHelperMadeAfterLookupsOnAnEmptyMapRefillsItUntilItIsGone) {
  EXPECT_EQ(orvessa::LiveSpriteFeeds::Count(), 0);
  EXPECT_EQ(Mgr().GetSprite("Gem", false), nullptr);
  engine::Sprite* gem = NamedSprite("Gem");
  SpriteResourceHelper* helper = MakeHelper({gem});
  EXPECT_EQ(orvessa::LiveSpriteFeeds::Count(), 1);
  // Waking has already put "Gem" in the map. Clearing it is what forces the lookup through the
  // refill.
  Mgr().ClearMap();
  EXPECT_EQ(Mgr().GetSprite("Gem", false), gem);
  EXPECT_EQ(log_.CountContaining(kRefreshed), 1);

  // Destroying the helper must lower the live count at once. The next lookup on an empty map then
  // finds no source, and the number of refills stays at 1.
  engine::DestroyImmediate(helper->GetSceneObject());
  EXPECT_EQ(orvessa::LiveSpriteFeeds::Count(), 0);
  Mgr().ClearMap();
  EXPECT_EQ(Mgr().GetSprite("Gem", false), nullptr);
  EXPECT_EQ(log_.CountContaining(kRefreshed), 1);
}

TEST_F(SpriteResourceHelperTest, AddSpriteChangesOnlyTheListUntilTheNextRefresh) {
  SpriteResourceHelper* helper = MakeHelper({NamedSprite("Gem")});
  engine::Sprite* ruby = NamedSprite("Ruby");
  helper->AddSprite("some other name", ruby);
  ASSERT_EQ(helper->_spritesList.size(), 2u);
  // The map still holds "Gem" and so is not empty. The lookup therefore triggers no refill that
  // would bring "Ruby" in early.
  EXPECT_EQ(Mgr().GetSprite("Ruby", false), nullptr);
  helper->RefreshData();
  EXPECT_EQ(Mgr().GetSprite("Ruby", false), ruby) << "added under the sprite's own name";
  // The name passed to AddSprite is not used as the key; the refresh files the sprite under its
  // own name.
  EXPECT_EQ(Mgr().GetSprite("some other name", false), nullptr);
}

TEST_F(SpriteResourceHelperTest, RefreshEmptiesTheLooseMapAndNamesTheDefaultSprite) {
  engine::Sprite* unknown = NamedSprite(SpriteResourceMgr::DefaultResName);
  SpriteResourceHelper* helper = MakeHelper({unknown});
  // Added to the manager directly and unknown to the helper. It disappears on refresh because the
  // map is emptied first and then filled from the helper's list alone.
  Mgr().AddSprite("Stray", NamedSprite("Stray"));
  helper->RefreshData();
  EXPECT_EQ(Mgr().GetSprite("Stray", false), nullptr);
  EXPECT_EQ(Mgr().DefaultSprite(), unknown);
  // The true argument asks for the default sprite when the name is not found. The refresh
  // recognised that sprite by its name, DefaultResName.
  EXPECT_EQ(Mgr().GetSprite("Missing", true), unknown);
}

TEST_F(SpriteResourceHelperTest, AtlasesLoadByTheirNameAsTagAndAreRecordedOnCompletion) {
  PackAndReadIndex();
  // The atlas object's own tag is not what is loaded: its name is.
  auto* named = engine::ObjectStore::Current()->Create<engine::SpriteAtlas>("Hud", "Other");
  auto* unindexed = engine::ObjectStore::Current()->Create<engine::SpriteAtlas>("Nowhere", "X");
  MakeHelper({}, {named, unindexed});
  ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag("Hud"); }));
  const auto record = Mgr().GetAtlasInfo("Hud");
  ASSERT_NE(record, nullptr);
  // The helper loads the atlas without taking a reference, so the record exists with a count of 0
  // while its sprites can already be looked up.
  EXPECT_EQ(record->RefCount, 0);
  EXPECT_NE(Mgr().GetSprite("Coin", false), nullptr);
  // Gives the atlas that is not indexed a few more frames, so that a record arriving late would
  // still be caught.
  StepFrames(3);
  EXPECT_EQ(Mgr().GetAtlasInfo("Nowhere"), nullptr) << "a tag that is not indexed gets no record";
}

TEST_F(SpriteResourceHelperTest, EachEnablingAddsOneAtlasRequestAnswerAndEachDisablingDropsOne) {
  PackAndReadIndex();
  // Taken as a baseline because other subscribers may already be there; the checks concern only
  // the change by one.
  const int before = engine::AtlasRequests::SubscriberCount();
  SpriteResourceHelper* helper = MakeHelper({});
  EXPECT_EQ(engine::AtlasRequests::SubscriberCount(), before + 1);
  EXPECT_TRUE(log_.Contains("-- Scene Sprites OnEnable\n"));
  helper->SetEnabled(false);
  EXPECT_EQ(engine::AtlasRequests::SubscriberCount(), before);
  helper->SetEnabled(true);
  EXPECT_EQ(engine::AtlasRequests::SubscriberCount(), before + 1);
  // The helper is enabled at this point. Destroying it must drop its subscription just as
  // disabling does, or the count would stay one too high.
  engine::DestroyImmediate(helper->GetSceneObject());
  EXPECT_EQ(engine::AtlasRequests::SubscriberCount(), before);
}

TEST_F(SpriteResourceHelperTest, WakeSetsTheTweensUpAndMakesTheSafeAreaManagerOnce) {
  // Makes sure the manager found below was made by the helper's waking and did not exist before.
  ASSERT_EQ(orvessa::SelfSafeAreaMgr::Instance(), nullptr);
  SpriteResourceHelper* helper = MakeHelper({});
  EXPECT_TRUE(log_.Contains("-- Scene Sprites Awake\n"));
  const engine::tween::TweenSettings& tweens = engine::tween::Tweens::Settings();
  EXPECT_TRUE(tweens.recycleAllByDefault);
  EXPECT_TRUE(tweens.useSafeMode);
  EXPECT_EQ(tweens.tweenCapacity, 500);
  EXPECT_EQ(tweens.sequenceCapacity, 20);
  orvessa::SelfSafeAreaMgr* safeArea = orvessa::SelfSafeAreaMgr::Instance();
  ASSERT_NE(safeArea, nullptr);
  EXPECT_EQ(safeArea->GetSceneObject()->GetName(), "SelfSafeAreaMgr");
  EXPECT_EQ(helper->GetComponent<orvessa::ResourceMgr>(), nullptr)
      << "the scene had an asset cache already";

  // The second helper must find the existing manager. Counting root objects by name would reveal a
  // duplicate that Instance() alone could not show.
  MakeHelper({});
  int safeAreaObjects = 0;
  for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
    if (root->GetName() == "SelfSafeAreaMgr") ++safeAreaObjects;
  }
  EXPECT_EQ(safeAreaObjects, 1);
}

// The first tick: the rig's controllers and the canvases of the scene's model windows.
class SpriteResourceHelperFirstTick : public sprites_test::SpriteFixture {
 protected:
  // A root window with a canvas (optional) whose asset lists one model (optional).
  static engine::ui::Canvas* MakeWindow(const std::string& name, bool withModel,
                                        bool withCanvas = true) {
    // Returns null when no canvas is asked for. The model is a child of the window and is listed
    // in the asset, and it is this list that makes the window a model window.
    engine::SceneObject* root = engine::SceneObject::Create(name);
    auto* canvas = withCanvas ? root->AddComponent<engine::ui::Canvas>() : nullptr;
    auto* asset = root->AddComponent<orvessa::UIWindowAsset>();
    if (withModel) {
      engine::SceneObject* model = engine::SceneObject::Create(name + " model");
      model->GetTransform()->SetParent(root->GetTransform(), false);
      asset->modelArray.emplace_back(model->GetTransform());
    }
    return canvas;
  }
  static engine::Camera* MakeCamera(const std::string& name, const std::string& tag, float depth) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetTag(tag);
    auto* camera = object->AddComponent<engine::Camera>();
    // The depth sets the drawing order and with it the place in the engine's camera list,
    // independently of the order of creation.
    camera->SetDepth(depth);
    return camera;
  }
};

TEST_F(SpriteResourceHelperFirstTick, TheLaterUIBaseCameraShowsTheModelWindowsAndTheRigStops) {
  ASSERT_NE(camera_test::MakeRig(), nullptr);
  orvessa::CameraManager* rig = orvessa::CameraManager::Instance();
  // "UI B" is made first but draws later, so it comes later in the engine's camera list.
  engine::Camera* later = MakeCamera("UI B", SpriteResourceHelper::UIBaseCameraTag, 9);
  MakeCamera("UI A", SpriteResourceHelper::UIBaseCameraTag, 1);
  // Has the greatest depth of all but a different tag, so choosing the last camera without looking
  // at the tag would fail the test.
  MakeCamera("World", "MainCamera", 20);
  engine::ui::Canvas* models = MakeWindow("Hero", true);
  engine::ui::Canvas* plain = MakeWindow("Bag", false);
  // A window with a model but no canvas. It has to be passed over, and the count of one logged
  // change below shows that it was.
  MakeWindow("Loose", true, false);

  MakeHelper({});
  // The helper is already awake here, so the rig must be stopped by the first tick and not by the
  // wake.
  EXPECT_TRUE(rig->MoveController()->IsEnabled()) << "nothing before the first tick";
  Step();
  EXPECT_FALSE(rig->MoveController()->IsEnabled());
  EXPECT_FALSE(rig->ZoomController()->IsEnabled());
  EXPECT_EQ(models->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(models->GetWorldCamera(), later);
  EXPECT_TRUE(log_.Contains("-- Change canvas render Mode! Hero\n"));
  EXPECT_EQ(plain->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(log_.CountContaining("-- Change canvas render Mode!"), 1);
}

TEST_F(SpriteResourceHelperFirstTick, WithoutUIBaseCameraTheCanvasIsSwitchedWithoutCamera) {
  ASSERT_NE(camera_test::MakeRig(), nullptr);
  MakeCamera("World", "MainCamera", 0);
  engine::ui::Canvas* models = MakeWindow("Hero", true);
  MakeHelper({});
  Step();
  EXPECT_EQ(models->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
  // The render mode changes even when there is no camera to assign. The camera named "World"
  // carries another tag and must not be used as a substitute.
  EXPECT_EQ(models->GetWorldCamera(), nullptr);
}

TEST_F(SpriteResourceHelperFirstTick, WithoutRigNoCanvasChanges) {
  MakeCamera("UI", SpriteResourceHelper::UIBaseCameraTag, 0);
  engine::ui::Canvas* models = MakeWindow("Hero", true);
  MakeHelper({});
  Step();
  // The tagged camera and the model window are both there, so only the absent rig can be what
  // keeps the canvas in overlay mode.
  EXPECT_EQ(models->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
  EXPECT_FALSE(log_.Contains("-- Change canvas render Mode!"));
}

TEST_F(SpriteResourceHelperFirstTick, ARigWithoutControllersStillSwitchesTheCanvases) {
  // The false argument makes a rig without its move and zoom controllers. Their absence must not
  // end the first tick before the canvases are dealt with.
  ASSERT_NE(camera_test::MakeRig(false), nullptr);
  engine::Camera* ui = MakeCamera("UI", SpriteResourceHelper::UIBaseCameraTag, 0);
  engine::ui::Canvas* models = MakeWindow("Hero", true);
  MakeHelper({});
  Step();
  EXPECT_EQ(models->GetWorldCamera(), ui);
}

TEST_F(SpriteResourceHelperTest, InASceneWithoutAssetCacheWakeAddsOneToItsObjectAndInitsIt) {
  // The fixture always provides a cache, so its object is destroyed first to get a scene without
  // one. From here the test reads the cache through Instance(), since the fixture's own object is
  // gone.
  engine::DestroyImmediate(Cache().GetSceneObject());
  ASSERT_EQ(orvessa::ResourceMgr::Instance(), nullptr);
  SpriteResourceHelper* helper = MakeHelper({NamedSprite("Gem")});
  orvessa::ResourceMgr* cache = orvessa::ResourceMgr::Instance();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->GetSceneObject(), helper->GetSceneObject());
  // The fixture set the ready flag on the old cache only, so the new one can be initialised only
  // because the waking helper did it.
  EXPECT_TRUE(cache->IsInited());
}

}  // namespace
